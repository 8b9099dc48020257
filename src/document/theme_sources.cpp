/*
 * Finds the cursors a folder offers a theme and reads each into a ThemeCursor, which carries both
 * decoded images and the bytes of a .cur. cursorsInFolder only lists paths and roles, and explains
 * what it passes over; readThemeCursor opens a file later and decides by its first bytes how to
 * read it. From an X cursor the .cur is built out of the images, while from an icon-type file the
 * images are decoded out of the .cur. An open document skips both steps and supplies its own
 * images and bytes.
 */
#include "document/theme_sources.h"

#include <algorithm>

#include "document/document_cursor_images.h"
#include "document/document_io.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/file_names.h"
#include "document/icon_family.h"
#include "document/icon_file_bytes.h"
#include "document/windows_scheme.h"
#include "document/xcursor_file.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

// Only marked for translation here; each use has to call translate with the same "DocumentSession"
// context to get the user's language.
constexpr const char* kAnimatedRefusal =
    QT_TRANSLATE_NOOP("DocumentSession", "Function not available in this version");

// Goes by the extension alone, so it can be asked before a file is opened.
bool isAnimated(const std::string& path) {
    return kindFromExtension(path) == Kind::AnimatedCursor;
}

// Every image of a cursor file, at any size and depth. A pixel that inverts the screen has
// no place in an X cursor, so it is clear there, as a masked pixel is.
std::vector<CursorImage> imagesOfCursor(std::span<const std::uint8_t> bytes,
                                        const std::string& path) {
    std::vector<CursorImage> images;
    // An image without a picture is passed over, so one such entry does not refuse the whole file;
    // only a file with no picture at all throws.
    for (const FamilyImage& image : readIconFamily(bytes, path).images)
        if (image.picture)
            images.push_back({image.picture->rgba, image.entry.hotSpotX, image.entry.hotSpotY});
    if (images.empty())
        throw DocumentError(
            fillIn(translate("ThemeSources", "%1 holds no image the editor can read."),
                   {fileNamePart(path)}));
    return images;
}

// The .cur a Windows scheme takes for an X cursor: its images that a cursor file can hold,
// at 32 bits; empty when there are none.
std::vector<std::uint8_t> curFileOf(std::span<const CursorImage> images) {
    std::vector<FamilyEntry> entries;
    for (const CursorImage& image : images) {
        // One side over the limit is enough to leave an image out; the ThemeCursor still keeps it
        // among its images.
        if (image.width() > kLargestEntryEdge || image.height() > kLargestEntryEdge)
            continue;
        EditedImage edited;
        edited.rgba = image.picture;
        edited.alpha = true;
        edited.hotSpotX = image.hotSpotX;
        edited.hotSpotY = image.hotSpotY;
        entries.push_back(encodedEntry(edited));
    }
    // The writer is not called without entries; empty bytes tell the caller that there is no .cur.
    return entries.empty() ? std::vector<std::uint8_t>{} : writeIconFamily(Kind::Cursor, entries);
}

}  // namespace

FolderSources cursorsInFolder(platform::FileSystem& files, const std::string& folder,
                              UnclearRoles unclear) {
    FolderSources found;
    // Both branches below hand their files over through this, so an animated cursor ends up in
    // `skipped` with its reason whichever way it was found.
    const auto take = [&](const std::string& path, std::optional<CursorRole> role) {
        if (isAnimated(path))
            found.skipped.push_back(fillIn(translate("ThemeSources", "%1: %2"),
                                           {path, translate("DocumentSession", kAnimatedRefusal)}));
        else
            found.sources.push_back({path, role});
    };
    const std::vector<platform::FolderEntry> entries = files.listFolder(folder);
    // The name is compared without regard to case. Once a scheme file is there, it alone decides
    // which cursors are taken, and other cursor files in the folder are not looked at.
    const bool scheme = std::any_of(entries.begin(), entries.end(), [](const auto& e) {
        return upperCase(e.name) == upperCase(kSchemeInfName);
    });
    if (scheme) {
        const SchemeContents contents = readWindowsScheme(files, folder);
        for (const SchemeCursor& cursor : contents.cursors) take(cursor.path, cursor.role);
        for (const std::string& missing : contents.missing)
            found.skipped.push_back(
                fillIn(translate("ThemeSources", "%1: named by %2 but not in the folder"),
                       {folder + "/" + missing, kSchemeInfName}));
    } else {
        // An X theme's other names are links to its files, so only the files count.
        std::vector<CursorRole> roles;
        for (const platform::FolderEntry& entry : entries) {
            const std::string path = folder + "/" + entry.name;
            // X cursor files usually have no extension, so a name without one is let through
            // beside .cur and .ani: "left_ptr" and "Arrow.CUR" pass, "readme.txt" does not.
            const std::string ending = upperCase(extensionOf(entry.name));
            if (entry.kind != platform::EntryKind::File || entry.name.starts_with(".") ||
                (ending != ".CUR" && ending != ".ANI" && !ending.empty()))
                continue;
            const std::optional<CursorRole> role = guessRole(entry.name);
            // Neither a missing nor a repeated role matters here, as the user can still change it.
            if (unclear == UnclearRoles::Keep) {
                take(path, role);
            } else if (!role) {
                found.skipped.push_back(fillIn(
                    translate("ThemeSources", "%1: its name does not tell its role"), {path}));
            } else if (std::find(roles.begin(), roles.end(), *role) != roles.end()) {
                found.skipped.push_back(
                    fillIn(translate("ThemeSources", "%1: a second %2 cursor"),
                           {path, translate("CursorRoles", roleInfo(*role).label)}));
            } else {
                roles.push_back(*role);
                take(path, role);
            }
        }
    }
    // Files that were only passed over do not count: a folder of nothing but animated cursors
    // throws too.
    if (found.sources.empty())
        throw DocumentError(
            fillIn(translate("ThemeSources", "The folder %1 holds no cursors."), {folder}));
    return found;
}

ThemeCursor readThemeCursor(platform::FileSystem& files, const std::string& path, CursorRole role) {
    if (isAnimated(path))
        throw DocumentError(
            fillIn(translate("ThemeSources", "%1: %2"),
                   {fileNamePart(path), translate("DocumentSession", kAnimatedRefusal)}));
    std::unique_ptr<platform::ByteFile> file = files.openRead(path);
    const std::uint64_t size = file->size();
    // At most four bytes are asked for, and fewer from a shorter file, so the read does not go
    // past the end.
    const std::vector<std::uint8_t> head =
        file->read(0, std::size_t(std::min<std::uint64_t>(size, 4)));
    // Closed before the readers below open the same path again.
    file->close();
    ThemeCursor cursor{role, {}, {}, path};
    if (isXcursor(head)) {
        cursor.images = readXcursorFile(files, path).images;
        // The images are kept in full even if none fits a cursor file; only curFile is empty then.
        cursor.curFile = curFileOf(cursor.images);
        return cursor;
    }
    // The bytes are read once and serve twice, kept unchanged as the .cur and decoded for the
    // images, so the two agree.
    cursor.curFile = readIconFileBytes(files, path);
    cursor.images = imagesOfCursor(cursor.curFile, path);
    return cursor;
}

// Arrow only fills the field: ThemeTable::theme replaces it with the role of the row.
ThemeCursor documentCursor(const Document& doc) {
    return {CursorRole::Arrow, cursorImages(doc), cursorFileOf(doc), doc.fileName};
}

}  // namespace kelvo::document
