#pragma once

#include <string>
#include <vector>

namespace kelvo::platform {

// Removes the file if it is a plain file of this user's; a link, a folder or another user's
// file is left. True when it removed one.
bool removeOwnFile(const std::string& path);

// Whether only this user, or root, can have put the folder and the named files in it there
// and can change them: each belongs to one of the two, and no one else may write the folder.
bool onlyUserOrRootMayChange(const std::string& folder, const std::vector<std::string>& names);

// A folder of this user's alone at `path`, made with any folders missing above it (those
// private too). One already there is taken only when it is a folder of this user's that no
// one else may enter (not a link, mode 0700); otherwise the first such folder of `path` +
// "-1" to "-9" is taken or made, or else a fresh one under a unique name, `path` + "-" + six
// characters, and that is returned. Throws FileError when
// none can be made, or when the folder above is another user's, or others may add to and
// remove from it (unless it is sticky, as /tmp is).
std::string makePrivateFolder(const std::string& path);

}  // namespace kelvo::platform
