#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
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

// A crash later in the run keeps the list: it is on disk once the program is idle again,
// and several changes in one go leave the last of them there.
TEST(QtSettingsStore, ListsReachTheFileOnceTheProgramIsIdle) {
    QTemporaryDir folder;
    const QString file = folder.filePath("kelvo.ini");
    QtSettingsStore store(file);
    store.setStringList("recentFiles", {"/art/first.ico"});
    store.setStringList("recentFiles", {"/art/second.ico", "/art/first.ico"});
    QCoreApplication::processEvents();
    // Read past QSettings, which shares unwritten changes between its objects.
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("recentFiles=/art/second.ico, /art/first.ico")) << text.data();
}

// What an older version kept (its recent files) moves to the new file the first time the
// new file is made, and only then: a list changed or emptied since stays as it is.
TEST(QtSettingsStore, TheOlderFilesListsAreCarriedOverOnce) {
    QTemporaryDir folder;
    const QString file = folder.filePath("kelvo-editor/kelvo-editor.conf");
    const QString older = folder.filePath("Kelvo/Kelvo Editor.conf");
    const std::vector<std::string> names{"/art/eye.ico", "/art/arrow.cur"};
    QtSettingsStore(older).setStringList("recentFiles", names);
    EXPECT_EQ(QtSettingsStore(file, older).stringList("recentFiles"), names);
    EXPECT_TRUE(QFile::exists(file));
    QtSettingsStore(file, older).setStringList("recentFiles", {});
    EXPECT_TRUE(QtSettingsStore(file, older).stringList("recentFiles").empty());
    EXPECT_EQ(QtSettingsStore(older).stringList("recentFiles"), names);
    // Without an older file there is nothing to carry over.
    const QString fresh = folder.filePath("fresh/kelvo-editor.conf");
    EXPECT_TRUE(
        QtSettingsStore(fresh, folder.filePath("none.conf")).stringList("recentFiles").empty());
}

TEST(QtSettingsStore, TheUsersFileIsNamedForTheProgram) {
    EXPECT_TRUE(userSettingsFile().endsWith("/kelvo-editor/kelvo-editor.conf"));
    EXPECT_TRUE(olderUserSettingsFile().endsWith("/Kelvo/Kelvo Editor.conf"));
}

}  // namespace
}  // namespace kelvo::platform
