#pragma once

#include <string>

namespace kelvo::testing {

// The folders a program finds through its environment (home, the XDG data, configuration,
// cache and runtime folders, and the system's data and configuration folders), all made
// fresh under one root for this test run, so no test sees what is installed on the machine
// or what a user keeps. KELVO_TEST_ROOT names the root.
class OwnFolders {
  public:
    OwnFolders();
    ~OwnFolders();
    OwnFolders(const OwnFolders&) = delete;
    OwnFolders& operator=(const OwnFolders&) = delete;

    const std::string& root() const { return root_; }

  private:
    std::string root_;
};

// The variables OwnFolders sets, each to a folder of that name under its root.
struct OwnFolder {
    const char* variable;
    const char* folder;
};
inline constexpr OwnFolder kOwnFolders[] = {
    {"HOME", "home"},
    {"XDG_DATA_HOME", "data"},
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_CACHE_HOME", "cache"},
    {"XDG_STATE_HOME", "state"},
    {"XDG_RUNTIME_DIR", "runtime"},
    {"XDG_DATA_DIRS", "system-data"},
    {"XDG_CONFIG_DIRS", "system-config"},
};

}  // namespace kelvo::testing
