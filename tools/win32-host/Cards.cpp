#include "Cards.h"

#include "ImportPatch.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace win32host {
namespace {

struct Card {
    std::wstring name;
    std::wstring folder;
    std::optional<CardSize> size;
};

std::vector<Card> cards;

// A listing of the root made here, cards included; its address is the find handle.
struct RootListing {
    std::vector<WIN32_FIND_DATAW> entries;
    size_t next = 0;
};

std::set<RootListing*> openListings;

bool sameName(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_EQUAL;
}

std::vector<Card>::iterator cardNamed(const std::wstring& name) {
    return std::find_if(cards.begin(), cards.end(), [&](const Card& card) { return sameName(card.name, name); });
}

bool isRootPattern(const wchar_t* pattern) {
    return lstrcmpW(pattern, L"\\*.*") == 0 || lstrcmpW(pattern, L"\\*") == 0;
}

// The card a device path such as "\Storage Card\x" lies on, and the rest of the path.
const Card* cardOf(const wchar_t* path, std::wstring& rest) {
    if (!path || path[0] != L'\\') return nullptr;
    const std::wstring text = path + 1;
    const size_t slash = text.find(L'\\');
    auto card = cardNamed(text.substr(0, slash));
    if (card == cards.end()) return nullptr;
    rest = slash == std::wstring::npos ? L"" : text.substr(slash);
    return &*card;
}

void addRealEntries(std::vector<WIN32_FIND_DATAW>& entries, const wchar_t* pattern) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L".." && cardNamed(name) == cards.end()) entries.push_back(entry);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

void addCards(std::vector<WIN32_FIND_DATAW>& entries) {
    for (const Card& card : cards) {
        WIN32_FIND_DATAW entry = {};
        WIN32_FILE_ATTRIBUTE_DATA folder;
        if (!GetFileAttributesExW(card.folder.c_str(), GetFileExInfoStandard, &folder) ||
            !(folder.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        entry.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY;
        entry.ftCreationTime = folder.ftCreationTime;
        entry.ftLastAccessTime = folder.ftLastAccessTime;
        entry.ftLastWriteTime = folder.ftLastWriteTime;
        lstrcpynW(entry.cFileName, card.name.c_str(), MAX_PATH);
        entries.push_back(entry);
    }
}

// In name order, ignoring case, as the device's root listing comes.
HANDLE WINAPI findFirst(const wchar_t* pattern, WIN32_FIND_DATAW* data) {
    if (!isRootPattern(pattern)) return FindFirstFileW(pattern, data);
    auto listing = std::make_unique<RootListing>();
    addRealEntries(listing->entries, pattern);
    addCards(listing->entries);
    std::sort(listing->entries.begin(), listing->entries.end(), [](const WIN32_FIND_DATAW& a, const WIN32_FIND_DATAW& b) {
        return CompareStringOrdinal(a.cFileName, -1, b.cFileName, -1, TRUE) == CSTR_LESS_THAN;
    });
    if (listing->entries.empty()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return INVALID_HANDLE_VALUE;
    }
    *data = listing->entries[listing->next++];
    openListings.insert(listing.get());
    return HANDLE(listing.release());
}

BOOL WINAPI findNext(HANDLE search, WIN32_FIND_DATAW* data) {
    auto* listing = static_cast<RootListing*>(search);
    if (!openListings.count(listing)) return FindNextFileW(search, data);
    if (listing->next == listing->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = listing->entries[listing->next++];
    return TRUE;
}

BOOL WINAPI findClose(HANDLE search) {
    auto* listing = static_cast<RootListing*>(search);
    if (!openListings.erase(listing)) return FindClose(search);
    delete listing;
    return TRUE;
}

BOOL WINAPI diskFreeSpace(const wchar_t* path, ULARGE_INTEGER* available, ULARGE_INTEGER* total, ULARGE_INTEGER* free) {
    std::wstring rest;
    const Card* card = cardOf(path, rest);
    if (!card) return GetDiskFreeSpaceExW(path, available, total, free);
    if (!card->size) return GetDiskFreeSpaceExW((card->folder + rest).c_str(), available, total, free);
    if (available) available->QuadPart = card->size->freeBytes;
    if (total) total->QuadPart = card->size->totalBytes;
    if (free) free->QuadPart = card->size->freeBytes;
    return TRUE;
}

}  // namespace

bool InsertCard(const std::wstring& name, const std::wstring& folder, std::optional<CardSize> size) {
    if (name.empty() || name.find_first_of(L"\\/:*?\"<>|") != std::wstring::npos) return false;
    auto card = cardNamed(name);
    if (card != cards.end()) *card = {name, folder, size};
    else cards.push_back({name, folder, size});
    return true;
}

bool RemoveCard(const std::wstring& name) {
    auto card = cardNamed(name);
    if (card == cards.end()) return false;
    cards.erase(card);
    return true;
}

void RedirectCardCalls(HMODULE module) {
    PatchImport(module, "KERNEL32.dll", "FindFirstFileW", reinterpret_cast<void*>(&findFirst));
    PatchImport(module, "KERNEL32.dll", "FindNextFileW", reinterpret_cast<void*>(&findNext));
    PatchImport(module, "KERNEL32.dll", "FindClose", reinterpret_cast<void*>(&findClose));
    PatchImport(module, "KERNEL32.dll", "GetDiskFreeSpaceExW", reinterpret_cast<void*>(&diskFreeSpace));
}

}  // namespace win32host
