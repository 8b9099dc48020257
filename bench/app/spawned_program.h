#pragma once

// Programs started for the display benchmarks, each in a fresh start-up folder of its own,
// their chatter on the standard error sent to /dev/null.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::bench {

// Starts argv[0] with exactly `env` in `folder`; `keepFd`, when set, becomes its fd 3.
pid_t spawnProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const std::filesystem::path& folder, int keepFd = -1);
void stopProgram(pid_t pid);

// A scratch root holding a fresh folder with the data files for every start (a killed
// editor leaves its temporary folder's guard behind), home and runtime folders, removed
// at the end.
class Scratch {
  public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::filesystem::path freshFolder();
    // The environment of a program shown on `display`.
    std::vector<std::string> environment(const std::string& display) const;

  private:
    std::filesystem::path root_;
    int next_ = 0;
};

// The editor under test and a start of it on `display` with `files` on its command line.
pid_t startEditor(Scratch& scratch, const std::string& display,
                  const std::vector<std::string>& files = {});

}  // namespace kelvo::bench
