/*
 * Writes the INF text of a Windows cursor scheme and reads such a scheme back from a folder.
 * Reading decodes the bytes, splits them into lines with their sections, fills in [Strings], finds
 * the registry line that lists the cursors, and matches its names with the files present. Both
 * directions rest on position: the nth path of the list belongs to the nth role, so cursorRoles()
 * has to run in the order of the CursorRole values.
 */
#include "document/windows_scheme.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "document/document_io.h"
#include "document/file_names.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

// In bytes: 1,048,576, or 1 MiB.
constexpr std::uint64_t kLargestInf = 1u << 20;
constexpr const char* kLine = "\r\n";

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // The cast matters: tolower is undefined for a negative char, which bytes above 127 can be.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The key of a role's file in [Strings]: its default file's stem ("arrow", "dgn1").
std::string stringsKey(const CursorRoleInfo& info) {
    const std::string file = info.fileName;
    return file.substr(0, file.size() - extensionOf(file).size());
}

// The fields of an INF line, split at commas outside quotes; quotes are taken out and a
// doubled quote inside them stands for one.
std::vector<std::string> fields(std::string_view line) {
    // Starting with one empty field means the result is never empty, so callers may use front().
    // `HKCU,"a,b",,x` gives four fields: HKCU, a,b, an empty one and x.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // This test must come before the plain quote's, which would end the quoted part. `"a
        // ""b"""` becomes `a "b"`.
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
            out.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    // Trimming comes after the quotes are gone, so spaces at the ends of a quoted field are
    // dropped as well.
    for (std::string& field : out) field = std::string(trimmed(field));
    return out;
}

// A line without its comment: a semicolon outside quotes begins one.
std::string_view withoutComment(std::string_view line) {
    // A doubled quote flips the flag twice and leaves it as it was, so it needs no case of its own
    // here.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ';' && !quoted)
            return trimmed(line.substr(0, i));
    }
    return trimmed(line);
}

struct InfLine {
    std::string section;  // lower case
    // A view into the text given to infLines, which must outlive the lines.
    std::string_view text;
};

std::vector<InfLine> infLines(std::string_view text) {
    std::vector<InfLine> lines;
    std::string section;
    while (!text.empty()) {
        // The last line may have no newline: find then gives npos, which min turns into the end of
        // the text. The second min below keeps the removal within the text, so the loop ends.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = withoutComment(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        // A header only changes the section for the lines after it and is not listed itself. Lines
        // before the first header get an empty section.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            section = lowerCase(trimmed(line.substr(1, line.size() - 2)));
        else if (!line.empty())
            lines.push_back({section, line});
    }
    return lines;
}

// [Strings] as a table of lower-case keys.
std::map<std::string, std::string> infStrings(const std::vector<InfLine>& lines) {
    std::map<std::string, std::string> strings;
    for (const InfLine& line : lines) {
        const std::size_t equals = line.text.find('=');
        if (line.section != "strings" || equals == std::string_view::npos)
            continue;
        const std::vector<std::string> value = fields(line.text.substr(equals + 1));
        // A key given twice keeps its later value, and a value ends at its first comma outside
        // quotes.
        strings[lowerCase(trimmed(line.text.substr(0, equals)))] = value.front();
    }
    return strings;
}

// Replaces each %key% of [Strings]; %10%, the Windows folder, and unknown keys stay as they are.
std::string substituted(const std::string& text,
                        const std::map<std::string, std::string>& strings) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('%', at);
        const std::size_t close =
            open == std::string::npos ? std::string::npos : text.find('%', open + 1);
        if (close == std::string::npos) {
            out += text.substr(at);
            break;
        }
        // In `%10%\%CUR_DIR%`, "10" is unknown, so only its first % is copied and the search goes
        // on right after it. The second % then pairs with the third around a backslash, also
        // unknown, and the third is free to open CUR_DIR. Skipping past the closing % instead
        // would lose that key.
        const auto found = strings.find(lowerCase(text.substr(open + 1, close - open - 1)));
        out += text.substr(at, open - at);
        if (found != strings.end()) {
            // The inserted value is not searched again, so a value that holds its own %key% cannot
            // cause an endless loop.
            out += found->second;
            at = close + 1;
        } else {
            out += '%';
            at = open + 1;
        }
    }
    return out;
}

std::string lastPathPart(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    return std::string(trimmed(cut == std::string_view::npos ? path : path.substr(cut + 1)));
}

// 8-bit text as it is; UTF-16 (little-endian, as Windows writes it) as UTF-8.
std::string infText(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        std::string out;
        // The loop starts after the two-byte mark, and an odd last byte is left out.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const unsigned unit = bytes[i] | unsigned(bytes[i + 1]) << 8;
            if (unit < 0x80) {
                out += char(unit);
            } else if (unit < 0x800) {
                // The unit 0xE9 gives 0xC3 and 0xA9: its top bits, 3, go into the first byte and
                // its low six, 0x29, into the second.
                out += char(0xC0 | unit >> 6);
                out += char(0x80 | (unit & 0x3F));
            } else {
                out += char(0xE0 | unit >> 12);
                out += char(0x80 | ((unit >> 6) & 0x3F));
                out += char(0x80 | (unit & 0x3F));
            }
        }
        return out;
    }
    // A UTF-8 mark is skipped, as it would otherwise stick to the first line and keep a header
    // there from being recognised.
    const std::size_t skip =
        bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return std::string(bytes.begin() + std::ptrdiff_t(skip), bytes.end());
}

}  // namespace

std::string schemeInf(const std::string& name, std::span<const CursorRole> roles) {
    const auto has = [&](CursorRole role) {
        return std::find(roles.begin(), roles.end(), role) != roles.end();
    };
    std::string paths;
    std::string copied;
    std::string strings;
    for (const CursorRoleInfo& info : cursorRoles()) {
        const std::string key = stringsKey(info);
        // Each role gets its place in the list even without a cursor, for the place is what tells
        // the role. With only the first and third roles, the list is a path, two commas and a
        // path.
        paths += std::string(info.role == CursorRole::Arrow ? "" : ",") +
                 (has(info.role) ? "%10%\\%CUR_DIR%\\%" + key + "%" : "");
        if (!has(info.role))
            continue;
        copied += std::string("\"") + info.fileName + "\"" + kLine;
        // Pads the key so the equals signs line up: "arrow" gets 7 spaces to fill 12 columns, and
        // a key of 11 letters or more gets one.
        strings += key + std::string(12 - std::min<std::size_t>(key.size(), 11), ' ') + "= \"" +
                   info.fileName + "\"" + kLine;
    }
    // CopyFiles and AddReg name the sections further down, so they must be renamed together.
    // [DestinationDirs] copies the files to the folder that the `%10%\%CUR_DIR%` of the paths
    // refers to; if the two differed, the scheme would point to files that are not there.
    return std::string("; The cursor scheme \"") + name + "\". Install it by right-clicking" +
           " this file and choosing Install," + kLine +
           "; then choose it in the mouse settings, under Pointers." + kLine + kLine + "[Version]" +
           kLine + "signature=\"$CHICAGO$\"" + kLine + kLine + "[DefaultInstall]" + kLine +
           "CopyFiles = Scheme.Cur" + kLine + "AddReg    = Scheme.Reg" + kLine + kLine +
           "[DestinationDirs]" + kLine + "Scheme.Cur = 10,\"%CUR_DIR%\"" + kLine + kLine +
           "[Scheme.Reg]" + kLine +
           "HKCU,\"Control Panel\\Cursors\\Schemes\",\"%SCHEME_NAME%\",,\"" + paths + "\"" + kLine +
           kLine + "[Scheme.Cur]" + kLine + copied + kLine + "[Strings]" + kLine +
           "CUR_DIR     = \"Cursors\\" + name + "\"" + kLine + "SCHEME_NAME = \"" + name + "\"" +
           kLine + strings;
}

SchemeContents parseSchemeInf(std::string_view text) {
    const std::vector<InfLine> lines = infLines(text);
    const std::map<std::string, std::string> strings = infStrings(lines);
    SchemeContents contents;
    for (const InfLine& line : lines) {
        const std::vector<std::string> f = fields(line.text);
        // The registry line is known by its root and key, whatever its section: root, key, value
        // name, flags and value make at least five fields.
        if (f.size() < 5 || lowerCase(f[0]) != "hkcu" ||
            lowerCase(substituted(f[1], strings)) != "control panel\\cursors\\schemes")
            continue;
        contents.name = substituted(f[2], strings);
        // The value is one quoted field, or, unquoted, the fields that follow.
        std::string value = f[4];
        // An unquoted list was already split at its commas, so they are put back before the value
        // is split as a whole.
        for (std::size_t i = 5; i < f.size(); ++i) value += "," + f[i];
        const std::vector<std::string> paths = fields(substituted(value, strings));
        // An empty path is skipped but still counted: "a.cur,,b.cur" gives roles 0 and 2. Paths
        // beyond the number of roles are ignored.
        for (std::size_t i = 0; i < paths.size() && i < std::size_t(kCursorRoleCount); ++i)
            if (const std::string file = lastPathPart(paths[i]); !file.empty())
                contents.cursors.push_back({CursorRole(i), file});
        // Only the first matching line is read; a second scheme in the same INF is not looked at.
        break;
    }
    return contents;
}

SchemeContents readWindowsScheme(platform::FileSystem& files, const std::string& folder) {
    const std::vector<platform::FolderEntry> entries = files.listFolder(folder);
    // Looks a name up without regard to case and returns it as the folder spells it, which a
    // case-sensitive file system needs for opening it. Folders of that name do not count.
    const auto named = [&](const std::string& name) -> std::optional<std::string> {
        for (const platform::FolderEntry& entry : entries)
            if (entry.kind != platform::EntryKind::Folder &&
                lowerCase(entry.name) == lowerCase(name))
                return entry.name;
        return std::nullopt;
    };
    const std::optional<std::string> inf = named(kSchemeInfName);
    if (!inf)
        throw DocumentError(fillIn(translate("WindowsScheme", "The folder %1 holds no %2."),
                                   {folder, kSchemeInfName}));
    const std::string infPath = folder + "/" + *inf;
    std::unique_ptr<platform::ByteFile> file = files.openRead(infPath);
    // The size is tested before reading, so a huge file is never loaded into memory.
    if (file->size() > kLargestInf)
        throw DocumentError(
            fillIn(translate("WindowsScheme", "%1 is too large for an install.inf."), {infPath}));
    const std::vector<std::uint8_t> bytes = file->read(0, std::size_t(file->size()));
    file->close();
    SchemeContents listed = parseSchemeInf(infText(bytes));
    if (listed.cursors.empty())
        throw DocumentError(
            fillIn(translate("WindowsScheme", "%1 names no cursors of a scheme."), {infPath}));
    SchemeContents found;
    found.name = listed.name;
    for (const SchemeCursor& cursor : listed.cursors) {
        // Only the file name from the INF is used, looked up in the scheme's own folder, since the
        // listed paths tell where the cursors go once installed. A file that is not there is put
        // in `missing` and does not stop the rest.
        if (const std::optional<std::string> name = named(cursor.path))
            found.cursors.push_back({cursor.role, folder + "/" + *name});
        else
            found.missing.push_back(cursor.path);
    }
    return found;
}

}  // namespace kelvo::document
