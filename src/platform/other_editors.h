#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/lock_notes.h"

namespace kelvo::platform {

// The other editors of this user's running in a shared temporary folder, known by their lock
// files, and the names they note. The folder is read once; after that the system tells what
// comes and goes in it (inotify) and each look reads only what the lock files gained, so a
// look costs the same however many bitmaps the folder holds. Where the system cannot tell,
// every look reads the folder and the lock files again.
class OtherEditors {
  public:
    OtherEditors(std::string folder, std::string ownLock);
    ~OtherEditors();
    OtherEditors(const OtherEditors&) = delete;
    OtherEditors& operator=(const OtherEditors&) = delete;

    // Whether an editor that runs notes one of the names.
    bool noteAny(const std::vector<std::string>& names);

  private:
    struct Running {
        int fd;
        NotedNames notes;
    };

    void readFolder();
    void takeChanges();
    void lookAt(const std::string& name);
    void forget(const std::string& name);

    std::string folder_;
    std::string ownLock_;
    int watch_ = -1;
    bool stale_ = true;
    std::map<std::string, Running> running_;
    // Lock files no editor held at the last look: one just made and not locked yet, or one
    // a crashed editor left for the next start to sweep.
    std::set<std::string> idle_;
};

}  // namespace kelvo::platform
