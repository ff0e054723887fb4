// Odd files where a picture is expected: a FIFO, a socket, a folder, a device, a huge sparse
// file and an RLE bomb. Each fails at once like a missing file, and what a picture may cost is
// bounded: over 16 megapixels is refused before any allocation, and a load holds at most one
// decoded copy beside its result.
#include "files/DeviceRootFixture.h"
#include "support/AddressSanitizer.h"
#include "resources/DibBuilder.h"
#include "support/HostRun.h"
#include "support/ProcessMemory.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

namespace vlt::test {
namespace {

#if defined(VLT_ADDRESS_SANITIZER)
// AddressSanitizer adds a shadow byte for every eight and redzones around each block.
constexpr double kShadowShare = 1.0 / 8;
constexpr long kSlackKb = 16 * 1024;
#else
constexpr double kShadowShare = 0;
constexpr long kSlackKb = 8 * 1024;
#endif

// What holding these many bytes may raise the peak resident size by, in kB.
long boundKb(long bytes) { return long(double(bytes) * (1 + kShadowShare) / 1024) + kSlackKb; }

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// An 8-bit RLE picture of any stated size, `rleBytes` (even) of end-of-line marks and the
// end-of-bitmap mark: every pixel is colour 0.
std::vector<uint8_t> rleBomb(int side, size_t rleBytes = 2) {
    std::vector<uint8_t> rle(rleBytes - 2, 0);
    rle.insert(rle.end(), {0, 1});
    return DibBuilder::file({40, side, side, 8, 1, 2, {}, {0x000000, 0xFFFFFF}, rle});
}

// Runs `load` in a child process and gives how far it raised the peak resident size, in kB;
// -1 when the load failed.
long peakGrowthKb(const std::function<bool()>& load) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -2;
    const pid_t child = fork();
    if (child == 0) {
        const long before = memoryFieldKb(0, "VmHWM");
        const long growth = load() ? memoryFieldKb(0, "VmHWM") - before : -1;
        [[maybe_unused]] ssize_t n = write(pipeFds[1], &growth, sizeof growth);
        _exit(0);
    }
    close(pipeFds[1]);
    long growth = -2;
    if (read(pipeFds[0], &growth, sizeof growth) != sizeof growth) growth = -2;
    close(pipeFds[0]);
    waitpid(child, nullptr, 0);
    return growth;
}

class HostilePictures : public DeviceRootFixture {
protected:
    void SetUp() override {
        DeviceRootFixture::SetUp();
        files::mapCard(u"Dev", "/dev");
    }

    static bool loadsAsBitmap(LPCWSTR path) {
        HBITMAP bitmap = SHLoadDIBitmap(path);
        if (bitmap) DeleteObject(bitmap);
        return bitmap != nullptr;
    }
};

TEST_F(HostilePictures, OddFilesFailAtOnceLikeMissingOnes) {
    ASSERT_EQ(mkfifo((root() + "/fifo.bmp").c_str(), 0644), 0);
    std::filesystem::create_directory(root() + "/folder.bmp");
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    snprintf(address.sun_path, sizeof address.sun_path, "%s/socket.bmp", root().c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    writeFile(root() + "/sparse.bmp");
    std::filesystem::resize_file(root() + "/sparse.bmp", 1ull << 30);
    writeBytes(root() + "/bomb.bmp", rleBomb(8000, 1080 - 14 - 40 - 8));
    ASSERT_EQ(std::filesystem::file_size(root() + "/bomb.bmp"), 1080u);

    struct Case {
        const char* what;
        LPCWSTR path;
        DWORD error;
    };
    const Case cases[] = {
        {"missing file", u"\\missing.bmp", ERROR_FILE_NOT_FOUND},
        {"FIFO", u"\\fifo.bmp", ERROR_FILE_NOT_FOUND},
        {"socket", u"\\socket.bmp", ERROR_FILE_NOT_FOUND},
        {"folder", u"\\folder.bmp", ERROR_FILE_NOT_FOUND},
        {"character device /dev/zero", u"\\Dev\\zero", ERROR_FILE_NOT_FOUND},
        {"character device /dev/null", u"\\Dev\\null", ERROR_FILE_NOT_FOUND},
        {"1 GB sparse file", u"\\sparse.bmp", ERROR_INVALID_DATA},
        {"1,080-byte RLE bomb of 8000 x 8000", u"\\bomb.bmp", ERROR_INVALID_DATA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(SHLoadDIBitmap(c.path), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
        EXPECT_EQ(LoadImageW(nullptr, c.path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        printf("[ figure ] %-36s refused in %.2f ms\n", c.what, ms);
        EXPECT_LT(ms, 1000.0);
    }
    close(sock);
}

TEST_F(HostilePictures, RleBombCostsNothingAndTheLargestPictureOneCopyBesideItsResult) {
    writeBytes(root() + "/bomb.bmp", rleBomb(8000));
    writeBytes(root() + "/largest.bmp", rleBomb(4000));  // 16,000,000 pixels, the most decoded
    constexpr long kPixels = 4000 * 4000;
    const long bomb = peakGrowthKb([] { return !loadsAsBitmap(u"\\bomb.bmp"); });
    const long dibSection = peakGrowthKb([] { return loadsAsBitmap(u"\\largest.bmp"); });
    const long loadImage = peakGrowthKb([] {
        HANDLE bitmap = LoadImageW(nullptr, u"\\largest.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
        if (bitmap) DeleteObject(bitmap);
        return bitmap != nullptr;
    });
    printf("[ figure ] RLE bomb 8000 x 8000: peak grew %ld kB\n", bomb);
    printf("[ figure ] 4000 x 4000 RLE, SHLoadDIBitmap: peak grew %ld kB (decoded copy %ld kB + 24-bit result %ld kB)\n",
           dibSection, kPixels * 4 / 1024, kPixels * 3 / 1024);
    printf("[ figure ] 4000 x 4000 RLE, LoadImageW: peak grew %ld kB (decoded copy %ld kB + 32-bit result %ld kB)\n",
           loadImage, kPixels * 4 / 1024, kPixels * 4 / 1024);
    EXPECT_GE(bomb, 0);
    EXPECT_LT(bomb, boundKb(0));
    EXPECT_GE(dibSection, 0);
    EXPECT_LT(dibSection, boundKb(kPixels * (4 + 3)));
    EXPECT_GE(loadImage, 0);
    EXPECT_LT(loadImage, boundKb(kPixels * (4 + 4)));
}

// The clock's saved picture is a FIFO: the host starts, shows the built-in dial and ends, as
// with a missing picture.
TEST(HostilePictureAtStart, FifoAsTheClockPictureShowsTheBuiltInDial) {
    std::string shots[2];
    for (const char* picture : {"missing.bmp", "fifo.bmp"}) {
        HostRun host;
        std::filesystem::create_directories(host.path("root/My Documents"));
        ASSERT_EQ(mkfifo(host.path("root/My Documents/fifo.bmp").c_str(), 0644), 0);
        std::ofstream(host.path("registry.reg"))
            << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Veltrand\\Clock]\n"
            << "\"ClockBmp\"=\"\\\\My Documents\\\\" << picture << "\"\n";
        const auto start = std::chrono::steady_clock::now();
        HostResult r = host.runHost("--time 2026-12-13T10:08 --script " + host.writeScript("quit\n") + " --snapshot shot.png");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        printf("[ figure ] host with %s as the clock picture: ran and ended in %.2f s\n", picture, seconds);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        shots[picture[0] == 'f'] = readFile(host.path("shot.png"));
    }
    EXPECT_FALSE(shots[0].empty());
    EXPECT_EQ(shots[1], shots[0]) << "the FIFO shows the same built-in dial as a missing picture";
}

}  // namespace
}  // namespace vlt::test
