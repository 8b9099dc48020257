#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/qt/qt_settings_store.h"

namespace kelvo::platform {
namespace {

TEST(QtSettingsStore, ListsSurviveANewStoreOnTheSameFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath("kelvo.ini");
    const std::vector<std::string> names{"/art/eye.ico", "/art/Ünïcode arrow.cur"};
    QtSettingsStore(file).setStringList("recentFiles", names);
    const QtSettingsStore again(file);
    EXPECT_EQ(again.stringList("recentFiles"), names);
    EXPECT_TRUE(again.stringList("nothing").empty());

    QtSettingsStore(file).setStringList("recentFiles", {});
    EXPECT_TRUE(QtSettingsStore(file).stringList("recentFiles").empty());
}

}  // namespace
}  // namespace kelvo::platform
