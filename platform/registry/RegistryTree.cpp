#include "registry/RegistryTree.h"

#include <algorithm>

namespace vlt::registry {

namespace {

// Calls visit with each name of the path in turn, while it returns true.
template <typename Visit>
void forEachName(std::u16string_view path, Visit visit) {
    for (size_t start = 0;;) {
        size_t end = std::min(path.find(u'\\', start), path.size());
        if (!visit(path.substr(start, end - start)) || end == path.size()) return;
        start = end + 1;
    }
}

// The key the path leads to from the given one, or null where a name is missing.
template <typename Key>
Key* descend(Key* key, std::u16string_view path) {
    forEachName(path, [&](std::u16string_view name) { return (key = key->findSubkey(name)) != nullptr; });
    return key;
}

}  // namespace

const RegistryKey* RegistryTree::findKey(std::u16string_view path) const { return descend(&top_, path); }

RegistryKey* RegistryTree::findKey(std::u16string_view path) { return descend(&top_, path); }

std::optional<std::u16string> RegistryTree::pathAsWritten(std::u16string_view path) const {
    std::u16string written;
    const RegistryKey* key = &top_;
    forEachName(path, [&](std::u16string_view name) {
        key = key->findSubkey(name);
        if (!key) return false;
        if (!written.empty()) written += u'\\';
        written += key->name();
        return true;
    });
    if (!key) return std::nullopt;
    return written;
}

bool RegistryTree::hasSubkeys(std::u16string_view path) const {
    const RegistryKey* key = findKey(path);
    return key && !key->subkeys().empty();
}

bool RegistryTree::createKey(std::u16string_view path, const std::function<void(std::u16string_view name)>& made) {
    RegistryKey* key = &top_;
    bool added = false;
    forEachName(path, [&](std::u16string_view name) {
        auto [subkey, isNew] = key->addSubkey(name);
        key = &subkey;
        added = isNew;
        if (isNew && made) made(name);
        return true;
    });
    return added;
}

void RegistryTree::deleteKey(std::u16string_view path) {
    size_t separator = path.rfind(u'\\');
    if (separator == std::u16string_view::npos) return top_.removeSubkey(path);
    if (RegistryKey* parent = findKey(path.substr(0, separator))) parent->removeSubkey(path.substr(separator + 1));
}

const RegistryValue* RegistryTree::findValue(std::u16string_view path, std::u16string_view name) const {
    const RegistryKey* key = findKey(path);
    return key ? key->findValue(name) : nullptr;
}

void RegistryTree::setValue(std::u16string_view path, RegistryValue value) { findKey(path)->setValue(std::move(value)); }

bool RegistryTree::deleteValue(std::u16string_view path, std::u16string_view name) {
    RegistryKey* key = findKey(path);
    return key && key->deleteValue(name);
}

void RegistryTree::visit(std::u16string_view path, const Visitor& visitor) const {
    if (auto written = pathAsWritten(path)) visitFrom(*findKey(path), *written, visitor);
}

void RegistryTree::visitAll(const Visitor& visitor) const {
    for (const auto& [folded, root] : top_.subkeys()) {
        std::u16string path = root->name();
        visitFrom(*root, path, visitor);
    }
}

// One path buffer grows and shrinks along the walk, so a deep key costs its own names only.
void RegistryTree::visitFrom(const RegistryKey& key, std::u16string& path, const Visitor& visitor) {
    visitor(path, key);
    for (const auto& [folded, subkey] : key.subkeys()) {
        size_t length = path.size();
        path += u'\\';
        path += subkey->name();
        visitFrom(*subkey, path, visitor);
        path.resize(length);
    }
}

}  // namespace vlt::registry
