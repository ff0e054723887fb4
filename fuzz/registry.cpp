// Two properties of the registry, from the same bytes:
// - the file reader: whatever text it accepts writes back and reads again to the same keys;
// - the calls: the bytes drive RegCreateKeyExW, RegSetValueExW and the others with names,
//   depths and sizes of every kind, and whatever sequence of them succeeds, the file they
//   leave loads back to the tree the process sees.
#include <windows.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "registry/RegFileParser.h"
#include "registry/RegFileWriter.h"
#include "registry/RegistryConfig.h"
#include "registry/RegistryStore.h"

namespace {

using vlt::registry::RegFileParser;
using vlt::registry::RegistryTree;

void checkTextRoundTrip(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto tree = RegFileParser(text).parse();
    if (!tree) return;
    std::string written = vlt::registry::RegFileWriter::write(*tree);
    auto reread = RegFileParser(written).parse();
    if (!reread || !(*reread == *tree)) std::abort();
}

// The bytes read as choices; past their end every choice is 0.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    size_t upTo(size_t count) { return count ? (byte() | size_t(byte()) << 8) % count : 0; }

    // Short names from a few units, so that names meet and differ in case, with each kind of
    // unit the file cannot hold; now and then a name at or past a limit.
    std::u16string name() {
        static const char16_t units[] = {u'a', u'A', u'b', u'\\', u'\n', u'\r', u'"', u' ', u'\u00e9', u'\u00c9',
                                         char16_t(0xD800), char16_t(0xDC00), u'=', u'[', u']', u';'};
        uint8_t kind = byte();
        size_t length = kind < 240 ? kind % 6 : std::vector<size_t>{254, 255, 256, 16383, 16384}[kind % 5];
        std::u16string text;
        for (size_t i = 0; i < length; ++i) text += units[byte() % std::size(units)];
        return text;
    }

    // A path of one to a few names, or now and then a chain at the depth limit.
    std::u16string path() {
        uint8_t kind = byte();
        size_t depth = kind < 252 ? 1 + kind % 3 : (kind % 2 ? 511 : 513);
        std::u16string path = name();
        for (size_t i = 1; i < depth; ++i) path += u"\\" + (kind < 252 ? name() : u"d");
        return path;
    }

    std::vector<BYTE> data() {
        uint8_t kind = byte();
        size_t size = kind < 255 ? kind % 40 : std::vector<size_t>{1000, 100000, 1u << 20}[byte() % 3];
        std::vector<BYTE> bytes(size);
        for (BYTE& b : bytes) b = byte();
        return bytes;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

class CallSequence {
public:
    explicit CallSequence(Choices& choices) : choices_(choices) {}
    ~CallSequence() {
        for (HKEY key : open_) RegCloseKey(key);
    }

    void run() {
        for (int calls = 0; calls < 48 && choices_.more(); ++calls) callOne();
    }

private:
    HKEY someKey() {
        size_t pick = choices_.upTo(open_.size() + 1);
        return pick == open_.size() ? HKEY_CURRENT_USER : open_[pick];
    }

    void callOne() {
        switch (choices_.byte() % 7) {
        case 0: {
            HKEY key = nullptr;
            std::u16string path = choices_.path();
            if (RegCreateKeyExW(someKey(), path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) == 0) {
                open_.push_back(key);
            }
            break;
        }
        case 1: {
            HKEY key = nullptr;
            std::u16string path = choices_.path();
            if (RegOpenKeyExW(someKey(), path.c_str(), 0, KEY_ALL_ACCESS, &key) == 0) open_.push_back(key);
            break;
        }
        case 2: {
            HKEY key = someKey();
            std::u16string name = choices_.name();
            DWORD type = choices_.byte() % 8;
            std::vector<BYTE> data = choices_.data();
            RegSetValueExW(key, name.c_str(), 0, type, data.data(), DWORD(data.size()));
            break;
        }
        case 3: {
            HKEY key = someKey();
            RegDeleteValueW(key, choices_.name().c_str());
            break;
        }
        case 4: {
            HKEY key = someKey();
            RegDeleteKeyW(key, choices_.path().c_str());
            break;
        }
        case 5:
            RegFlushKey(someKey());
            break;
        default:
            if (!open_.empty()) {
                size_t pick = choices_.upTo(open_.size());
                RegCloseKey(open_[pick]);
                open_.erase(open_.begin() + std::ptrdiff_t(pick));
            }
        }
    }

    Choices& choices_;
    std::vector<HKEY> open_;
};

// A folder of this run's own, in memory where there is such a file system, gone at exit.
class StoreFolder {
public:
    StoreFolder() {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        folder_ = base / ("vlt-fuzz-registry-" + std::to_string(::getpid()));
    }
    ~StoreFolder() {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    std::string file() const { return (folder_ / "registry.reg").string(); }

private:
    std::filesystem::path folder_;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void checkCallsRoundTrip(const uint8_t* data, size_t size) {
    static const StoreFolder folder;
    const std::string file = folder.file();
    vlt::registry::setStorePath(file);
    std::filesystem::remove(file);
    Choices choices(data, size);
    CallSequence(choices).run();  // every key closed, so all that succeeded is saved

    RegistryTree seen;
    vlt::registry::RegistryStore::instance().read([&](const RegistryTree& tree) { seen = tree; });
    auto loaded = RegFileParser(readFile(file)).parse();
    if (!loaded || !(*loaded == seen)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkTextRoundTrip(data, size);
    checkCallsRoundTrip(data, size);
    return 0;
}
