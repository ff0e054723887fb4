/*
 * Renders a key of HKEY_CURRENT_USER and everything below it as .reg export text: a header line,
 * then for each key holding values a bracketed full path and one name=value line per value, each
 * key's subkeys after it.
 */
#include "RegistryText.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace win32host {
namespace {

std::string utf8(const std::wstring& text) {
    // The first call only measures the UTF-8 length; the second fills the string.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), bytes, nullptr, nullptr);
    return out;
}

std::string quoted(const std::wstring& text) {
    std::string out = "\"";
    for (char c : utf8(text)) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string hexBytes(const BYTE* data, DWORD size) {
    std::string out;
    for (DWORD i = 0; i < size; ++i) {
        char pair[4];
        snprintf(pair, sizeof pair, i ? ",%02x" : "%02x", data[i]);
        out += pair;
    }
    return out;
}

std::string valueText(DWORD type, const std::vector<BYTE>& data, DWORD size) {
    // Shown as a string only when its size is even and ends in a two-byte terminator, which is
    // dropped; any other REG_SZ falls through to the hex(1): form.
    if (type == REG_SZ && size >= 2 && size % 2 == 0 && !data[size - 2] && !data[size - 1])
        return quoted(std::wstring(reinterpret_cast<const wchar_t*>(data.data()), size / 2 - 1));
    if (type == REG_DWORD && size == 4) {
        char digits[16];
        // Stored little-endian, printed most significant byte first: bytes 01 00 00 00 give
        // dword:00000001.
        snprintf(digits, sizeof digits, "dword:%02x%02x%02x%02x", data[3], data[2], data[1], data[0]);
        return digits;
    }
    if (type == REG_BINARY) return "hex:" + hexBytes(data.data(), size);
    char prefix[24];
    snprintf(prefix, sizeof prefix, "hex(%lx):", type);
    return prefix + hexBytes(data.data(), size);
}

void addKey(std::string& text, HKEY key, const std::wstring& path) {
    std::string section;
    for (DWORD index = 0;; ++index) {
        wchar_t name[16384];
        DWORD nameUnits = 16384;
        DWORD type = 0;
        std::vector<BYTE> data(65536);
        DWORD size = DWORD(data.size());
        // Name and data sizes are reset each turn, since the call overwrites them; enumeration
        // ends at the first index that does not succeed.
        if (RegEnumValueW(key, index, name, &nameUnits, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) break;
        // An empty name is the key's default value, written @.
        section += (nameUnits ? quoted(name) : std::string("@")) + "=" + valueText(type, data, size) + "\n";
    }
    // A key without values gets no section, though its subkeys still can.
    if (!section.empty()) text += "\n[" + utf8(path) + "]\n" + section;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameUnits = 256;
        if (RegEnumKeyExW(key, index, name, &nameUnits, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        HKEY sub;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
        addKey(text, sub, path + L"\\" + name);
        RegCloseKey(sub);
    }
}

}  // namespace

std::string RegistryText(const std::wstring& keyPath) {
    std::string text = "Windows Registry Editor Version 5.00\n";
    HKEY key;
    // A missing key yields the header line alone.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return text;
    addKey(text, key, L"HKEY_CURRENT_USER\\" + keyPath);
    RegCloseKey(key);
    return text;
}

void ClearRegistry(const std::wstring& keyPath) { RegDeleteTreeW(HKEY_CURRENT_USER, keyPath.c_str()); }

}  // namespace win32host
