/*
 * Exports a cursor theme in two forms side by side: an X cursor theme folder and a Windows scheme
 * folder. exportCursorTheme first refuses unfit themes, a missing target folder and existing
 * folders that hold anything foreign, all before it writes. It then writes both forms into staged
 * folders and puts them in place only when both are complete, the X theme first. Failures reach
 * the caller as a DocumentError whose text says what was written or left over. The test for an
 * earlier export must accept exactly the names the two writers produce, so the two sides have to
 * change together.
 */
#include "document/cursor_theme.h"

#include <algorithm>
#include <array>
#include <optional>

#include "document/document_io.h"
#include "document/file_names.h"
#include "document/staged_folder.h"
#include "document/windows_scheme.h"
#include "document/xcursor_file.h"
#include "platform/file_error.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

// Used by both the writer and isEarlierExport; with a different name here, folders exported before
// would no longer be recognised and would be refused.
constexpr const char* kIndexTheme = "index.theme";
constexpr const char* kCursorsFolder = "cursors";

// Folder names and install.inf strings take the name as it is, so it keeps to characters
// that mean nothing to either.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The ranges are compared directly instead of through the locale, so bytes of non-ASCII letters
// fail. Slashes, quotes, percent signs and line breaks fail too, and a space is allowed inside the
// name but not at either end. As what passes is ASCII, the limit of 64 bytes is also 64
// characters.
bool validName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name.front() == '.' || name.front() == ' ' ||
        name.back() == ' ')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '-' || c == '_' || c == '.' || c == '(' || c == ')' || c == '+';
    });
}

// The name goes in unescaped; validName has ruled out line breaks, which would otherwise start new
// entries.
std::string indexTheme(const std::string& name) {
    return "[Icon Theme]\nName=" + name + "\nComment=" + name + " cursors\n";
}

// Accepts the names writeXcursorForm creates in the cursors folder, files and links alike; letter
// case must match.
bool isRoleName(const std::string& name) {
    for (const CursorRoleInfo& info : cursorRoles()) {
        if (name == info.xcursorName)
            return true;
        for (const char* alias : info.aliases)
            if (name == alias)
                return true;
    }
    return false;
}

bool isRoleFile(const std::string& name) {
    for (const CursorRoleInfo& info : cursorRoles())
        if (name == info.fileName)
            return true;
    return name == kSchemeInfName;
}

// An empty folder passes, as there is no entry to object to. The test is a plain function pointer,
// so the lambdas handed in cannot capture anything.
bool holdsOnly(platform::FileSystem& files, const std::string& folder,
               bool (*allowed)(const platform::FolderEntry&)) {
    const std::vector<platform::FolderEntry> entries = files.listFolder(folder);
    return std::all_of(entries.begin(), entries.end(), allowed);
}

// Whether an existing folder is an earlier export, which may be replaced: only the
// files and links such an export writes.
bool isEarlierExport(platform::FileSystem& files, const std::string& path, bool xcursor) {
    const std::optional<platform::EntryKind> kind = files.entryKind(path);
    // A path that does not exist passes as well, as nothing would be replaced; exportPlace asks
    // again to tell a free place from an earlier export.
    if (!kind)
        return true;
    if (*kind != platform::EntryKind::Folder)
        return false;
    if (!xcursor)
        return holdsOnly(files, path, [](const platform::FolderEntry& e) {
            return e.kind == platform::EntryKind::File && isRoleFile(e.name);
        });
    // The top level is checked first, then the cursors folder. When that folder is absent the
    // inner test is skipped and the export still counts as an earlier one.
    return holdsOnly(files, path,
                     [](const platform::FolderEntry& e) {
                         return (e.name == kIndexTheme && e.kind == platform::EntryKind::File) ||
                                (e.name == kCursorsFolder && e.kind == platform::EntryKind::Folder);
                     }) &&
           (files.entryKind(path + "/" + kCursorsFolder) != platform::EntryKind::Folder ||
            holdsOnly(files, path + "/" + kCursorsFolder, [](const platform::FolderEntry& e) {
                // Aliases are symbolic links, so links are allowed here as well as files; only a
                // folder under a role's name is turned down.
                return e.kind != platform::EntryKind::Folder && isRoleName(e.name);
            }));
}

void writeXcursorForm(platform::FileSystem& files, const std::string& path,
                      const CursorTheme& theme) {
    files.writeAll(path + "/" + kIndexTheme, bytesOf(indexTheme(theme.name)));
    const std::string cursors = path + "/" + kCursorsFolder;
    // A false result becomes an exception, so that exportCursorTheme handles it like any other
    // failed write.
    if (!files.makeFolder(cursors))
        throw platform::FileError(platform::kFileAccessDenied);
    for (const ThemeCursor& cursor : theme.cursors) {
        const CursorRoleInfo& info = roleInfo(cursor.role);
        std::vector<std::uint8_t> bytes;
        try {
            bytes = encodeXcursor(cursor.images);
        } catch (const DocumentError& e) {
            // The cursor's source is put in front, since the encoder is handed the images alone
            // and the user has to learn which cursor failed.
            throw DocumentError(cursor.source + ": " + e.what());
        }
        files.writeAll(cursors + "/" + info.xcursorName, bytes);
        // The link's target is a bare file name, which is resolved in the link's own folder, so it
        // does not depend on where the theme folder lies.
        for (const char* alias : info.aliases)
            files.makeSymbolicLink(info.xcursorName, cursors + "/" + alias);
    }
}

void writeWindowsForm(platform::FileSystem& files, const std::string& path,
                      const CursorTheme& theme) {
    std::vector<CursorRole> roles;
    for (const ThemeCursor& cursor : theme.cursors) {
        // A cursor without a .cur file is left out here and listed in notInScheme by
        // exportCursorTheme. Only roles whose files were written go on to schemeInf.
        if (cursor.curFile.empty())
            continue;
        files.writeAll(path + "/" + roleInfo(cursor.role).fileName, cursor.curFile);
        roles.push_back(cursor.role);
    }
    files.writeAll(path + "/" + kSchemeInfName, bytesOf(schemeInf(theme.name, roles)));
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

std::string xcursorThemeFolder(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

std::string windowsSchemeFolder(const std::string& folder, const std::string& name) {
    return folder + "/" + name + "-windows";
}

// One foreign folder of the two is enough for Taken, even if the other is free. An existing empty
// folder counts as an earlier export.
ExportPlace exportPlace(platform::FileSystem& files, const std::string& folder,
                        const std::string& name) {
    const std::string xcursor = xcursorThemeFolder(folder, name);
    const std::string windows = windowsSchemeFolder(folder, name);
    if (!isEarlierExport(files, xcursor, true) || !isEarlierExport(files, windows, false))
        return ExportPlace::Taken;
    return files.entryKind(xcursor) || files.entryKind(windows) ? ExportPlace::EarlierExport
                                                                : ExportPlace::Free;
}

// Returns an empty string when the theme can be exported, otherwise the message for the first
// problem found.
std::string themeRefusal(const CursorTheme& theme) {
    if (!validName(theme.name))
        return fillIn(translate("CursorTheme",
                                "The theme's name \"%1\" may hold only letters, digits, spaces "
                                "and - _ . ( ) +, not begin with a dot and be 64 characters long "
                                "at most."),
                      {theme.name});
    if (theme.cursors.empty())
        return fillIn(translate("CursorTheme", "The theme %1 has no cursors."), {theme.name});
    std::array<const ThemeCursor*, kCursorRoleCount> byRole{};
    for (const ThemeCursor& cursor : theme.cursors) {
        // A reference to the role's slot, so the assignment at the end of the loop fills the
        // table. A filled slot means an earlier cursor has the role, and its source can be named
        // in the message.
        const ThemeCursor*& first = byRole[std::size_t(cursor.role)];
        if (first)
            return fillIn(translate("CursorTheme",
                                    "Both %1 and %2 are the %3 cursor; a theme has one of each."),
                          {first->source, cursor.source,
                           translate("CursorRoles", roleInfo(cursor.role).label)});
        if (cursor.images.empty())
            return fillIn(translate("CursorTheme", "%1 holds no image."), {cursor.source});
        first = &cursor;
    }
    return {};
}

namespace {

// The refusal of a theme whose folders could not be written, `reason` a sentence; what the
// staged folders leave once removed is named.
DocumentError unwritten(const CursorTheme& theme, std::optional<StagedFolder>& xStage,
                        std::optional<StagedFolder>& windowsStage, const std::string& reason) {
    // Either stage may be missing: when the X form fails, the Windows stage has not been created
    // yet.
    std::vector<std::string> left = xStage ? xStage->leftBehind() : std::vector<std::string>{};
    if (windowsStage)
        for (const std::string& path : windowsStage->leftBehind()) left.push_back(path);
    return DocumentError(
        left.empty() ? fillIn(translate("CursorTheme",
                                        "The cursor theme %1 could not be written: %2 Nothing was "
                                        "exported."),
                              {theme.name, reason})
                     : fillIn(translate("CursorTheme",
                                        "The cursor theme %1 could not be written: %2 These "
                                        "unfinished folders are left: %3."),
                              {theme.name, reason, joined(left)}));
}

// The end of a sentence about a failed putInPlace: where the earlier export is left when it
// could not be put back.
std::string earlierLeft(const StagedFolder& stage) {
    // The text closes the caller's sentence, so it is a full stop alone or a clause that follows
    // on from "Nothing was exported".
    return stage.earlierAside().empty()
               ? "."
               : fillIn(translate("CursorTheme", ", and the earlier export is left at %1."),
                        {stage.earlierAside()});
}

}  // namespace

ExportedTheme exportCursorTheme(platform::FileSystem& files, const std::string& folder,
                                const CursorTheme& theme) {
    if (const std::string refusal = themeRefusal(theme); !refusal.empty())
        throw DocumentError(refusal);
    // If the path itself is not a folder it may be a link to one, so the resolved path is tried
    // before refusing.
    if (files.entryKind(folder) != platform::EntryKind::Folder &&
        files.entryKind(files.resolveLinks(folder)) != platform::EntryKind::Folder)
        throw DocumentError(
            fillIn(translate("CursorTheme", "The folder %1 does not exist."), {folder}));
    ExportedTheme exported;
    exported.xcursorTheme = xcursorThemeFolder(folder, theme.name);
    exported.windowsScheme = windowsSchemeFolder(folder, theme.name);
    for (const ThemeCursor& cursor : theme.cursors)
        if (cursor.curFile.empty())
            exported.notInScheme.push_back(cursor.source);
    // Both places are checked before anything is staged, so a foreign Windows folder also stops
    // the X theme from being written.
    for (const auto& [path, xcursor] :
         {std::pair{exported.xcursorTheme, true}, std::pair{exported.windowsScheme, false}})
        if (!isEarlierExport(files, path, xcursor))
            throw DocumentError(fillIn(translate("CursorTheme",
                                                 "%1 already exists and holds more than a cursor "
                                                 "theme; choose another name or folder."),
                                       {path}));
    // Declared outside the try block so that the handlers can still ask the stages what they left
    // behind.
    std::optional<StagedFolder> xStage;
    std::optional<StagedFolder> windowsStage;
    try {
        xStage.emplace(files, exported.xcursorTheme);
        writeXcursorForm(files, xStage->path(), theme);
        windowsStage.emplace(files, exported.windowsScheme);
        writeWindowsForm(files, windowsStage->path(), theme);
    } catch (const platform::FileError& e) {
        // The file error's text is given a full stop here because unwritten expects a whole
        // sentence; the message of a DocumentError is passed on as it is.
        throw unwritten(theme, xStage, windowsStage, platform::shownFileErrorText(e) + ".");
    } catch (const DocumentError& e) {
        throw unwritten(theme, xStage, windowsStage, e.what());
    }
    try {
        // Paths returned by a successful putInPlace are no failure; they are handed to the caller
        // in leftBehind.
        exported.leftBehind = xStage->putInPlace();
    } catch (const platform::FileError& e) {
        throw DocumentError(
            fillIn(translate("CursorTheme",
                             "The cursor theme %1 could not be put in place: %2. "
                             "Nothing was exported%3"),
                   {theme.name, platform::shownFileErrorText(e), earlierLeft(*xStage)}));
    }
    // By now the X theme is in place and is not taken back, so this message says it was written
    // and reports the Windows scheme alone as failed.
    try {
        for (const std::string& path : windowsStage->putInPlace())
            exported.leftBehind.push_back(path);
    } catch (const platform::FileError& e) {
        throw DocumentError(fillIn(
            translate("CursorTheme",
                      "The X cursor theme %1 was written, but the Windows "
                      "scheme could not be put in place: %2%3"),
            {exported.xcursorTheme, platform::shownFileErrorText(e), earlierLeft(*windowsStage)}));
    }
    return exported;
}

}  // namespace kelvo::document
