/*
 * Splits, compares and builds file names as plain text, without looking at the disk. The folder,
 * name and extension helpers share nameStart, so they agree on where the name begins, and the
 * rules that depend on a document's kind compare extensions in upper case.
 */
#include "document/file_names.h"
#include "raster/translation.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace kelvo::document {

namespace {
std::size_t nameStart(const std::string& path) {
    const std::size_t sep = path.rfind('/');
    return sep == std::string::npos ? 0 : sep + 1;
}
}  // namespace

std::string fileNamePart(const std::string& path) {
    return path.substr(nameStart(path));
}

std::string directoryPart(const std::string& path) {
    return path.substr(0, nameStart(path));
}

std::string extensionOf(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    // A dot before the name belongs to a folder: in "/a.b/c" the dot is at 2 and the name starts
    // at 5, so there is no extension.
    if (dot == std::string::npos || dot < nameStart(path))
        return {};
    return path.substr(dot);
}

std::string upperCase(std::string text) {
    // The lambda takes an unsigned char because toupper is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

std::string forceExtension(const std::string& name, Kind kind) {
    const bool cursor = kind == Kind::Cursor;
    const std::string wanted = cursor ? ".CUR" : ".ICO";
    if (upperCase(extensionOf(name)) == wanted)
        return name;
    // The extension is added, not exchanged: "a.bmp" becomes "a.bmp.ico" for an icon.
    return name + (cursor ? ".cur" : ".ico");
}

Kind kindFromExtension(const std::string& path) {
    const std::string ext = upperCase(extensionOf(path));
    if (ext == ".CUR")
        return Kind::Cursor;
    if (ext == ".ANI")
        return Kind::AnimatedCursor;
    return Kind::Icon;
}

bool sameFileName(const std::string& a, const std::string& b) {
    return upperCase(a) == upperCase(b);
}

std::string cleanAbsolutePath(const std::string& path, const std::string& currentDirectory) {
    std::filesystem::path full(path);
    if (full.is_relative())
        full = std::filesystem::path(currentDirectory) / full;
    std::string clean = full.lexically_normal().string();
    // Normalizing keeps a trailing slash, so it is dropped here; the size test spares the root
    // "/".
    if (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    return clean;
}

std::string fittedFileName(const std::string& before, const std::string& name,
                           const std::string& after) {
    if (before.size() + name.size() + after.size() <= kLongestFileName)
        return before + name + after;
    // FNV-1a: stable from run to run, so the names a save gave are found again later.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ std::uint8_t(c)) * 16777619u;
    char mark[16];
    const std::size_t markBytes =
        std::size_t(std::snprintf(mark, sizeof mark, "~%08x", unsigned(hash)));
    // The min keeps the unsigned subtraction below from wrapping. With an empty `before`, a
    // 300-byte name and ".tmp" after it, 4 + 9 bytes are taken, 242 of the name stay, and the
    // result is 255 bytes long.
    const std::size_t taken = std::min(kLongestFileName, before.size() + after.size() + markBytes);
    std::size_t cut = std::min(kLongestFileName - taken, name.size());
    // Not inside a character of several bytes, whose later bytes are 10xxxxxx.
    while (cut > 0 && (std::uint8_t(name[cut]) & 0xC0) == 0x80) --cut;
    return before + name.substr(0, cut) + mark + after;
}

std::string documentCaption(Kind kind, const std::string& fileName) {
    static const char* const kPrefixes[] = {QT_TRANSLATE_NOOP("FileNames", "Icon : "),
                                            QT_TRANSLATE_NOOP("FileNames", "Cursor : "),
                                            QT_TRANSLATE_NOOP("FileNames", "Animated Cursor : ")};
    // The kind's number is the index, so the prefixes must stay in the order of Kind's
    // enumerators.
    return raster::translate("FileNames", kPrefixes[int(kind)]) + fileNamePart(fileName);
}

}  // namespace kelvo::document
