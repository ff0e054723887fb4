// The resources of a module as `windres -O res` lays them out: DWORD-aligned records, each a
// header (sizes, type, name, language) followed by the data.
#pragma once

#include "resources/ResourceId.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vlt::resources {

struct ResourceEntry {
    ResourceId type;
    ResourceId name;
    uint16_t language = 0;
    const uint8_t* header = nullptr;  // where the record starts, which stands for it as an HRSRC
    std::span<const uint8_t> data;
};

enum class LookupFailure { None, TypeNotFound, NameNotFound };

class ResourceImage {
public:
    // The records up to the first malformed one; what follows it cannot be located.
    explicit ResourceImage(std::span<const uint8_t> bytes);

    const std::vector<ResourceEntry>& entries() const { return entries_; }

    // The first record of that type and name, or null with the reason.
    const ResourceEntry* find(LPCWSTR type, LPCWSTR name, LookupFailure* failure = nullptr) const;
    // The record starting at `header`, or null when none does.
    const ResourceEntry* entryAt(const void* header) const;

private:
    std::vector<ResourceEntry> entries_;
};

}  // namespace vlt::resources
