/*
 * Checks the list of recent files against settings held in memory: names go in at the front, are
 * compared without regard to case and are cut to ten. A second RecentFiles built on the same
 * settings plays the part of the next run.
 */
#include <gtest/gtest.h>

#include <map>

#include "document/recent_files.h"
#include "memory_settings.h"

namespace kelvo::document {
namespace {

using platform::MemorySettings;

using Names = std::vector<std::string>;

TEST(RecentFiles, KeepsTheTenNewestOnceEachNewestFirst) {
    MemorySettings settings;
    RecentFiles recent(settings);
    for (int i = 0; i < 12; ++i) recent.add("/art/" + std::to_string(i) + ".ico");
    // Matches /art/5.ico despite its case, so the entry moves to the front in its new spelling.
    // Nothing drops off the end, and /art/2.ico stays tenth; a plain insertion would have pushed
    // it out.
    recent.add("/ART/5.ICO");
    ASSERT_EQ(recent.names().size(), 10u);
    EXPECT_EQ(recent.names()[0], "/ART/5.ICO");
    EXPECT_EQ(recent.names()[1], "/art/11.ico");
    EXPECT_EQ(recent.names()[9], "/art/2.ico");
    EXPECT_EQ(std::count(recent.names().begin(), recent.names().end(), "/art/5.ico"), 0);

    // What the next run finds.
    EXPECT_EQ(RecentFiles(settings).names(), recent.names());
}

TEST(RecentFiles, RemoveAndClearAreKept) {
    MemorySettings settings;
    RecentFiles recent(settings);
    recent.add("/a.ico");
    recent.add("/b.cur");
    recent.remove("/A.ICO");
    EXPECT_EQ(RecentFiles(settings).names(), Names{"/b.cur"});
    recent.clear();
    EXPECT_TRUE(RecentFiles(settings).names().empty());
}

TEST(RecentFiles, AListEditedByHandIsTakenAsFarAsItMakesSense) {
    MemorySettings settings;
    // The empty name and the second spelling of /x.ico are skipped, so /0.cur comes third.
    Names kept{"/x.ico", "", "/X.ico", "/y.ico"};
    for (int i = 0; i < 20; ++i) kept.push_back("/" + std::to_string(i) + ".cur");
    settings.lists["recentFiles"] = kept;
    const RecentFiles recent(settings);
    ASSERT_EQ(recent.names().size(), 10u);
    EXPECT_EQ(recent.names()[0], "/x.ico");
    EXPECT_EQ(recent.names()[1], "/y.ico");
    EXPECT_EQ(recent.names()[2], "/0.cur");
}

}  // namespace
}  // namespace kelvo::document
