#include "registry/RegistryTree.h"

#include <algorithm>

#include "runtime/CaseFold.h"

namespace vlt::registry {

namespace {

void indexValues(RegistryKey& key) {
    key.valueAt.clear();
    for (size_t at = 0; at < key.values.size(); ++at) key.valueAt.emplace(foldCase(key.values[at].name), at);
}

}  // namespace

// Folded, with the separator sorting below every name unit so a key's children follow it.
std::u16string RegistryTree::orderKey(std::u16string_view path) {
    std::u16string key = foldCase(path);
    std::replace(key.begin(), key.end(), u'\\', u'\0');
    return key;
}

const RegistryKey* RegistryTree::findKey(std::u16string_view path) const {
    auto found = keys_.find(orderKey(path));
    return found == keys_.end() ? nullptr : &found->second;
}

RegistryKey* RegistryTree::findMutableKey(std::u16string_view path) {
    auto found = keys_.find(orderKey(path));
    return found == keys_.end() ? nullptr : &found->second;
}

bool RegistryTree::hasSubkeys(std::u16string_view path) const {
    std::u16string prefix = orderKey(path) + u'\0';
    auto next = keys_.lower_bound(prefix);
    return next != keys_.end() && next->first.starts_with(prefix);
}

// A key that exists has all its parents, so only new keys look further up.
bool RegistryTree::createKey(std::u16string_view path) {
    if (!keys_.try_emplace(orderKey(path), RegistryKey{std::u16string(path), {}, {}}).second) return false;
    if (auto separator = path.rfind(u'\\'); separator != std::u16string_view::npos) {
        createKey(path.substr(0, separator));
    }
    return true;
}

void RegistryTree::deleteKey(std::u16string_view path) { keys_.erase(orderKey(path)); }

void RegistryTree::deleteTree(std::u16string_view path) {
    std::u16string key = orderKey(path);
    std::u16string prefix = key + u'\0';
    auto last = keys_.lower_bound(prefix);
    while (last != keys_.end() && last->first.starts_with(prefix)) ++last;
    keys_.erase(keys_.lower_bound(key), last);
}

const RegistryValue* RegistryTree::findValue(std::u16string_view path, std::u16string_view name) const {
    const RegistryKey* key = findKey(path);
    if (!key) return nullptr;
    auto found = key->valueAt.find(foldCase(name));
    return found == key->valueAt.end() ? nullptr : &key->values[found->second];
}

void RegistryTree::setValue(std::u16string_view path, RegistryValue value) {
    RegistryKey* key = findMutableKey(path);
    auto [found, added] = key->valueAt.try_emplace(foldCase(value.name), key->values.size());
    if (added) {
        key->values.push_back(std::move(value));
    } else {
        key->values[found->second].type = value.type;
        key->values[found->second].data = std::move(value.data);
    }
}

bool RegistryTree::deleteValue(std::u16string_view path, std::u16string_view name) {
    RegistryKey* key = findMutableKey(path);
    if (!key) return false;
    auto found = key->valueAt.find(foldCase(name));
    if (found == key->valueAt.end()) return false;
    key->values.erase(key->values.begin() + std::ptrdiff_t(found->second));
    indexValues(*key);
    return true;
}

std::vector<const RegistryKey*> RegistryTree::keysFrom(std::u16string_view path) const {
    std::vector<const RegistryKey*> found;
    std::u16string key = orderKey(path);
    std::u16string prefix = key + u'\0';
    for (auto at = keys_.lower_bound(key); at != keys_.end(); ++at) {
        if (at->first != key && !at->first.starts_with(prefix)) break;
        found.push_back(&at->second);
    }
    return found;
}

std::vector<const RegistryKey*> RegistryTree::allKeys() const {
    std::vector<const RegistryKey*> found;
    for (const auto& [order, key] : keys_) found.push_back(&key);
    return found;
}

}  // namespace vlt::registry
