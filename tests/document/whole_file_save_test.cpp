/*
 * Saves through saveWholeFile into a temporary home, then checks the bytes under every name of the
 * file and what else lies in the folder. The cases are a new and a replaced file, a file with a
 * second name reached through a symbolic link, failed writes and a read-only file. Each test
 * builds its own home, so no state passes between them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "document/whole_file_save.h"
#include "faulty_file_system.h"
#include "platform/file_error.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

namespace fs = std::filesystem;
using test_support::readBytes;
using test_support::TempHome;

const std::vector<std::uint8_t> kOld{1, 2, 3};
const std::vector<std::uint8_t> kNew{4, 5, 6, 7};

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFileSave, ANewOrReplacedFileLeavesNothingBeside) {
    const TempHome home;
    const std::string folder = home.file("out");
    fs::create_directory(folder);
    platform::PosixFileSystem files;
    saveWholeFile(files, folder + "/a.ico", kOld, home.file("backups"));
    // The file exists by now, so this save replaces it. The backups folder lies outside `out`, so
    // the listing below sees only what was left next to the file.
    saveWholeFile(files, folder + "/a.ico", kNew, home.file("backups"));
    EXPECT_EQ(readBytes(folder + "/a.ico"), kNew);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a.ico"});
}

TEST(WholeFileSave, AFileWithAnotherNameIsWrittenInPlaceAndALinkThrough) {
    const TempHome home;
    platform::PosixFileSystem files;
    test_support::writeBytes(home.file("a.ico"), kOld);
    // With two names on one file, renaming a new file over a.ico would leave b.ico holding the old
    // bytes.
    ASSERT_EQ(::link(home.file("a.ico").c_str(), home.file("b.ico").c_str()), 0);
    fs::create_symlink(home.file("a.ico"), home.file("c.ico"));
    saveWholeFile(files, home.file("c.ico"), kNew, home.file("backups"));
    EXPECT_TRUE(fs::is_symlink(home.file("c.ico")));
    EXPECT_EQ(readBytes(home.file("b.ico")), kNew) << "the other name sees the new content";
}

// Staged beside it or written over in place, a failed write leaves the old file whole.
TEST(WholeFileSave, AFailedWriteKeepsTheOldFileAndAFileNotToBeWrittenIsRefused) {
    const TempHome home;
    test_support::writeBytes(home.file("a.ico"), kOld);
    platform::PosixFileSystem disk;
    for (const bool inPlace : {false, true}) {
        platform::FaultyFileSystem files(disk);
        if (inPlace)
            files.makeRenameLoseFile(home.file("a.ico"));
        files.failOn(platform::FaultyFileSystem::Operation::Write, "", "Disk full", 1, 100);
        EXPECT_THROW(saveWholeFile(files, home.file("a.ico"), kNew, home.file("backups")),
                     platform::FileError);
        EXPECT_EQ(readBytes(home.file("a.ico")), kOld) << inPlace;
    }
    // The backups folder is missing from this list too, so neither failed pass may leave one
    // behind.
    EXPECT_EQ(namesIn(home.path()),
              (std::vector<std::string>{"a.ico", "defpal.dat", "fileform.dat"}));
    platform::FaultyFileSystem files(disk);
    files.makeReadOnly(home.file("a.ico"));
    try {
        saveWholeFile(files, home.file("a.ico"), kNew, home.file("backups"));
        ADD_FAILURE() << "written";
    } catch (const platform::FileError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
}

}  // namespace
}  // namespace kelvo::document
