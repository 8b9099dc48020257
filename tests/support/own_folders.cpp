#include "own_folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kelvo::testing {

namespace fs = std::filesystem;

OwnFolders::OwnFolders() {
    std::string pattern = (fs::temp_directory_path() / "kelvo-test-run-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make the test run's folders");
    root_ = pattern;
    // Tests acting as another user in a child process reach their files in here.
    fs::permissions(root_, fs::perms(0755));
    for (const OwnFolder& own : kOwnFolders) {
        const fs::path folder = fs::path(root_) / own.folder;
        fs::create_directory(folder);
        ::setenv(own.variable, folder.c_str(), 1);
    }
    // As the XDG rules ask of a runtime folder.
    fs::permissions(fs::path(root_) / "runtime", fs::perms(0700));
    ::setenv("KELVO_TEST_ROOT", root_.c_str(), 1);
}

OwnFolders::~OwnFolders() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

}  // namespace kelvo::testing
