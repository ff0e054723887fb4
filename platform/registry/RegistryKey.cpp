/*
 * Holds one key as values in first-set order plus a folded-name index (valueAt_), and owned
 * subkeys in a map ordered by folded name. Lookups fold the asked name, so case never matters,
 * while stored names keep their first spelling. Copying deep-copies the whole subtree. Merging and
 * equality walk subkeys recursively.
 */
#include "registry/RegistryKey.h"

#include "runtime/CaseFold.h"

namespace vlt::registry {

RegistryKey::RegistryKey(const RegistryKey& other)
    : name_(other.name_), values_(other.values_), valueAt_(other.valueAt_) {
    for (const auto& [folded, subkey] : other.subkeys_) subkeys_.emplace(folded, std::make_unique<RegistryKey>(*subkey));
}

RegistryKey& RegistryKey::operator=(const RegistryKey& other) {
    // Builds the full deep copy before move-assigning, so a copy that throws leaves this key
    // unchanged.
    if (this != &other) *this = RegistryKey(other);
    return *this;
}

const RegistryValue* RegistryKey::findValue(std::u16string_view name) const {
    auto found = valueAt_.find(foldCase(name));
    return found == valueAt_.end() ? nullptr : &values_[found->second];
}

void RegistryKey::setValue(RegistryValue value) {
    // The index is inserted only for a new folded name: setting "Foo" then "FOO" updates slot 0's
    // type and data, and the name stays "Foo".
    auto [found, added] = valueAt_.try_emplace(foldCase(value.name), values_.size());
    if (added) {
        values_.push_back(std::move(value));
    } else {
        values_[found->second].type = value.type;
        values_[found->second].data = std::move(value.data);
    }
}

bool RegistryKey::deleteValue(std::u16string_view name) {
    auto found = valueAt_.find(foldCase(name));
    if (found == valueAt_.end()) return false;
    // Erasing shifts later values down, so with A,B,C, deleting B moves C from 2 to 1; the whole
    // index is then rebuilt.
    values_.erase(values_.begin() + std::ptrdiff_t(found->second));
    indexValues();
    return true;
}

void RegistryKey::indexValues() {
    valueAt_.clear();
    for (size_t at = 0; at < values_.size(); ++at) valueAt_.emplace(foldCase(values_[at].name), at);
}

const RegistryKey* RegistryKey::findSubkey(std::u16string_view name) const {
    auto found = subkeys_.find(foldCase(name));
    return found == subkeys_.end() ? nullptr : found->second.get();
}

RegistryKey* RegistryKey::findSubkey(std::u16string_view name) {
    return const_cast<RegistryKey*>(std::as_const(*this).findSubkey(name));
}

std::pair<RegistryKey&, bool> RegistryKey::addSubkey(std::u16string_view name) {
    auto [found, added] = subkeys_.try_emplace(foldCase(name));
    // try_emplace leaves a null pointer, which is filled only for a new name.
    if (added) found->second = std::make_unique<RegistryKey>(std::u16string(name));
    return {*found->second, added};
}

void RegistryKey::removeSubkey(std::u16string_view name) { subkeys_.erase(foldCase(name)); }

void RegistryKey::merge(const RegistryKey& other) {
    for (const RegistryValue& value : other.values_) setValue(value);
    // An existing subkey keeps its spelling and gets other's contents merged recursively.
    for (const auto& [folded, subkey] : other.subkeys_) addSubkey(subkey->name_).first.merge(*subkey);
}

bool RegistryKey::operator==(const RegistryKey& other) const {
    if (name_ != other.name_ || values_ != other.values_ || subkeys_.size() != other.subkeys_.size()) return false;
    // Equal sizes and the same folded order let both maps be walked in step.
    for (auto mine = subkeys_.begin(), theirs = other.subkeys_.begin(); mine != subkeys_.end(); ++mine, ++theirs) {
        if (mine->first != theirs->first || !(*mine->second == *theirs->second)) return false;
    }
    return true;
}

}  // namespace vlt::registry
