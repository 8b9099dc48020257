/*
 * Runs the real Qt file dialogs and checks both what they show and what they return. The run
 * functions block until the dialog ends, so each test first gives whenShown a function that
 * inspects the open dialog and then accepts or rejects it. A chosen name comes back as an absolute
 * path, a rejected dialog as no value.
 */
#include "platform/qt/file_dialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <fstream>

#include "file_test_support.h"
#include "modal_helper.h"

namespace kelvo::platform {
namespace {

using FileDialogTest = TempFolderTest;

TEST_F(FileDialogTest, OpenOffersTheFiltersAndGivesAnAbsolutePath) {
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open");
        EXPECT_EQ(dialog.nameFilters(), QStringList({"Icons (*.ico)", "Cursors (*.cur)"}));
        EXPECT_EQ(dialog.selectedNameFilter(), "Icons (*.ico)");
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder_);
        // The file need not exist: Open gives back a missing name too.
        dialog.selectFile("not-yet.ico");
        // The cast is needed because accept() is protected in QFileDialog but public in QDialog;
        // being virtual, it still runs the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();  // as the Open button does
    });
    // Filters are given as name|pattern pairs, and the folder of the offered path is where the
    // dialog starts.
    auto chosen = runFileDialog(nullptr, FileDialogMode::Open,
                                {"", "Icons|*.ico|Cursors|*.cur", path("offered.ico")});
    EXPECT_EQ(chosen, path("not-yet.ico"));
}

TEST_F(FileDialogTest, SaveHasItsTitleAndAsksBeforeReplacing) {
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save As icon");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        dialog.reject();
    });
    auto chosen = runFileDialog(nullptr, FileDialogMode::Save,
                                {"Save As icon", "Icons|*.ico", path("a.ico")});
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(FileDialogTest, SeveralFilesOrOneFolderAreChosenAsAbsolutePaths) {
    // Both files must exist, since the dialog's mode is ExistingFiles.
    for (const char* name : {"a.cur", "b"}) std::ofstream(path(name)).put('x');
    std::filesystem::create_directory(path("themes"));
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add Cursors");
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder_);
        // Several names go into the name box each in quotes, with a space between.
        dialog.selectFile("\"a.cur\" \"b\"");
        static_cast<QDialog&>(dialog).accept();
    });
    // The closing slash gives a folder to start in, with no file name offered.
    EXPECT_EQ(runFilesDialog(nullptr, {"Add Cursors", "Cursors|*", folder_ + "/"}),
              (std::vector<std::string>{path("a.cur"), path("b")}));

    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder_);
        dialog.selectFile("themes");
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(runFolderDialog(nullptr, {"Folder", "", folder_}), path("themes"));
    whenShown<QFileDialog>([&](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(runFolderDialog(nullptr, {"Folder", "", folder_}), std::nullopt);
}

}  // namespace
}  // namespace kelvo::platform
