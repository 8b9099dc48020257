#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/temp_names.h"
#include "platform/file_system.h"
#include "platform/temp_folder.h"
#include "platform/user_interface.h"

namespace kelvo::document {

// What the editor's places depend on: the start folder, its own executable's folder and the
// XDG variables (empty when unset).
struct Environment {
    std::string startFolder;
    std::string executableFolder;
    std::string home;
    std::string dataHome;
    std::string dataDirs;
    std::string runtimeDir;
    std::string cacheHome;
    std::string tmpDir;

    // This process's, with `startFolder` as given.
    static Environment ofProcess(std::string startFolder);
};

// Where the data files come from (`HomeDir`): the start folder when it holds both, as a
// build's run folder does; else the installed share/kelvo-editor beside the executable's
// bin (or libexec/kelvo-editor), then the XDG data folders; else the start folder, where the
// missing file is reported.
std::string findHomeDir(const Environment& env, platform::FileSystem& files);

// The roots of private folders for temporary bitmaps, best first: $XDG_RUNTIME_DIR's, the
// user's cache folder's, then one of the user's own in the system's temporary folder.
std::vector<std::string> privateTempRoots(const Environment& env);

// Where a backup copy of a file being written over goes when the file's own folder takes no
// new files: a lasting folder of the user's, so a copy kept after a failure survives the
// editor and a restart: the user's data folder's, else one in the system's temporary folder.
// It is made private when first used (platform::FileSystem::makePrivateFolder).
std::string backupFolder(const Environment& env);

// The start folder keeps receiving the temporary bitmaps when it holds the data files, can
// be written, and it and the data files belong to the user or root with no one else allowed
// to write the folder; otherwise this editor gets a folder of its own under a private root.
// Throws platform::FileError when no private root can be made.
std::unique_ptr<platform::TempFolder> openTempFolder(const Environment& env,
                                                     platform::FileSystem& files);

// `HomeDir` and the folders of an editor started in `env`. When no folder for the temporary
// bitmaps can be made, a box says so and the editor goes on without one: opening or making a
// document then fails with a message.
TempNamePool openEditorPlaces(const Environment& env, platform::FileSystem& files,
                              platform::UserInterface& ui);
// The same for the file system's current directory and this process's variables.
TempNamePool openEditorPlaces(platform::FileSystem& files, platform::UserInterface& ui);

}  // namespace kelvo::document
