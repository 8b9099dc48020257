/*
 * Saves and opens icon and cursor documents through the application's frame, and checks the boxes
 * shown, the window and the bytes on disk. The user's answers are queued first, in the order in
 * which the boxes will come up, and then a button, menu action or close sets the work going. The
 * saving tests start from a document that already has a change, while the opening tests first
 * write a file, close it and open it again. Disk failures are switched on just before the step
 * they are meant for, so that the preparation is not hit by them. Window counts are read after
 * settle(), once closing or opening has run its course.
 */
#include <sys/stat.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <fstream>
#include <functional>
#include <ostream>

#include "platform/file_error.h"

#include "frame_fixture.h"
#include "pipe_release.h"
#include "real_world_files.h"

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;
using platform::Button;
using platform::MessageKind;

// Reads the file unaltered, with no translation of line ends. A file that cannot be opened gives
// an empty vector, not an error.
std::vector<char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveTest : public FrameTest {
  protected:
    ui::TChildForm* doc = nullptr;
    // Leaves a changed document of the given kind, 0 for an icon and 1 for a cursor, whose path
    // lies in the home folder. The questions are cleared last, so a test sees just those its own
    // steps cause.
    void make(int kind, const std::string& name) {
        start();
        doc = newDocument(kind, 0, home(name));
        touch(doc);
        ui.clearQuestions();
    }
};

TEST_F(SaveTest, SaveWritesTheFileAndClearsTheChange) {
    make(0, "s.ico");
    button("BSave")->click();
    // A 32x32 16-colour icon takes 6 bytes of file header, 16 of directory entry, 40 of bitmap
    // header, 16 * 4 = 64 of palette, 32 * 32 / 2 = 512 of pixels and 32 * 4 = 128 of mask: 766 in
    // all.
    EXPECT_EQ(fs::file_size(home("s.ico")), 766u);
    EXPECT_FALSE(doc->session().modified());
    EXPECT_FALSE(button("BSave")->isEnabled());
    EXPECT_TRUE(ui.questions().empty());
}

// What the user sees is what is saved: each way of saving puts a floating selection into the
// file where it floats.
TEST_F(SaveTest, EachWayOfSavingWritesAFloatingSelectionWhereItFloats) {
    // Each way has the name the document starts with, the name its file ends up under, and the
    // step that saves it. The lambdas reach doc through this when they are called, so they act on
    // the window the loop has just made.
    const struct {
        const char* name;
        const char* savedAs;
        std::function<void()> save;
    } ways[] = {
        {"save.ico", "save.ico", [this] { button("BSave")->click(); }},
        {"as.ico", "other.ico",
         [this] {
             ui.answerSave(home("other.ico"));
             doc->fileCommands().saveAs();
         }},
        {"close.ico", "close.ico",
         [this] {
             ui.answerMessage(Button::Yes);
             doc->parentWidget()->close();
         }},
    };
    start();
    for (const auto& way : ways) {
        doc = newDocument(0, 0, home(way.name));
        touch(doc);
        // The pixel must not be white beforehand, or finding it white in the saved file would
        // prove nothing.
        ASSERT_NE(doc->document().picToUse.pixel({4, 5}), raster::kWhite);
        // A 2x2 block with its corner at (3, 4) covers columns 3 to 4 and rows 4 to 5, so the
        // pixel looked at, (4, 5), is its bottom right one. The colours use the document's own
        // palette.
        selection::FloatingSelection floating{
            raster::Bitmap(2, 2, 4, doc->document().picToUse.bitmap().palette()),
            raster::Bitmap(2, 2, 1), 3, 4};
        floating.colour.fill(raster::kWhite);
        doc->selectionController().floatSelection(std::move(floating), "paste");
        way.save();
        settle();
        // Closing is itself one of the ways of saving, and then the window has gone already and
        // doc must not be used. The other two leave it open.
        if (documentCount() > 0)
            doc->parentWidget()->close();
        settle();
        ASSERT_EQ(documentCount(), 0) << way.name;
        // Opened again from disk, so the pixel comes from the file and not from what the editor
        // had in memory.
        const ui::TChildForm* saved = openDocument(home(way.savedAs));
        ASSERT_NE(saved, nullptr) << way.name;
        EXPECT_EQ(saved->document().picToUse.pixel({4, 5}), raster::kWhite) << way.name;
        saved->parentWidget()->close();
        settle();
    }
}

TEST_F(SaveTest, SaveAsForcesTheExtensionAndMovesTheTemporaryFiles) {
    make(1, "arrow.cur");
    // The name is given without an extension, and the document's kind supplies .cur. The caption,
    // the file and the temporary file all have to use the completed name.
    ui.answerSave(home("smile"));
    doc->fileCommands().saveAs();
    EXPECT_EQ(ui.lastQuestion().title, "Save this CURSOR as");
    EXPECT_EQ(ui.lastQuestion().request.filter, "Cursors (cur)|*.cur");
    EXPECT_EQ(doc->document().fileName, home("smile.cur"));
    EXPECT_EQ(doc->windowTitle(), "Cursor : smile.cur");
    EXPECT_TRUE(fs::exists(home("smile.cur")));
    EXPECT_TRUE(fs::exists(home("temp bodysmile.cur.bmp")));
    // The temporary file's name is built from the document's name, so it has to move with it. One
    // left under the old name would belong to no document.
    EXPECT_FALSE(fs::exists(home("temp bodyarrow.cur.bmp")));
    settle();
    QStringList menus;
    for (QAction* action : frame->menuBar()->actions()) menus << action->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "&Image", "&Window", "&Help"}));
}

TEST_F(SaveTest, SaveAsRefusesTheDocumentsOwnPathAndAsksBeforeReplacing) {
    make(0, "own.ico");
    button("BSave")->click();
    ui.clearQuestions();
    ui.answerSave(home("own.ico"));
    // The answers follow the order of the boxes: the save dialog takes the path, Yes agrees to
    // replace the file, and Ok closes the refusal. The question about replacing therefore comes
    // before the check for a file already open.
    ui.answerMessage(Button::Yes);
    ui.answerMessage(Button::Ok);
    doc->fileCommands().saveAs();
    ASSERT_EQ(ui.questions().size(), 3u);
    EXPECT_EQ(ui.questions()[0].title, "Save this ICON as");
    EXPECT_EQ(ui.questions()[1].text,
              home("own.ico") + "\r\nThis file already exists.\r\n\r\nReplace existing file?");
    EXPECT_EQ(ui.questions()[2].kind, MessageKind::Error);
    EXPECT_EQ(ui.questions()[2].text, home("own.ico") + "\r\nFile already open.");

    { std::ofstream(home("other.ico")) << "theirs"; }
    ui.answerSave(home("other.ico"));
    ui.answerMessage(Button::No);
    doc->fileCommands().saveAs();
    // The 6 bytes are the word written above, so No left the other file alone. The document also
    // keeps its old name, as a save that was called off must not rename it.
    EXPECT_EQ(bytesOf(home("other.ico")).size(), 6u);
    EXPECT_EQ(doc->document().fileName, home("own.ico"));
}

TEST_F(SaveTest, AFailedSaveKeepsTheOldFileTheFlagAndTheCaption) {
    make(0, "keep.ico");
    button("BSave")->click();
    const std::vector<char> saved = bytesOf(home("keep.ico"));
    // The picture is altered after the first save, so a write that got through would leave other
    // bytes than those kept for comparison.
    doc->document().picToUse.setPixel({0, 0}, raster::kWhite);
    touch(doc);
    // The failure is aimed at the .saving file, where the new content goes first. The user's file
    // is still whole when the disk fills up.
    files.failWritesTo(".saving", platform::kDiskFull);
    ui.answerMessage(Button::Ok);
    button("BSave")->click();
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, "Disk full");
    EXPECT_TRUE(doc->session().modified());
    EXPECT_EQ(doc->windowTitle(), "Icon : keep.ico *");
    EXPECT_EQ(bytesOf(home("keep.ico")), saved);
}

TEST_F(SaveTest, AReadOnlyFileIsRefusedWithItsMessage) {
    make(0, "ro.ico");
    button("BSave")->click();
    const std::vector<char> saved = bytesOf(home("ro.ico"));
    // Save is disabled while there is nothing to save, and click() does nothing on a disabled
    // button, so the document needs a new change first.
    touch(doc);
    files.makeReadOnly(home("ro.ico"));
    ui.answerMessage(Button::Ok);
    button("BSave")->click();
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, "File access denied");
    EXPECT_TRUE(doc->session().modified());
    EXPECT_EQ(doc->windowTitle(), "Icon : ro.ico *");
    EXPECT_EQ(bytesOf(home("ro.ico")), saved);
    files.makeReadOnly("");
}

// Tells whether two looks at a path met the same file on disk. It gives 0 when stat() fails, and
// it follows symbolic links.
ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Putting a new file in the old one's place would give the name a new inode and leave the twin
// with the old content. The save must therefore write into the existing file, which the inode, the
// twin's bytes and the link count of 2 show together.
TEST_F(SaveTest, AHardLinkedFileIsWrittenOverAndStaysOneFile) {
    make(0, "linked.ico");
    button("BSave")->click();
    fs::create_hard_link(home("linked.ico"), home("twin.ico"));
    const ino_t inode = inodeOf(home("linked.ico"));
    // With the same picture as before, the two names would hold equal bytes even if the link
    // between them had been broken.
    doc->document().picToUse.setPixel({0, 0}, raster::kWhite);
    touch(doc);
    button("BSave")->click();
    EXPECT_TRUE(ui.questions().empty());
    EXPECT_FALSE(doc->session().modified());
    EXPECT_EQ(inodeOf(home("linked.ico")), inode);
    EXPECT_EQ(bytesOf(home("twin.ico")), bytesOf(home("linked.ico")));
    EXPECT_EQ(fs::hard_link_count(home("linked.ico")), 2u);
}

// Written over in place, a save whose old content cannot be put back names the copy kept.
TEST_F(SaveTest, AFailedRestoreNamesTheBackupCopyInItsBox) {
    make(0, "shared.ico");
    button("BSave")->click();
    const std::vector<char> saved = bytesOf(home("shared.ico"));
    touch(doc);
    // Two failures work together: the rename loses the file, and writing to it then fails, so
    // neither the new content nor the old can be put under its name.
    files.makeRenameLoseFile(home("shared.ico"));
    // The leading slash keeps the backup out of it: the path ending in /.shared.ico.backup
    // contains shared.ico but not /shared.ico. The backup can thus be written and compared with
    // the old content below.
    files.failWritesTo("/shared.ico", platform::kDiskFull);
    ui.answerMessage(Button::Ok);
    button("BSave")->click();
    files.failWritesTo("", "");
    files.makeRenameLoseFile("");
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text,
              "Disk full\r\nThe file's earlier content is kept in " + home(".shared.ico.backup"));
    EXPECT_EQ(bytesOf(home(".shared.ico.backup")), saved);
    EXPECT_TRUE(doc->session().modified());
    EXPECT_EQ(doc->windowTitle(), "Icon : shared.ico *");
}

TEST_F(SaveTest, AFailedSaveFromTheCloseQuestionKeepsTheWindowOpen) {
    make(0, "stay.ico");
    files.failWritesTo(".saving", platform::kDiskFull);
    // Yes answers the question whether to save on closing, and Ok closes the error box that the
    // failed save brings up. The close must then be given up, or the unsaved change would go with
    // the window.
    ui.answerMessage(Button::Yes);
    ui.answerMessage(Button::Ok);
    doc->parentWidget()->close();
    settle();
    EXPECT_EQ(documentCount(), 1);
    EXPECT_TRUE(doc->session().modified());
}

// Another program wrote the file after the editor saved it: Save asks before writing over it,
// and No keeps the window, its changes and the other program's file, from the close question
// too.
TEST_F(SaveTest, AFileChangedOnDiskIsWrittenOverOnlyIfTheUserSaysSo) {
    make(0, "x.ico");
    button("BSave")->click();
    touch(doc);
    { std::ofstream(home("x.ico")) << "theirs"; }
    // The first refusal comes through the button. The document must remain changed and Save
    // enabled, so that the user can try again.
    ui.answerMessage(Button::No);
    button("BSave")->click();
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Confirm);
    EXPECT_EQ(ui.lastQuestion().text,
              "x.ico has changed on disk since it was opened. Save over it?");
    EXPECT_TRUE(doc->session().modified());
    EXPECT_TRUE(button("BSave")->isEnabled());

    // Closing asks twice: Yes to save the changes, then No to writing over the other program's
    // file. The second answer has to stop the close as well as the save.
    ui.answerMessage(Button::Yes);
    ui.answerMessage(Button::No);
    doc->parentWidget()->close();
    settle();
    EXPECT_EQ(documentCount(), 1);
    EXPECT_EQ(bytesOf(home("x.ico")), (std::vector<char>{'t', 'h', 'e', 'i', 'r', 's'}));

    ui.answerMessage(Button::Yes);
    button("BSave")->click();
    // The size goes from the other program's 6 bytes back to the 766 of a 32x32 16-colour icon, so
    // the document was written this time.
    EXPECT_EQ(fs::file_size(home("x.ico")), 766u);
    EXPECT_FALSE(doc->session().modified());
    // No answer is left over, so each question came up exactly as often as planned.
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

class OpenTest : public FrameTest {
  protected:
    // Writes a file for a test to open and returns its full path. It starts the frame itself, and
    // it closes the document again, since a file still open would be refused. The pixel at (1, 1)
    // is made white in the picture and black in the mask, which makes it opaque, so that a test
    // can recognise the picture after reading it back.
    std::string saved(int kind, int detail, const std::string& name, int hotX = 0, int hotY = 0) {
        start();
        ui::TChildForm* doc = newDocument(kind, detail, home(name));
        doc->document().hotSpotX = hotX;
        doc->document().hotSpotY = hotY;
        doc->document().picToUse.setPixel({1, 1}, raster::kWhite);
        doc->document().picMask.setPixel({1, 1}, raster::kBlack);
        doc->fileCommands().save();
        doc->parentWidget()->close();
        settle();
        ui.clearQuestions();
        return home(name);
    }
};

TEST_F(OpenTest, OpensASavedCursorWithItsHotSpot) {
    const std::string name = saved(1, 2, "hot.cur", 5, 7);
    ui::TChildForm* doc = openDocument(name);
    ASSERT_NE(doc, nullptr);
    // The questions were cleared when the file was made, so the first one is the open dialog. Its
    // first filter takes all three kinds at once.
    EXPECT_EQ(ui.questions()[0].request.filter,
              "Icon or Cursor files (ico, cur, ani)|*.ico;*.cur;*.ani|Icons (ico)|*.ico|Cursors "
              "(cur)|*.cur|Animated cursors (ani)|*.ani");
    EXPECT_EQ(doc->windowTitle(), "Cursor : hot.cur");
    EXPECT_EQ(doc->document().format.detail, 2);
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot), "Hot spot (5, 7)");
    EXPECT_EQ(doc->document().picToUse.pixel({1, 1}), raster::kWhite);
    EXPECT_FALSE(doc->session().modified());
    EXPECT_TRUE(button("B6")->isEnabled());
}

TEST_F(OpenTest, TheSameFileTwiceIsRefusedByWhateverNameItIsReached) {
    const std::string name = saved(0, 0, "twice.ico");
    openDocument(name);
    fs::create_hard_link(name, home("linked.ico"));
    fs::create_symlink(name, home("pointer.ico"));
    // Seen from inside the home folder, this path goes up one level, comes back by the folder's
    // own name and passes through a dot, so it is another spelling of the same file.
    const std::string relative = "../" + homePath().filename().string() + "/./twice.ico";
    // A comparison of cleaned-up paths would catch the first of these at best. The symbolic link
    // has to be followed, and the hard link can be recognised only by the identity of the file.
    // The box shows the name the user gave, not the one the document is open under.
    for (const std::string& other : {relative, home("linked.ico"), home("pointer.ico")}) {
        ui.answerOpen(other);
        ui.answerMessage(Button::Ok);
        frame->commands().action(ui::CommandId::Open)->trigger();
        settle();
        EXPECT_EQ(documentCount(), 1) << other;
        EXPECT_EQ(ui.lastQuestion().text, other + "\r\nFile already open.");
    }
    // Letter case tells two files apart here.
    fs::copy_file(name, home("TWICE.ICO"));
    openDocument(home("TWICE.ICO"));
    EXPECT_EQ(documentCount(), 2);
}

// Each document keeps what its name reached, so however many are open, only the new name is
// looked at.
TEST_F(OpenTest, AlreadyOpenIsAnsweredWithOneLookAtTheNewFileOnly) {
    const std::string name = saved(0, 0, "a.ico");
    for (const char* other : {"b.ico", "c.ico", "d.ico"}) fs::copy_file(name, home(other));
    for (const char* open : {"a.ico", "b.ico", "c.ico", "d.ico"}) openDocument(home(open));
    ASSERT_EQ(documentCount(), 4);
    fs::copy_file(name, home("e.ico"));
    // One name that is not open and one that is. With four documents open, both answers must cost
    // a single look, which rules out looking at every open file again.
    for (const char* asked : {"e.ico", "b.ico"}) {
        const int looks = files.looks();
        EXPECT_EQ(frame->documents().isFileOpen(home(asked)), std::string(asked) == "b.ico");
        EXPECT_EQ(files.looks() - looks, 1) << asked;
    }
}

TEST_F(OpenTest, AnAnimatedCursorIsRefusedAndItsWindowCloses) {
    start();
    // The refusal is an information box and not an error, and the window made for the document
    // must not stay behind.
    openDocument(home("walk.ani"), {Button::Ok});
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Information);
    EXPECT_EQ(ui.lastQuestion().text, "Function not available in this version");
    EXPECT_EQ(documentCount(), 0);
}

// One way in which opening can fail: the file asked for, what is broken beforehand and the text
// the user must see.
struct FailedOpenCase {
    const char* name;
    const char* file;
    bool removeTemplate;
    int failingOperation;  // 0: none
    const char* shown;
};
void PrintTo(const FailedOpenCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedOpenTest : public OpenTest, public ::testing::WithParamInterface<FailedOpenCase> {};

TEST_P(FailedOpenTest, ClosesTheWindowAfterItsBoxAndKeepsTheOtherDocuments) {
    const FailedOpenCase& c = GetParam();
    saved(0, 0, "f.ico");
    // A second document with an unsaved change is open throughout, to show that the failed open
    // closes its own window and no other.
    ui::TChildForm* other = newDocument(0, 0, home("other.ico"));
    touch(other);
    // The template goes only after both documents have been made, so that its absence affects the
    // open alone.
    if (c.removeTemplate)
        fs::remove(home("fileform.dat"));
    ui.answerOpen(home(c.file));
    ui.answerMessage(Button::Ok);
    // Set last, after the preparation has done its own file work, so that the operation that fails
    // belongs to the open.
    files.failOperation(c.failingOperation, platform::kFileAccessDenied);
    frame->commands().action(ui::CommandId::Open)->trigger();
    settle();
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, c.shown);
    ASSERT_EQ(documentCount(), 1);
    EXPECT_EQ(active(), other);
    EXPECT_TRUE(other->session().modified());
    // The failed open must also clear away its temporary picture, which is named after the file it
    // was reading.
    EXPECT_FALSE(fs::exists(home("temp bodyf.ico.bmp")));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedOpenTest,
    ::testing::Values(FailedOpenCase{"Missing", "gone.ico", false, 0, "File not found"},
                      FailedOpenCase{"Unreadable", "f.ico", false, 1, "File access denied"},
                      FailedOpenCase{
                          "NoTemplate", "f.ico", true, 0,
                          "Cannot locate file \"fileform.dat\". Information reading error."}),
    [](const auto& param) { return std::string(param.param.name); });

// A window being made shows only once its document is there: the box refusing a file stands
// over no empty window.
TEST_F(OpenTest, TheBoxesOfAnOpenShowOverNoWindowInTheMaking) {
    KELVO_REQUIRE_REAL_WORLD_FILES();
    start();
    // Run while the box is up, because a window wrongly shown at that moment would be gone again
    // by the time the command returns.
    const auto noWindowShows = [&] {
        for (ui::TChildForm* window : frame->documents().all())
            EXPECT_FALSE(window->parentWidget()->isVisible())
                << window->windowTitle().toStdString();
    };
    std::ofstream(home("notes.ico")) << "not an icon";
    fs::copy_file(std::string(KELVO_FIXTURES_DIR) + "/winfile.ico", home("winfile.ico"));
    for (const char* name : {"notes.ico", "winfile.ico"}) {
        SCOPED_TRACE(name);
        ui.answerOpen(home(name));
        // Only the file that is not an icon brings up a box. An answer queued for the other would
        // be left waiting.
        if (std::string(name) == "notes.ico")
            ui.answerMessage(Button::Ok, noWindowShows);
        frame->commands().action(ui::CommandId::Open)->trigger();
        settle();
    }
    ASSERT_EQ(documentCount(), 1);
    EXPECT_TRUE(active()->parentWidget()->isVisible());
    EXPECT_EQ(active()->windowTitle(), "Icon : winfile.ico");
}

// Opening a pipe for reading waits until someone opens it for writing, and reading /dev/zero never
// reaches an end, so either would hang the editor if it were treated as a file. The link gives the
// device a name with an icon's extension.
TEST_F(OpenTest, APipeOrADeviceIsRefusedByNameWithoutWaiting) {
    start();
    ASSERT_EQ(::mkfifo(home("x.ico").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", home("zero.ico"));
    for (const char* name : {"x.ico", "zero.ico"}) {
        PipeRelease release(home("x.ico"));
        openDocument(home(name), {Button::Ok});
        settle();
        EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
        EXPECT_EQ(ui.lastQuestion().text, platform::notAFileText(home(name)));
        EXPECT_EQ(documentCount(), 0);
    }
}

TEST_F(OpenTest, AWindowWithoutItsDocumentOffersNoDocumentCommand) {
    start();
    // Makes the window without loading or creating a document for it, the state in which the
    // commands have nothing to act on.
    ui::TChildForm* empty = frame->documents().create();
    ASSERT_EQ(empty, active());
    for (QAction* action : frame->menus().documentFileMenu()->actions()) {
        const QString caption = action->text();
        if (caption == "Save &As..." || caption == "&Import" || caption == "&Export") {
            EXPECT_FALSE(action->isEnabled()) << caption.toStdString();
        }
    }
    EXPECT_FALSE(frame->commands().action(ui::CommandId::Save)->isEnabled());
}

TEST_F(OpenTest, AnUnexpectedFailureInACommandIsShownAndEndsNothing) {
    start();
    ui::TChildForm* kept = newDocument(0, 0, home("kept.ico"));
    touch(kept);
    // A window with no document, as a failed open once left, saved as another name.
    ui::TChildForm* empty = frame->documents().create();
    ui.answerSave(home("empty.ico"));
    ui.answerMessage(Button::Ok);
    // Called directly, because the menu keeps Save As disabled for a window without a document.
    // The failure must end in a box, with the other document still open and changed and no file
    // written.
    empty->fileCommands().saveAs();
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    // rfind with position 0 can match only at the start, so this tests the beginning of the text.
    // What follows is the error's own wording, which is left open.
    EXPECT_EQ(ui.lastQuestion().text.rfind("The command stopped on an unexpected error: ", 0), 0u)
        << ui.lastQuestion().text;
    EXPECT_EQ(documentCount(), 2);
    EXPECT_TRUE(kept->session().modified());
    EXPECT_FALSE(fs::exists(home("empty.ico")));
}

TEST_F(OpenTest, AnUnsupportedFileIsRefusedByNameAndItsWindowCloses) {
    KELVO_REQUIRE_REAL_WORLD_FILES();
    start();
    openDocument(std::string(KELVO_FIXTURES_DIR) + "/split.cur", {Button::Ok});
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    // Only the file's name is required in the text, so the reason given may be worded differently.
    EXPECT_NE(ui.lastQuestion().text.find("split.cur"), std::string::npos);
    EXPECT_EQ(documentCount(), 0);
}

TEST_F(OpenTest, AFileOfSeveralImagesOpensWithEveryImageAndNoQuestion) {
    KELVO_REQUIRE_REAL_WORLD_FILES();
    start();
    ui::TChildForm* doc = openDocument(std::string(KELVO_FIXTURES_DIR) + "/wfdir.ico");
    // The open dialog is still the last question, so no box came after it to ask which image to
    // take.
    EXPECT_EQ(ui.lastQuestion().type, platform::Question::Type::OpenFile);
    ASSERT_EQ(documentCount(), 1);
    EXPECT_FALSE(doc->document().loading);
    EXPECT_EQ(doc->document().format.detail, 0);
    EXPECT_EQ(doc->document().images.size(), 2u);
}

using CommandLineTest = OpenTest;

TEST_F(CommandLineTest, OpensEachExistingFileOnceInOrder) {
    const std::string first = saved(0, 0, "one.ico");
    // The frame that wrote the file has to go first, so that the next start() begins with no
    // document open and gets the names as its command line.
    frame.reset();
    fs::copy_file(first, home("two.ico"));
    fs::create_directory(home("folder.ico"));
    ui.answerMessage(Button::Ok);
    // Five names give two documents and one box. The name that does not exist and the folder are
    // passed over without a word, and the second one.ico is refused as already open. A bare name
    // is looked for in the home folder, while a full path is taken as it is.
    start({"one.ico", "missing.ico", "folder.ico", home("two.ico"), "one.ico"});
    ASSERT_EQ(documentCount(), 2);
    EXPECT_EQ(frame->documents().all()[0]->document().fileName, home("one.ico"));
    EXPECT_EQ(frame->documents().all()[1]->document().fileName, home("two.ico"));
    EXPECT_EQ(ui.lastQuestion().text, home("one.ico") + "\r\nFile already open.");
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

// Files from the command line: every window shows and takes clicks, and the last one opened is
// the active one, for the editor and for the area alike, also when a refused file comes
// between or last.
TEST_F(CommandLineTest, TheLastFileOpenedIsActiveAndEveryWindowShows) {
    const std::string first = saved(0, 0, "one.ico");
    frame.reset();
    fs::copy_file(first, home("two.ico"));
    std::ofstream(home("bad.ico")) << "not an icon";
    const std::vector<std::vector<std::string>> lines = {{"one.ico", "two.ico"},
                                                         {"one.ico", "bad.ico", "two.ico"},
                                                         {"one.ico", "two.ico", "bad.ico"}};
    for (const std::vector<std::string>& line : lines) {
        // The second and the last name together tell the three lines apart, for example "bad.ico
        // two.ico" for the second line.
        SCOPED_TRACE(line[1] + " " + line.back());
        frame.reset();
        // Only the lines of three names contain the bad file, and it brings up one box each time.
        if (line.size() > 2)
            ui.answerMessage(Button::Ok);
        start(line);
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        ASSERT_EQ(documentCount(), 2);
        const std::vector<ui::TChildForm*>& windows = frame->documents().all();
        // The refused file's window is closed again, so in all three lines index 1 is two.ico,
        // even where bad.ico came last.
        EXPECT_EQ(active(), windows[1]);
        // The editor's idea of the active document and the area's active window are asked
        // separately, since a window closing in between could leave them apart.
        EXPECT_EQ(frame->findChild<QMdiArea*>("ClientArea")->activeSubWindow(),
                  windows[1]->parentWidget());
        for (const ui::TChildForm* window : windows) {
            EXPECT_TRUE(window->parentWidget()->isVisible());
            EXPECT_TRUE(window->parentWidget()->isEnabled());
        }
    }
}

// File names are bytes: one that is not UTF-8 opens, and its caption shows what Qt makes
// of it.
TEST_F(CommandLineTest, ANameThatIsNotUtf8OpensByItsBytes) {
    const std::string first = saved(0, 0, "one.ico");
    frame.reset();
    // The bytes ff and fe occur nowhere in valid UTF-8, so a name that went through a QString on
    // its way would come back changed and the file would not be found.
    fs::rename(first, home("\xff\xfe.ico"));
    start({"\xff\xfe.ico"});
    ASSERT_EQ(documentCount(), 1);
    // The document keeps the exact bytes for later saves. Only the caption goes through Qt's
    // decoding, which puts replacement characters for them.
    EXPECT_EQ(frame->documents().all()[0]->document().fileName, home("\xff\xfe.ico"));
    EXPECT_EQ(frame->documents().all()[0]->windowTitle(), QString::fromUtf8("Icon : \xff\xfe.ico"));
    EXPECT_TRUE(ui.questions().empty());
}

}  // namespace
}  // namespace kelvo::testing
