#include "CardTable.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr WCHAR kCyrillicCapitalTe = 0x0422;
constexpr WCHAR kRootPattern[] = TEXT("\\*.*");

bool IsCardFolder(const WIN32_FIND_DATAW& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_TEMPORARY) != 0;
}

// Bounded: a listing entry is never read past its buffer, terminated or not.
int NameLength(const WIN32_FIND_DATAW& entry) {
    const WCHAR* name = entry.cFileName;
    return int(std::find(name, name + MAX_PATH, WCHAR(0)) - name);
}

int32_t IndexFromName(const WIN32_FIND_DATAW& entry) {
    const int length = NameLength(entry);
    const WCHAR lastUnit[2] = {length > 0 ? entry.cFileName[length - 1] : WCHAR(0), 0};
    const long index = _wtol(lastUnit);
    return index == 0 ? 1 : int32_t(index);
}

int32_t LabelFromName(const WIN32_FIND_DATAW& entry) {
    const WCHAR first = NameLength(entry) > 0 ? entry.cFileName[0] : WCHAR(0);
    return first == kCyrillicCapitalTe ? 'S' : first;
}

// A card whose space cannot be read takes no row, rather than keeping figures that belonged to
// whichever card held this position before.
void QueryDiskSpace(CardSlot& slot) {
    ULARGE_INTEGER available{}, total{}, free{};
    const bool known = GetDiskFreeSpaceExW(slot.path, &available, &total, &free);
    slot.totalBytes = known ? total.QuadPart : 0;
    slot.freeBytes = known ? free.QuadPart : 0;
}

// Puts the card into the slot; true when its whole-megabyte figures differ from the slot's old ones.
bool FillSlot(CardSlot& slot, const WIN32_FIND_DATAW& entry) {
    WCHAR name[MAX_PATH + 1] = {};
    std::copy_n(entry.cFileName, NameLength(entry), name);
    slot.index = IndexFromName(entry);
    slot.labelLetter = LabelFromName(entry);
    wsprintfW(slot.path, TEXT("\\%.78s"), name);
    const uint64_t oldFree = slot.freeBytes / kBytesPerMegabyte;
    const uint64_t oldTotal = slot.totalBytes / kBytesPerMegabyte;
    QueryDiskSpace(slot);
    slot.present = 1;
    return slot.freeBytes / kBytesPerMegabyte != oldFree || slot.totalBytes / kBytesPerMegabyte != oldTotal;
}

// Fills slots from position 0 in listing order; returns the number of cards found.
int FillSlotsFromRoot(CardTable& table, bool& changed) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(kRootPattern, &entry);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int found = 0;
    do {
        if (!IsCardFolder(entry)) continue;
        if (FillSlot(table.slots[found], entry)) changed = true;
        ++found;
    } while (found < kCardSlotCount && FindNextFileW(search, &entry));
    FindClose(search);
    return found;
}

void ClearSlotsFrom(CardTable& table, int first) {
    std::fill(table.slots + first, std::end(table.slots), CardSlot{});
}

}  // namespace

void ClearCardSlots(CardTable& table) { ClearSlotsFrom(table, 0); }

int ScanCards(CardTable& table) {
    bool changed = false;
    const int found = FillSlotsFromRoot(table, changed);
    ClearSlotsFrom(table, found);
    if (found != table.previousCardCount) changed = true;
    table.previousCardCount = found;
    return changed ? 1 : 0;
}
