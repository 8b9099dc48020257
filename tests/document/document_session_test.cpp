/*
 * Runs document sessions without a window through closing, saving, opening and recovery after a
 * save that stopped part way. The shared fixture supplies a folder of its own, a file system that
 * can be told to fail and a scripted user interface. A test queues answers and arms faults first,
 * then calls the session or FileTargets, and last checks the recorded questions, the files on disk
 * and the recent names. Sessions built in one test share these services, so questions and recent
 * names carry over between them until cleared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "document/document_io.h"
#include "document/document_session.h"
#include "document/file_names.h"
#include "faulty_file_system.h"
#include "in_child_process.h"
#include "memory_settings.h"
#include "platform/file_error.h"
#include "scripted_user_interface.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

using platform::Button;
using platform::MessageKind;
using test_support::TempHome;

using platform::MemorySettings;

// Stands in for the open windows: a file counts as open when its exact name was put in the set,
// whether or not it exists on disk.
class NamedOpenDocuments final : public OpenDocuments {
  public:
    bool isFileOpen(const std::string& fileName) const override {
        return names.count(fileName) > 0;
    }
    std::set<std::string> names;
};

// A session with no window around it, in a fresh start-up folder.
class DocumentSessionTest : public ::testing::Test {
  protected:
    // Replaces the session held by the fixture. The earlier one is destroyed by emplace, so a
    // reference from a previous call must not be used afterwards; files already saved stay in the
    // folder.
    DocumentSession& newSession(const std::string& name = "pic.ico") {
        session_.emplace(DocumentServices{ui, files, temps, targets, recent});
        EXPECT_TRUE(session_->createNew(Kind::Icon, 0, home.file(name)));
        return *session_;
    }
    std::vector<std::string> questionTexts() const {
        std::vector<std::string> texts;
        for (const platform::Question& q : ui.questions()) texts.push_back(q.text);
        return texts;
    }

    // The order of these members matters: the later ones are built from the earlier ones, and
    // session_ comes last so that it is destroyed before the services it was given.
    TempHome home;
    platform::PosixFileSystem disk;
    // Passes work on to disk and adds the faults a test arms. Code that must not meet those faults
    // is given disk itself.
    platform::FaultyFileSystem files{disk};
    platform::ScriptedUserInterface ui;
    TempNamePool temps{home.path()};
    NamedOpenDocuments open;
    FileTargets targets{ui, files, open};
    MemorySettings settings;
    RecentFiles recent{settings};
    std::optional<DocumentSession> session_;
};

// One answer to the closing question and its effect. Yes leaves the document modified because
// askToClose only reports SaveFirst and does not save; No drops the change, so the document counts
// as unmodified afterwards.
struct CloseCase {
    const char* name;
    bool modified;
    Button answer;  // None: no question is expected
    CloseChoice choice;
    bool modifiedAfter;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class CloseQuestion : public DocumentSessionTest,
                      public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, AsksOnlyAboutChangesAndLetsThemGoOnlyOnNo) {
    const CloseCase& c = GetParam();
    DocumentSession& session = newSession("close me.ico");
    if (c.modified)
        session.steps().markChanged();
    // The answer has to be queued before askToClose, which puts the question and reads the answer
    // within the one call.
    if (c.answer != Button::None)
        ui.answerMessage(c.answer);
    EXPECT_EQ(session.askToClose(), c.choice);
    EXPECT_EQ(session.modified(), c.modifiedAfter);
    // Without a question there is no last question to look at, so the unmodified case ends here.
    if (c.answer == Button::None) {
        EXPECT_TRUE(ui.questions().empty());
        return;
    }
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Confirm);
    EXPECT_EQ(ui.lastQuestion().text, "Do you want to save change of \"close me.ico\"?");
    EXPECT_EQ(ui.lastQuestion().buttons, Button::Yes | Button::No | Button::Cancel);
}

const CloseCase kCloseCases[] = {
    {"Unmodified", false, Button::None, CloseChoice::Close, false},
    {"Yes", true, Button::Yes, CloseChoice::SaveFirst, true},
    {"No", true, Button::No, CloseChoice::Close, false},
    {"Cancel", true, Button::Cancel, CloseChoice::Stay, true},
};

INSTANTIATE_TEST_SUITE_P(DocumentSession, CloseQuestion, ::testing::ValuesIn(kCloseCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The document closes unless the user stays or the save chosen first fails; only Yes saves.
TEST_F(DocumentSessionTest, MayCloseSavesFirstOnlyOnYesAndStaysWhenThatSaveFails) {
    // saveWorks is what the save callback returns, and saves is how often mayClose must call it. A
    // failed save after Yes gives one call and no closing; No and Cancel give no call at all.
    struct Case {
        Button answer;
        bool saveWorks;
        bool mayClose;
        int saves;
    };
    const Case cases[] = {{Button::Yes, true, true, 1},
                          {Button::Yes, false, false, 1},
                          {Button::No, true, true, 0},
                          {Button::Cancel, true, false, 0}};
    for (const Case& c : cases) {
        // A new session for each case keeps the change flag left by one answer from reaching the
        // next.
        DocumentSession& session = newSession();
        session.steps().markChanged();
        ui.answerMessage(c.answer);
        int saves = 0;
        EXPECT_EQ(session.mayClose([&] {
            ++saves;
            return c.saveWorks;
        }),
                  c.mayClose)
            << int(c.answer) << c.saveWorks;
        EXPECT_EQ(saves, c.saves) << int(c.answer);
    }
}

TEST_F(DocumentSessionTest, OnlyASaveThatWorkedClearsTheChangeAndIsRemembered) {
    DocumentSession& session = newSession();
    session.steps().markChanged();
    // The save writes its new content to a copy with this ending first, so failing that write
    // stops the save before the document's own file is replaced.
    files.failWritesTo(".saving", platform::kDiskFull);
    // This answers the error message in which save reports the full disk.
    ui.answerMessage(Button::Ok);
    EXPECT_FALSE(session.save(home.file("full.ico")));
    EXPECT_EQ(ui.lastQuestion().text, "Disk full");
    // After the failure the caption still shows the old name with its change mark, and the recent
    // list stays empty: neither may take the new name before the file is written.
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(session.caption(), "Icon : pic.ico *");
    EXPECT_TRUE(recent.names().empty());

    files.failWritesTo(".saving", "");
    // The same session is saved under another name without a new edit, which shows that the failed
    // attempt left the document fit to be saved. Only now do the caption and the recent list
    // change.
    EXPECT_TRUE(session.save(home.file("room.ico")));
    EXPECT_FALSE(session.modified());
    EXPECT_EQ(session.caption(), "Icon : room.ico");
    EXPECT_EQ(recent.names(), std::vector<std::string>{home.file("room.ico")});
}

TEST_F(DocumentSessionTest, AFileThatCannotBeOpenedIsShownAndNotRemembered) {
    newSession("kept.ico").save(home.file("kept.ico"));
    // The save just made put kept.ico in the list; without clearing it, the check for an empty
    // list below would fail whatever open does.
    recent.clear();
    DocumentSession other(DocumentServices{ui, files, temps, targets, recent});
    ui.answerMessage(Button::Ok);
    // The result of open tests false when no document was opened and otherwise compares with an
    // OpenOutcome, so the two sessions here are checked in different ways.
    EXPECT_FALSE(other.open(home.file("missing.ico")));
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_TRUE(recent.names().empty());

    DocumentSession again(DocumentServices{ui, files, temps, targets, recent});
    EXPECT_EQ(again.open(home.file("kept.ico")), OpenOutcome::Opened);
    EXPECT_EQ(recent.names(), std::vector<std::string>{home.file("kept.ico")});
}

// A save that stopped between writing over the file and removing its backup copy leaves
// the copy beside the file, also behind a link to it.
TEST_F(DocumentSessionTest, OpeningAFileWithABackupLeftBesideItNamesTheBackup) {
    newSession("art.ico").save(home.file("art.ico"));
    std::filesystem::create_symlink(home.file("art.ico"), home.file("link.ico"));
    // Opens the file once with no backup beside it, to show that the warning further down comes
    // from the backup and not from the file.
    DocumentSession quiet(DocumentServices{ui, files, temps, targets, recent});
    ASSERT_EQ(quiet.open(home.file("art.ico")), OpenOutcome::Opened);
    EXPECT_TRUE(ui.questions().empty());

    { std::ofstream(home.file(".art.ico.backup")) << "earlier"; }
    // Both names lead to the same backup, which is named after the real file, while the warning
    // uses the name that was opened. The second round also shows that warning about a backup does
    // not remove it.
    for (const char* name : {"art.ico", "link.ico"}) {
        DocumentSession session(DocumentServices{ui, files, temps, targets, recent});
        ui.answerMessage(Button::Ok);
        ASSERT_EQ(session.open(home.file(name)), OpenOutcome::Opened) << name;
        EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Warning);
        EXPECT_EQ(ui.lastQuestion().text,
                  "A save of " + std::string(name) +
                      " did not finish, so the file may not hold the image last saved.\r\n"
                      "Its earlier content is kept in " +
                      home.file(".art.ico.backup") + ".");
    }
}

// What another program may do to a document's file while it is open.
struct OutsideChange {
    const char* name;
    std::function<void(const std::string&)> make;
    bool asked;
};

void PrintTo(const OutsideChange& c, std::ostream* out) {
    *out << c.name;
}

// Moves the time on by two seconds from its present value, so that it differs even where the
// writes before it fall within one tick of the file system's clock.
void stampLater(const std::string& file) {
    std::filesystem::last_write_time(
        file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
}

// Each case leaves a different trace: other content and size, a later time at the same size, or
// another file under the same name. The last two cases ask nothing, since a removed file leaves
// nothing to save over and a new mode leaves the content as it was.
const OutsideChange kOutsideChanges[] = {
    {"NewContent",
     [](const std::string& f) {
         test_support::writeBytes(f, {1, 2, 3});
     },
     true},
    {"SameSizeLater",
     [](const std::string& f) {
         std::vector<std::uint8_t> bytes = test_support::readBytes(f);
         // Flipping all bits of one byte is sure to change the content while its length stays the
         // same, so the size alone cannot give the change away.
         bytes[100] ^= 0xFF;
         test_support::writeBytes(f, bytes);
         stampLater(f);
     },
     true},
    {"AnotherFileInItsPlace",
     [](const std::string& f) {
         // The copy has the same bytes and is given the same time before it takes the name. What
         // remains different is that it is another file, and that alone must bring the question.
         std::filesystem::copy_file(f, f + ".new");
         std::filesystem::last_write_time(f + ".new", std::filesystem::last_write_time(f));
         std::filesystem::rename(f + ".new", f);
     },
     true},
    {"Removed", [](const std::string& f) { std::filesystem::remove(f); }, false},
    {"OnlyItsModeChanged",
     [](const std::string& f) { std::filesystem::permissions(f, std::filesystem::perms(0600)); },
     false},
};

class SaveOverAChangedFile : public DocumentSessionTest,
                             public ::testing::WithParamInterface<OutsideChange> {};

// A save over the document's own file, changed by another program since the document was
// opened or last saved, asks first; No saves nothing, and the document keeps its changes.
TEST_P(SaveOverAChangedFile, AsksFirstAndNoSavesNothing) {
    const OutsideChange& c = GetParam();
    newSession("x.ico").save(home.file("x.ico"));
    // The first round compares with the file as opened, the second with the file as last saved by
    // the same session. Each round ends with a good save, so the next one finds a whole icon to
    // open.
    for (const bool opened : {true, false}) {
        SCOPED_TRACE(opened ? "since it was opened" : "since it was saved");
        DocumentSession session(DocumentServices{ui, files, temps, targets, recent});
        const std::string file = home.file("x.ico");
        ASSERT_EQ(session.open(file), OpenOutcome::Opened);
        if (!opened) {
            ASSERT_TRUE(session.save(file));
        }
        ASSERT_TRUE(ui.questions().empty());
        // The pixel is set straight on the bitmap, outside any recorded edit, so the change is
        // marked by hand on the next line.
        session.document().picToUse.bitmap().setIndex(2, 2, 9);
        session.steps().markChanged();
        c.make(file);
        const bool there = std::filesystem::exists(file);
        // Keeps the other program's bytes, to prove after No that the file was not touched. For a
        // removed file the list is empty, but that case never gets to the comparison.
        const std::vector<std::uint8_t> theirs =
            there ? test_support::readBytes(file) : std::vector<std::uint8_t>{};
        if (c.asked) {
            ui.answerMessage(Button::No);
            EXPECT_FALSE(session.save(file));
            EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Confirm);
            EXPECT_EQ(ui.lastQuestion().text,
                      "x.ico has changed on disk since it was opened. Save over it?");
            EXPECT_EQ(ui.lastQuestion().buttons, Button::Yes | Button::No);
            EXPECT_EQ(test_support::readBytes(file), theirs);
            EXPECT_TRUE(session.modified());
            // Queued for the save just below, which must ask again because No settled nothing.
            // That makes two questions in the asked cases and none in the others.
            ui.answerMessage(Button::Yes);
        }
        EXPECT_TRUE(session.save(file));
        EXPECT_EQ(ui.questions().size(), c.asked ? 2u : 0u);
        EXPECT_FALSE(session.modified());
        // The full length shows that the icon was written whole, also where the other program had
        // left three bytes or no file.
        EXPECT_EQ(test_support::readBytes(file).size(), 766u);
        // Once saved, the file is the document's again.
        session.steps().markChanged();
        EXPECT_TRUE(session.save(file));
        EXPECT_EQ(ui.questions().size(), c.asked ? 2u : 0u);
        session.removeFiles();
        // The next round expects an empty list before its save and counts from zero.
        ui.clearQuestions();
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentSession, SaveOverAChangedFile,
                         ::testing::ValuesIn(kOutsideChanges),
                         [](const auto& p) { return std::string(p.param.name); });

// What a backup copy left beside the file holds, and whether opening the file names it; one
// that is of no use goes without a word.
TEST_F(DocumentSessionTest, OpeningRemovesABackupCopyOfNoUseAndNamesOneThatMayBe) {
    newSession("art.ico").save(home.file("art.ico"));
    DocumentSession& other = newSession("other.ico");
    // One pixel makes other.ico differ from art.ico while it remains a whole icon, as the fourth
    // case needs.
    other.document().picToUse.bitmap().setIndex(1, 1, 5);
    other.save(home.file("other.ico"));
    const std::vector<std::uint8_t> file = test_support::readBytes(home.file("art.ico"));
    // The first 100 bytes of a good icon, as a write that broke off would leave them. They serve
    // both as a backup and as the staged copy.
    const std::vector<std::uint8_t> cut(file.begin(), file.begin() + 100);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> kept;
        bool named;
    };
    // Silence is right only when nothing could be lost: the backup is empty, repeats the file, or
    // is an incomplete icon. Another whole icon may be the earlier picture, and bytes that are no
    // icon may belong to someone, so both are named and kept.
    const Case cases[] = {
        {"nothing", {}, false},
        {"what the file holds", file, false},
        {"an icon cut short", cut, false},
        {"another whole icon", test_support::readBytes(home.file("other.ico")), true},
        {"bytes of another kind", {'t', 'e', 'x', 't'}, true},
    };
    const std::string backup = home.file(".art.ico.backup");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::writeBytes(backup, c.kept);
        // A staged copy lies there in every case and must be gone after opening, whatever becomes
        // of the backup.
        test_support::writeBytes(home.file(".art.ico.saving"), cut);
        ui.clearQuestions();
        if (c.named)
            ui.answerMessage(Button::Ok);
        DocumentSession session(DocumentServices{ui, files, temps, targets, recent});
        ASSERT_EQ(session.open(home.file("art.ico")), OpenOutcome::Opened);
        EXPECT_EQ(ui.questions().size(), c.named ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists(backup), c.named);
        EXPECT_FALSE(std::filesystem::exists(home.file(".art.ico.saving")));
        session.removeFiles();
    }
}

// A save killed at any step, writing the file over in place or replacing it, leaves nothing
// beside it that misleads the next open: staged copies go without a word, and so does a
// backup copy that holds what the file holds or nothing at all; only one that holds the
// file's earlier content while the file holds something else is named, in a warning.
class KilledSave : public DocumentSessionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KilledSave, LeavesNothingThatMisleadsTheNextOpen) {
    const bool inPlace = GetParam();
    DocumentSession& first = newSession("a.ico");
    const std::string file = first.document().fileName;
    ASSERT_TRUE(first.save(file));
    const std::vector<std::uint8_t> before = test_support::readBytes(file);
    first.document().picToUse.bitmap().setIndex(3, 3, 7);
    const std::string backup = home.file(".a.ico.backup");
    bool killed = true;
    // Kills the save at its first operation, then at its second, and so on until one run gets
    // through without being killed. Every step is covered without a fixed count, and the run that
    // completes is checked like the others.
    for (int n = 1; killed; ++n) {
        SCOPED_TRACE("killed at operation " + std::to_string(n));
        // An earlier round may already have written the new picture, so the old content is put
        // back to give each round the same start.
        test_support::writeBytes(file, before);
        if (inPlace)
            files.makeRenameLoseFile(file);
        files.killAt(n);
        killed = false;
        try {
            // Called directly rather than through the session, so that the kill arrives here as a
            // FileError and not as a message to the user.
            saveDocument(first.document(), files, temps, file);
        } catch (const platform::FileError&) {
            killed = true;
        }
        // Ends the fault before the checks, since the next session opens the file through the same
        // file system.
        files.killAt(0);

        // A backup copy that has its name is whole.
        const bool backedUp = std::filesystem::exists(backup);
        if (backedUp) {
            EXPECT_EQ(test_support::readBytes(backup), before);
        }
        // The backup alone is no reason to warn. If the save died after making it but before
        // touching the file, both hold the old bytes and the backup must go silently; once the
        // file differs, the backup is the only copy of the old picture.
        const bool warned = backedUp && test_support::readBytes(file) != before;
        if (warned)
            ui.answerMessage(Button::Ok);
        DocumentSession next(DocumentServices{ui, files, temps, targets, recent});
        ASSERT_EQ(next.open(file), OpenOutcome::Opened);
        EXPECT_EQ(std::filesystem::exists(backup), warned);
        if (warned) {
            EXPECT_TRUE(ui.lastQuestion().text.ends_with("kept in " + backup + "."));
        }
        for (const auto& entry : std::filesystem::directory_iterator(home.path()))
            EXPECT_NE(entry.path().extension(), ".saving") << entry.path();
        next.removeFiles();
        // A backup that was warned about is still there and would mislead the next round. Where
        // there is none, remove does nothing.
        std::filesystem::remove(backup);
        ui.clearQuestions();
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentSession, KilledSave, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "InPlace" : "ByRename"; });

// What a save has beside the file at one of its moments.
struct SaveMoment {
    const char* name;
    bool inPlace;
    platform::FaultyFileSystem::Operation kind;
    const char* suffix;   // of the path the save is about to work on
    const char* written;  // the save's own file beside the file then
};

void PrintTo(const SaveMoment& m, std::ostream* out) {
    *out << m.name;
}

// A second editor, a process of its own, that opens the file while the first saves it takes
// nothing that save is writing for a leftover, so the save ends as it would alone.
class SecondEditor : public DocumentSessionTest,
                     public ::testing::WithParamInterface<SaveMoment> {};

TEST_P(SecondEditor, OpeningTheFileWhileAnotherSavesItLeavesWhatThatSaveWrites) {
    const SaveMoment& moment = GetParam();
    DocumentSession& first = newSession("a.ico");
    const std::string file = first.document().fileName;
    ASSERT_TRUE(first.save(file));
    first.document().picToUse.bitmap().setIndex(3, 3, 7);
    first.steps().markChanged();
    if (moment.inPlace)
        files.makeRenameLoseFile(file);
    // Stays empty if the save never reaches the chosen moment, so the comparison below also proves
    // that the second editor ran.
    std::string seen;
    files.actAt(moment.kind, moment.suffix, [&] {
        const auto openAsSecondEditor = [&] {
            platform::ScriptedUserInterface ownUi;
            // The second session works on disk, past the armed action, and has a user interface of
            // its own, so the questions it puts are reported in the returned text and not mixed
            // with those of the first editor.
            DocumentSession second(DocumentServices{ownUi, disk, temps, targets, recent});
            const bool opened = second.open(file) == OpenOutcome::Opened;
            second.removeFiles();
            // The child's findings come back as one text: plain "opened" means that it opened the
            // file, asked nothing and left the save's own file in place. Anything else is added
            // and shows up in the failed comparison.
            return std::string(opened ? "opened" : "not opened") +
                   (ownUi.questions().empty() ? "" : ", asked " + ownUi.lastQuestion().text) +
                   (std::filesystem::exists(home.file(moment.written))
                        ? ""
                        : ", " + std::string(moment.written) + " gone");
        };
        seen = testing::inChildProcess([] { return true; }, openAsSecondEditor, "not started");
    });
    EXPECT_TRUE(first.save(file));
    EXPECT_EQ(seen, "opened");
    EXPECT_TRUE(ui.questions().empty()) << ui.lastQuestion().text;

    DocumentSession reopened(DocumentServices{ui, files, temps, targets, recent});
    ASSERT_EQ(reopened.open(file), OpenOutcome::Opened);
    // The pixel set before the save is read back from disk, which shows that the interrupted save
    // put the new picture in the file.
    EXPECT_EQ(reopened.document().picToUse.bitmap().index(3, 3), 7);
    reopened.removeFiles();
    for (const auto& entry : std::filesystem::directory_iterator(home.path()))
        EXPECT_TRUE(entry.path().extension() != ".saving" && entry.path().extension() != ".backup")
            << entry.path();
}

using Operation = platform::FaultyFileSystem::Operation;
// The leading slash makes a suffix match a whole file name, so "/a.ico" does not match ".a.ico".
// The in-place save stages its backup under the .saving name first; by the time it writes over the
// file, the backup has its final name and is what must survive.
const SaveMoment kSaveMoments[] = {
    {"CopyFlushed", false, Operation::Flush, "/.a.ico.saving", ".a.ico.saving"},
    {"CopyAboutToTakeTheFilesName", false, Operation::Rename, "/.a.ico.saving", ".a.ico.saving"},
    {"BackupAboutToTakeItsName", true, Operation::Rename, "/.a.ico.saving", ".a.ico.saving"},
    {"FileWrittenOverInPlace", true, Operation::Write, "/a.ico", ".a.ico.backup"},
};

INSTANTIATE_TEST_SUITE_P(DocumentSession, SecondEditor, ::testing::ValuesIn(kSaveMoments),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DocumentSessionTest, RemovingTheTemporaryFilesReportsAFailureAndKeepsTheRestForLater) {
    DocumentSession& session = newSession();
    // Copied before the removal, so the check at the end does not depend on what removeFiles
    // leaves in the document.
    const TempNames names = session.document().temp;
    // Only the first file operation fails. The second call must then remove what is left,
    // including the file that failed, or one of the three names would still exist.
    files.failOperation(1, platform::kFileAccessDenied);
    ui.answerMessage(Button::Ok);
    EXPECT_FALSE(session.removeFiles());
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_TRUE(session.removeFiles());
    for (const std::string& name : {names.body, names.mask, names.palette})
        EXPECT_FALSE(test_support::fileExists(name)) << name;
}

// One run of the save dialog. questions counts the dialog itself too: a cancelled dialog gives 1,
// and replacing a file that a window holds gives 3, for the dialog, the replace question and the
// message that it is open.
struct TargetCase {
    const char* name;
    std::optional<std::string> typed;  // the save dialog's answer
    bool exists;                       // whether the typed file is on disk
    Button replace;                    // the answer to "Replace existing file?", if asked
    bool open;                         // whether a window holds it
    bool accepted;
    int questions;
};

void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

class FileToWrite : public DocumentSessionTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(FileToWrite, FollowsTheReplaceAndAlreadyOpenRule) {
    const TargetCase& c = GetParam();
    const std::string name = home.file("target.ico");
    if (c.exists)
        test_support::writeBytes(name, {1, 2, 3});
    if (c.open)
        open.names.insert(name);
    // A typed name is placed in the test's folder, while an empty optional plays the user
    // cancelling the dialog.
    ui.answerSave(c.typed ? std::optional(home.file(*c.typed)) : std::nullopt);
    if (c.replace != Button::None)
        ui.answerMessage(c.replace);
    // Refusing to replace ends the matter, so the message about an open file appears, and needs
    // its answer, only when replacing was not refused.
    if (c.open && c.replace != Button::No)
        ui.answerMessage(Button::Ok);
    const auto chosen = targets.askFileToWrite(Kind::Icon, WriteFor::SaveAs);
    // The accepted name is the full one even where "target" was typed, so this also checks that
    // the extension was added.
    EXPECT_EQ(chosen, c.accepted ? std::optional(name) : std::nullopt);
    EXPECT_EQ(int(ui.questions().size()), c.questions);
    EXPECT_EQ(ui.questions().front().title, "Save this ICON as");
    if (c.open && c.replace != Button::No) {
        EXPECT_EQ(ui.lastQuestion().text, name + "\r\nFile already open.");
    }
}

// KeptAndOpen stops at 2 questions because No comes before the check for open windows.
// OpenWithoutFile also has 2, but there the second is the open message, as no file exists to be
// replaced.
const TargetCase kTargetCases[] = {
    {"Cancelled", std::nullopt, false, Button::None, false, false, 1},
    {"NewFileGetsItsExtension", "target", false, Button::None, false, true, 1},
    {"ExistingReplaced", "target.ico", true, Button::Yes, false, true, 2},
    {"ExistingKept", "target.ico", true, Button::No, false, false, 2},
    {"ReplacedButOpen", "target.ico", true, Button::Yes, true, false, 3},
    {"KeptAndOpen", "target.ico", true, Button::No, true, false, 2},
    {"OpenWithoutFile", "target.ico", false, Button::None, true, false, 2},
};

INSTANTIATE_TEST_SUITE_P(FileTargets, FileToWrite, ::testing::ValuesIn(kTargetCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DocumentSessionTest, TheSaveDialogOffersTheNameChosenLast) {
    // Both dialogs get their answers in advance: the first chooses a name and the second is
    // cancelled. The name offered is read from the second request, which shows that it carries
    // over from a cursor to an icon and from a new document to saving under another name.
    ui.answerSave(home.file("first.ico"));
    ui.answerSave(std::nullopt);
    targets.askFileToWrite(Kind::Cursor, WriteFor::NewDocument);
    targets.askFileToWrite(Kind::Icon, WriteFor::SaveAs);
    ASSERT_EQ(ui.questions().size(), 2u);
    EXPECT_EQ(ui.questions()[0].title, "Enter new CURSOR name");
    EXPECT_EQ(ui.questions()[1].request.fileName, home.file("first.ico"));
}

}  // namespace
}  // namespace kelvo::document
