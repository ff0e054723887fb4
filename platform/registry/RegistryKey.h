// One key: its values in the order they were first set, and its subkeys found by name, ignoring
// case as the device's registry does. Names keep the spelling they were first written with.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "registry/RegistryValue.h"

namespace vlt::registry {

class RegistryKey {
public:
    // By folded name, so subkeys come in the order a case-blind listing shows them.
    using Subkeys = std::map<std::u16string, std::unique_ptr<RegistryKey>, std::less<>>;

    explicit RegistryKey(std::u16string name = {}) : name_(std::move(name)) {}
    RegistryKey(const RegistryKey& other);
    RegistryKey& operator=(const RegistryKey& other);
    RegistryKey(RegistryKey&&) noexcept = default;
    RegistryKey& operator=(RegistryKey&&) noexcept = default;
    ~RegistryKey() = default;

    const std::u16string& name() const { return name_; }
    const std::vector<RegistryValue>& values() const { return values_; }
    const Subkeys& subkeys() const { return subkeys_; }

    const RegistryValue* findValue(std::u16string_view name) const;
    void setValue(RegistryValue value);
    bool deleteValue(std::u16string_view name);

    const RegistryKey* findSubkey(std::u16string_view name) const;
    RegistryKey* findSubkey(std::u16string_view name);
    // The subkey, made when missing; true when it is new.
    std::pair<RegistryKey&, bool> addSubkey(std::u16string_view name);
    void removeSubkey(std::u16string_view name);

    // Takes in other's values and subkeys; its values replace those of the same name.
    void merge(const RegistryKey& other);

    bool operator==(const RegistryKey& other) const;

private:
    void indexValues();

    std::u16string name_;
    std::vector<RegistryValue> values_;
    // Position of each value by its folded name, so a key of many values is searched in one step.
    std::unordered_map<std::u16string, size_t> valueAt_;
    Subkeys subkeys_;
};

}  // namespace vlt::registry
