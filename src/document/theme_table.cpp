/*
 * Collects cursors into rows, whether from files, a folder, a Windows scheme or a ready-made
 * ThemeCursor, and turns the rows into a CursorTheme. The three methods that take paths build a
 * list of sources and pass it to read, which adds what it can and returns a sentence for what it
 * cannot. A row's role lives beside its cursor and may be empty until the user chooses one;
 * refusal should be asked before exporting, since theme leaves such rows out. The functions at the
 * end prepare the folder to write into.
 */
#include "document/theme_table.h"

#include <algorithm>

#include "document/document_io.h"
#include "document/file_names.h"
#include "document/windows_scheme.h"
#include "platform/file_error.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

// Messages come with and without a full stop, so one is added only where it is lacking.
std::string sentence(const std::string& text) {
    return text.ends_with('.') ? text : text + ".";
}

std::vector<std::string> sentences(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const std::string& text : texts) out.push_back(sentence(text));
    return out;
}

// A lone "/" stays, as it is the root: "/a//" becomes "/a".
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

}  // namespace

PassedOver ThemeTable::read(platform::FileSystem& files, const std::vector<ThemeSource>& sources) {
    PassedOver passed;
    for (const ThemeSource& source : sources) {
        // Each source is tried on its own, so a file that fails costs only its own row and those
        // after it are still read.
        try {
            // Arrow merely fills the cursor's own field when no role is known; the row gets the
            // role as it was given, empty or not.
            add(readThemeCursor(files, source.path, source.role.value_or(CursorRole::Arrow)),
                source.role);
        } catch (const platform::FileError& e) {
            passed.push_back(sentence(source.path + ": " + e.what()));
        } catch (const DocumentError& e) {
            passed.push_back(sentence(shownText(e)));
        }
    }
    return passed;
}

PassedOver ThemeTable::addFiles(platform::FileSystem& files,
                                const std::vector<std::string>& paths) {
    std::vector<ThemeSource> sources;
    sources.reserve(paths.size());
    for (const std::string& path : paths) sources.push_back({path, guessRole(path)});
    return read(files, sources);
}

PassedOver ThemeTable::addFolder(platform::FileSystem& files, const std::string& folder) {
    // Keep brings in cursors with an unclear or repeated role too, for setRole to settle later. If
    // this throws, no row has been added yet.
    const FolderSources found = cursorsInFolder(files, folder, UnclearRoles::Keep);
    PassedOver passed = sentences(found.skipped);
    for (std::string& unread : read(files, found.sources)) passed.push_back(std::move(unread));
    return passed;
}

ThemeTable::Scheme ThemeTable::addScheme(platform::FileSystem& files, const std::string& folder) {
    // Throws before the table is touched, so a folder without a usable scheme leaves the rows as
    // they were.
    const SchemeContents contents = readWindowsScheme(files, folder);
    Scheme scheme{contents.name, {}};
    for (const std::string& missing : contents.missing)
        scheme.passedOver.push_back(
            fillIn(translate("ThemeSources", "%1: named by %2 but not in the folder."),
                   {folder + "/" + missing, kSchemeInfName}));
    std::vector<ThemeSource> sources;
    sources.reserve(contents.cursors.size());
    for (const SchemeCursor& cursor : contents.cursors)
        sources.push_back({cursor.path, cursor.role});
    for (std::string& unread : read(files, sources)) scheme.passedOver.push_back(std::move(unread));
    return scheme;
}

void ThemeTable::add(ThemeCursor cursor, std::optional<CursorRole> role) {
    rows_.push_back({std::move(cursor), role});
}

void ThemeTable::setRole(std::size_t row, CursorRole role) {
    // at() throws std::out_of_range for a row that does not exist.
    rows_.at(row).role = role;
}

void ThemeTable::remove(std::size_t row) {
    // The row must exist, as erase does not check it. Later rows move up by one, so indices kept
    // from before no longer fit them.
    rows_.erase(rows_.begin() + std::ptrdiff_t(row));
}

bool ThemeTable::sharesRole(std::size_t row) const {
    const std::optional<CursorRole> role = rows_.at(row).role;
    // Two empty roles would compare equal below, so rows still without a role have to be ruled out
    // first.
    if (!role)
        return false;
    for (std::size_t other = 0; other < rows_.size(); ++other)
        if (other != row && rows_[other].role == role)
            return true;
    return false;
}

CursorTheme ThemeTable::theme(const std::string& name) const {
    CursorTheme theme{name, {}};
    for (const ThemeRow& row : rows_) {
        if (!row.role)
            continue;
        theme.cursors.push_back(row.cursor);
        // The copy still carries the role its source filled in, perhaps just Arrow, so the row's
        // role has to overwrite it.
        theme.cursors.back().role = *row.role;
    }
    return theme;
}

std::string ThemeTable::refusal(const std::string& name, const std::string& folder) const {
    if (name.empty())
        return translate("ThemeTable", "Give the theme a name.");
    // Has to come before theme() is called below: that drops rows without a role, and their
    // cursors would go missing from the export without a word.
    for (const ThemeRow& row : rows_)
        if (!row.role)
            return fillIn(translate("ThemeTable", "Choose the role of %1."),
                          {fileNamePart(row.cursor.source)});
    if (std::string refused = themeRefusal(theme(name)); !refused.empty())
        return refused;
    if (folder.empty())
        return translate("ThemeTable", "Choose the folder to write the theme into.");
    return {};
}

// With home "/home/u", "~/x/" and "x" both give "/home/u/x". Empty text stays empty, so that
// refusal can still ask for a folder.
std::string typedFolder(std::string typed, const std::string& home) {
    typed = withoutTrailingSlashes(std::move(typed));
    if (typed.empty() || typed.starts_with('/'))
        return typed;
    if (typed == "~")
        return home;
    // substr(1) drops the "~" and keeps the slash after it.
    if (typed.starts_with("~/"))
        return home + typed.substr(1);
    return home + "/" + typed;
}

bool folderExists(platform::FileSystem& files, const std::string& path) {
    return files.entryKind(files.resolveLinks(path)) == platform::EntryKind::Folder;
}

void makeFolders(platform::FileSystem& files, const std::string& folder) {
    const std::string path = withoutTrailingSlashes(folder);
    if (path.empty() || folderExists(files, path))
        return;
    // Parents are made first: with only "/a" there, "/a/b/c" makes "/a/b" and then itself. An
    // empty or unchanged parent ends the recursion.
    const std::string parent = withoutTrailingSlashes(directoryPart(path));
    if (!parent.empty() && parent != path)
        makeFolders(files, parent);
    // Looking again after a failure accepts a folder that came into being since the first look,
    // for instance by another program.
    if (!files.makeFolder(path) && !folderExists(files, path))
        throw DocumentError(fillIn(translate("ThemeTable", "%1 is a file, not a folder."), {path}));
}

}  // namespace kelvo::document
