/*
 * Works out where the editor reads its data files, puts its temporary bitmaps and keeps backup
 * copies. Environment::ofProcess() gathers the process's variables and executable folder into one
 * value, and the functions after it take that value instead of asking the process again. Some only
 * build path strings, while findHomeDir() and openTempFolder() also look at the disk.
 * openEditorPlaces() joins the results into a TempNamePool and turns a failed temporary folder
 * into a warning, so that a platform::FileError from there does not end the start.
 */
#include "document/locations.h"

#include <unistd.h>

#include <cstdlib>

#include "document/data_files.h"
#include "platform/file_error.h"
#include "platform/private_folder.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

constexpr const char* kFolderName = "/kelvo-editor";

std::string variable(const char* name) {
    // An unset variable and one set to nothing both come out empty, and absolute() then turns both
    // down alike.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// XDG asks that relative paths in its variables be ignored.
bool absolute(const std::string& path) {
    return path.starts_with('/');
}

std::string parentOf(const std::string& path) {
    // "/usr/bin" gives "/usr". "/bin" gives an empty string, which is still right as a prefix,
    // since "/share" is put straight after it.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

std::string folderOfExecutable() {
    std::string buffer(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink() returns -1 on failure, so the sign is tested before the cast. It cuts a long path
    // without saying so, and a result that fills the whole buffer is therefore taken as a failure
    // too.
    if (n <= 0 || std::size_t(n) >= buffer.size())
        return {};
    buffer.resize(std::size_t(n));
    return parentOf(buffer);
}

// KelvoEdit lives in PREFIX/bin and the editor's program, which shows the windows, in
// PREFIX/libexec/kelvo-editor.
std::string installPrefix(const std::string& executableFolder) {
    // Both "/usr/bin" and "/usr/libexec/kelvo-editor" lead to "/usr".
    const std::string libexec = std::string("/libexec") + kFolderName;
    if (executableFolder.ends_with(libexec))
        return executableFolder.substr(0, executableFolder.size() - libexec.size());
    return parentOf(executableFolder);
}

bool holdsDataFiles(platform::FileSystem& files, const std::string& folder) {
    // Both files must be there; a folder with only one of them is passed over and the search goes
    // on.
    return files.fileExists(dataFilePath(folder, kDefaultPaletteFile)) &&
           files.fileExists(dataFilePath(folder, kFileFormFile));
}

std::vector<std::string> installedDataFolders(const Environment& env) {
    std::vector<std::string> folders;
    // The order of the pushes is the order of the search. When the executable's folder could not
    // be read it is empty, and so adds nothing here.
    if (absolute(env.executableFolder))
        folders.push_back(installPrefix(env.executableFolder) + "/share" + kFolderName);
    if (absolute(env.dataHome))
        folders.push_back(env.dataHome + kFolderName);
    else if (absolute(env.home))
        folders.push_back(env.home + "/.local/share" + kFolderName);
    const std::string dirs = env.dataDirs.empty() ? "/usr/local/share:/usr/share" : env.dataDirs;
    // Running while `at` equals the size lets an empty last piece through, and the step past `end`
    // then ends the loop. "/a::/b" gives "/a", an empty piece that absolute() drops, and "/b",
    // after which `at` is 7, beyond the size of 6.
    for (std::size_t at = 0; at <= dirs.size();) {
        std::size_t end = dirs.find(':', at);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(at, end - at);
        if (absolute(dir))
            folders.push_back(dir + kFolderName);
        at = end + 1;
    }
    return folders;
}

// "a, b or c".
std::string listOfRoots(const Environment& env) {
    const std::vector<std::string> roots = privateTempRoots(env);
    std::string list;
    // The test for the first root comes before the one for the last, so a single root gets no " or
    // " before it.
    for (std::size_t i = 0; i < roots.size(); ++i)
        list += (i == 0 ? "" : i + 1 == roots.size() ? " or " : ", ") + roots[i];
    return list;
}

}  // namespace

Environment Environment::ofProcess(std::string startFolder) {
    // The values are matched to the fields of Environment by position alone. All are strings, so
    // two in the wrong order would still compile.
    return {std::move(startFolder),     folderOfExecutable(),      variable("HOME"),
            variable("XDG_DATA_HOME"),  variable("XDG_DATA_DIRS"), variable("XDG_RUNTIME_DIR"),
            variable("XDG_CACHE_HOME"), variable("TMPDIR")};
}

std::string findHomeDir(const Environment& env, platform::FileSystem& files) {
    if (holdsDataFiles(files, env.startFolder))
        return env.startFolder;
    for (const std::string& folder : installedDataFolders(env))
        if (holdsDataFiles(files, folder))
            return folder;
    return env.startFolder;
}

std::vector<std::string> privateTempRoots(const Environment& env) {
    std::vector<std::string> roots;
    if (absolute(env.runtimeDir))
        roots.push_back(env.runtimeDir + kFolderName);
    if (absolute(env.cacheHome))
        roots.push_back(env.cacheHome + kFolderName);
    else if (absolute(env.home))
        roots.push_back(env.home + "/.cache" + kFolderName);
    // This root is added whatever the variables hold, so the list is never empty and
    // backupFolder() may take its last element. The system's folder is shared, so the user's
    // number is part of the name, as in "/tmp/kelvo-editor-1000".
    const std::string tmp = absolute(env.tmpDir) ? env.tmpDir : "/tmp";
    roots.push_back(tmp + kFolderName + "-" + std::to_string(::geteuid()));
    return roots;
}

std::string backupFolder(const Environment& env) {
    if (absolute(env.dataHome))
        return env.dataHome + kFolderName + "/backups";
    if (absolute(env.home))
        return env.home + "/.local/share" + kFolderName + "/backups";
    // This is a folder beside the last temporary root, not inside it, such as
    // "/tmp/kelvo-editor-1000-backups".
    return privateTempRoots(env).back() + "-backups";
}

std::unique_ptr<platform::TempFolder> openTempFolder(const Environment& env,
                                                     platform::FileSystem& files) {
    // Another user who could write the folder, or who put the data files there, could have
    // planted what the editor would write into or remove.
    if (holdsDataFiles(files, env.startFolder) &&
        platform::onlyUserOrRootMayChange(env.startFolder, {kDefaultPaletteFile, kFileFormFile})) {
        try {
            return platform::SharedTempFolder::open(env.startFolder);
        } catch (const platform::FileError&) {
            // A start folder that holds the data files but cannot be written, such as the
            // installed data folder itself: the bitmaps go to a private folder instead.
        }
    }
    // Each root that fails overwrites this text, so the error thrown at the end tells of the last
    // root tried.
    std::string failure = platform::kFileAccessDenied;
    for (const std::string& root : privateTempRoots(env)) {
        try {
            return platform::SharedTempFolder::openPrivate(root);
        } catch (const platform::FileError& e) {
            failure = e.what();
        }
    }
    throw platform::FileError(failure);
}

TempNamePool openEditorPlaces(const Environment& env, platform::FileSystem& files,
                              platform::UserInterface& ui) {
    std::unique_ptr<platform::TempFolder> folder;
    try {
        folder = openTempFolder(env, files);
    } catch (const platform::FileError& e) {
        // The list is made once, for both the box shown now and the text handed to NoTempFolder.
        const std::string roots = listOfRoots(env);
        ui.message(platform::MessageKind::Warning,
                   raster::fillIn(raster::translate(
                                      "Locations",
                                      "The editor cannot make a private folder for its temporary "
                                      "files in %1 (%2).\r\nIt goes on, but no icon or cursor "
                                      "can be opened or made."),
                                  {roots, platform::shownFileErrorText(e)}),
                   unsigned(platform::Button::Ok));
        // From here on `folder` is set on both paths, so the pool gets a folder object even when
        // none could be made on disk.
        folder = std::make_unique<platform::NoTempFolder>(
            raster::fillIn(raster::translate("Locations",
                                             "There is no private folder for the temporary files "
                                             "(none could be made in %1), so no icon or cursor "
                                             "can be opened or made."),
                           {roots}));
    }
    return TempNamePool(findHomeDir(env, files), std::move(folder), backupFolder(env));
}

TempNamePool openEditorPlaces(platform::FileSystem& files, platform::UserInterface& ui) {
    // The current directory is read at the time of this call, so a change of directory before it
    // changes the start folder.
    return openEditorPlaces(Environment::ofProcess(files.currentDirectory()), files, ui);
}

}  // namespace kelvo::document
