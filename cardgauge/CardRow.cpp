#include "CardRow.h"

namespace {

constexpr DWORD kMegabytesPerGigabyte = 1000;
constexpr uint64_t kBytesPerHundredthMegabyte = 10000;
constexpr uint64_t kBytesPerTenthMegabyte = 100000;

DWORD Megabytes(uint64_t bytes) { return DWORD(bytes / kBytesPerMegabyte); }

// Below one whole megabyte used, the row shows the used bytes in finer steps.
int UsedFraction(const CardSlot& slot, uint64_t bytesPerStep) {
    const uint64_t usedBytes = slot.freeBytes < slot.totalBytes ? slot.totalBytes - slot.freeBytes : 0;
    return int(usedBytes / bytesPerStep);
}

int Gigabytes(DWORD megabytes) { return int(megabytes / kMegabytesPerGigabyte); }
int GigabyteTenths(DWORD megabytes) { return int(megabytes % kMegabytesPerGigabyte / 100); }

void FormatMegabyteRow(const CardSlot& slot, DWORD used, DWORD total, WCHAR* text) {
    if (used != 0) {
        wsprintfW(text, TEXT("%c%d:%4d/%4dMB"), slot.labelLetter, slot.index, int(used), int(total));
    } else {
        wsprintfW(text, TEXT("%c%d:0.%02d/%4dMB"), slot.labelLetter, slot.index,
                  UsedFraction(slot, kBytesPerHundredthMegabyte), int(total));
    }
}

void FormatGigabyteRow(const CardSlot& slot, DWORD used, DWORD total, WCHAR* text) {
    if (used >= kMegabytesPerGigabyte) {
        wsprintfW(text, TEXT("%c%d:%2d.%d/%2d.%dGB"), slot.labelLetter, slot.index, Gigabytes(used),
                  GigabyteTenths(used), Gigabytes(total), GigabyteTenths(total));
    } else if (used != 0) {
        wsprintfW(text, TEXT("%c%d:%4dM/%2d.%dG"), slot.labelLetter, slot.index, int(used), Gigabytes(total),
                  GigabyteTenths(total));
    } else {
        wsprintfW(text, TEXT("%c%d:0.%dM/%2d.%dG"), slot.labelLetter, slot.index,
                  UsedFraction(slot, kBytesPerTenthMegabyte), Gigabytes(total), GigabyteTenths(total));
    }
}

}  // namespace

bool MakeCardRow(const CardSlot& slot, CardRow& row) {
    const DWORD total = Megabytes(slot.totalBytes);
    if (!slot.present || total == 0) return false;
    const DWORD free = Megabytes(slot.freeBytes);
    const DWORD used = free < total ? total - free : 0;
    row.barWidth = UINT(uint64_t(used) * 100 / total);
    if (total < kMegabytesPerGigabyte) {
        FormatMegabyteRow(slot, used, total, row.text);
    } else {
        FormatGigabyteRow(slot, used, total, row.text);
    }
    return true;
}
