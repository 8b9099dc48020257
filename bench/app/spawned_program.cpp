/*
 * Starts child processes with a chosen environment, working folder and inherited descriptor, and
 * kills them again. A scratch root supplies numbered folders and an environment pointing into it,
 * and the editor's start joins the two: a new folder, that environment, then the spawn. The
 * scratch object must outlive the programs using its folders, as its destructor deletes the whole
 * tree.
 */
#include "spawned_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <stdexcept>

namespace kelvo::bench {

namespace fs = std::filesystem;

pid_t spawnProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const fs::path& folder, int keepFd) {
    // These pointers borrow the strings of `argv` and `env`, which must stay unchanged until
    // posix_spawn returns; both arrays end in a null pointer.
    std::vector<char*> args, vars;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& v : env) vars.push_back(const_cast<char*>(v.c_str()));
    vars.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // Qt's chatter about the display would only garble the report.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (keepFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path. It returns an error number
    // instead of setting errno.
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), vars.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

// SIGKILL cannot be caught, so the program does no cleanup of its own. waitpid then blocks until
// it is gone and reaps it. `pid` must be a child's: 0 would signal our own process group.
void stopProgram(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

Scratch::Scratch() {
    std::string pattern = (fs::temp_directory_path() / "kelvo-display-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temp folder");
    root_ = pattern;
    fs::create_directory(root_ / "runtime");
    // The XDG rules want the runtime folder open to its owner alone.
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
}

Scratch::~Scratch() {
    // With an error code, remove_all reports failure without throwing, which in a destructor would
    // end the process.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

fs::path Scratch::freshFolder() {
    // The counter only grows, giving start0, start1 and so on, so no start finds files left by an
    // earlier one.
    const fs::path folder = root_ / ("start" + std::to_string(next_++));
    fs::create_directory(folder);
    for (const char* name : {"defpal.dat", "fileform.dat"})
        fs::copy_file(fs::path(KELVO_RUN_DIR) / name, folder / name);
    return folder;
}

std::vector<std::string> Scratch::environment(const std::string& display) const {
    return {"DISPLAY=" + display,
            "QT_QPA_PLATFORM=xcb",
            "HOME=" + root_.string(),
            "XDG_CONFIG_HOME=" + (root_ / "config").string(),
            "XDG_DATA_HOME=" + (root_ / "data").string(),
            "XDG_RUNTIME_DIR=" + (root_ / "runtime").string(),
            "PATH=/usr/bin:/bin"};
}

pid_t startEditor(Scratch& scratch, const std::string& display,
                  const std::vector<std::string>& files) {
    // The program runs in a fresh folder, so relative names in `files` would be looked up there;
    // pass absolute ones.
    std::vector<std::string> argv{KELVO_EDIT_PROGRAM};
    argv.insert(argv.end(), files.begin(), files.end());
    return spawnProgram(argv, scratch.environment(display), scratch.freshFolder());
}

}  // namespace kelvo::bench
