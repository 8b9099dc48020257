/*
 * Checks how files reach the program by a drop on its frame or through File > Open Recent. Tests
 * save and close icons to put their paths on the recent list, then send drag events or trigger
 * menu entries and compare the documents that are open. Restarting replaces both the frame and the
 * settings store while keeping the same settings file, so what is still listed afterwards was
 * stored. Answers to message boxes are given before the step that asks for them.
 */
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "app/frame_menus.h"
#include "app/recent_menu.h"
#include "frame_fixture.h"

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;
using platform::Button;
using platform::MessageKind;
using ui::CommandId;

// The fixture starts nothing by itself: each test calls start() before using the frame, and
// restart() goes through the same start().
class RecentAndDropTest : public FrameTest {
  protected:
    // A saved icon, its window closed.
    std::string savedIcon(const std::string& name) {
        // Closing after the save must bring the document count back to zero, so call this before
        // opening a document that is to stay open.
        touch(newDocument(0, 0, home(name)));
        frame->commands().action(CommandId::Save)->trigger();
        frame->commands().action(CommandId::Close)->trigger();
        settle();
        EXPECT_TRUE(fs::exists(home(name)));
        EXPECT_EQ(documentCount(), 0) << name;
        return home(name);
    }
    // Closes the program and starts it again on the same settings file.
    void restart() {
        // The old frame is destroyed before the settings store is replaced, so that no frame
        // outlives the store it was started with.
        frame.reset();
        settle();
        settings = std::make_unique<platform::QtSettingsStore>(
            QString::fromStdString((homePath() / "settings.ini").string()));
        start();
    }
    // What File > Open Recent lists, as it is about to show.
    QStringList recentItems() {
        ui::RecentMenu* menu = frame->menus().recentMenu();
        // The menu is not popped up in a test, so the signal that precedes showing is emitted by
        // hand to bring the entries up to date.
        emit menu->aboutToShow();
        QStringList captions;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                captions.append(action->text());
        return captions;
    }
    // The index counts all the menu's actions, separator included, unlike positions in
    // recentItems(). With ten files listed, the separator is 10 and Clear is 11. The index must
    // exist, as at() does not check for a missing entry in a release build.
    void chooseRecent(int index) {
        ui::RecentMenu* menu = frame->menus().recentMenu();
        emit menu->aboutToShow();
        menu->actions().at(index)->trigger();
        settle();
    }
    std::vector<std::string> openNames() const {
        std::vector<std::string> names;
        for (ui::TChildForm* window : frame->documents().all())
            names.push_back(window->document().fileName);
        return names;
    }
    void drop(const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
        dropUrls(urls);
    }
    // The enter event has to be accepted before the drop is sent, as in a real drag. A failed
    // assertion here leaves only this helper, not the test that called it.
    void dropUrls(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &event);
        settle();
    }
};

TEST_F(RecentAndDropTest, DroppedFilesOpenByTheCommandLineRules) {
    start();
    const std::string a = savedIcon("a.ico");
    const std::string b = savedIcon("b.ico");
    openDocument(b);
    // Earlier questions are forgotten so that the count below covers the drop alone.
    ui.clearQuestions();
    ui.answerMessage(Button::Ok);
    drop({QString::fromStdString(a), QString::fromStdString(home("missing.ico")),
          QString::fromStdString(b)});
    // The document opened beforehand stays first and the dropped one follows it; the refused
    // duplicate adds no second entry.
    EXPECT_EQ(openNames(), (std::vector<std::string>{b, a}));
    // The missing file is skipped without a word; the open one is refused as on the command line.
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, b + "\r\nFile already open.");
}

// A file manager percent-encodes the bytes of a name that is not UTF-8.
TEST_F(RecentAndDropTest, ADroppedNameThatIsNotUtf8OpensByItsBytes) {
    start();
    // The bytes FF and FE cannot occur in UTF-8, so this name would not survive a trip through
    // QString.
    const std::string odd = home("\xff\xfe.ico");
    fs::rename(savedIcon("a.ico"), odd);
    // The URL is written out by hand because fromLocalFile() takes a QString, which could not
    // carry these bytes.
    dropUrls({QUrl("file://" + QString::fromStdString(homePath().string()) + "/%FF%FE.ico")});
    EXPECT_EQ(openNames(), std::vector<std::string>{odd});
}

TEST_F(RecentAndDropTest, AnythingButFilesIsNotTaken) {
    start();
    QMimeData data;
    // The address ends like an icon's name, so the refusal has to come from its not being a local
    // file.
    data.setUrls({QUrl("https://example.org/eye.ico")});
    QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(RecentAndDropTest, TheRecentListSurvivesARestartNewestFirst) {
    start();
    const std::string a = savedIcon("a.ico");
    const std::string b = savedIcon("b.ico");
    // Opening the older file again moves it back to the top: saving alone would have left b first.
    openDocument(a);
    restart();
    EXPECT_EQ(recentItems(), (QStringList{"&1 " + QString::fromStdString(a),
                                          "&2 " + QString::fromStdString(b), "&Clear"}));
    chooseRecent(1);
    EXPECT_EQ(openNames(), std::vector<std::string>{b});
    EXPECT_TRUE(frame->commands().action(CommandId::Open)->isEnabled());
}

TEST_F(RecentAndDropTest, AFileGoneSinceIsTakenOffWithAMessage) {
    start();
    const std::string a = savedIcon("a.ico");
    const std::string b = savedIcon("b.ico");
    // Saved last, b is entry 0 and a is entry 1, so the choice below picks the file just removed.
    fs::remove(a);
    ui.answerMessage(Button::Ok);
    chooseRecent(1);
    EXPECT_EQ(frame->documents().count(), 0);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Warning);
    EXPECT_EQ(ui.lastQuestion().text,
              a + "\r\nThis file no longer exists. It is taken off the recent files.");
    // A second start shows that the entry left the stored list and not just the menu.
    restart();
    EXPECT_EQ(recentItems(), (QStringList{"&1 " + QString::fromStdString(b), "&Clear"}));
}

TEST_F(RecentAndDropTest, ClearEmptiesTheListForGoodAndTenAreKept) {
    start();
    // Eleven files go in, n0 to n10, and the oldest, n0, falls off. The ten left plus Clear make
    // eleven captions, running from n10 down to n1.
    for (int i = 0; i < 11; ++i) savedIcon("n" + std::to_string(i) + ".ico");
    const QStringList items = recentItems();
    ASSERT_EQ(items.size(), 11);
    EXPECT_EQ(items.front(), "&1 " + QString::fromStdString(home("n10.ico")));
    EXPECT_EQ(items[9], "1&0 " + QString::fromStdString(home("n1.ico")));
    chooseRecent(11);  // after the separator
    restart();
    EXPECT_EQ(recentItems(), QStringList{"&Clear"});
    // With no files left, Clear is still listed but cannot be chosen.
    EXPECT_FALSE(frame->menus().recentMenu()->actions().last()->isEnabled());
}

TEST_F(RecentAndDropTest, BothFileMenusOfferOpenRecentAfterOpen) {
    start();
    for (QMenu* menu : {frame->menus().fileMenu(), frame->menus().documentFileMenu()}) {
        const QList<QAction*> items = menu->actions();
        const qsizetype open = items.indexOf(frame->commands().action(CommandId::Open));
        ASSERT_GE(open, 0);
        // A submenu stands in its parent menu as its menuAction(), and both menus must hold the
        // same one. value() gives null when Open is the last item, so that case fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(items.value(open + 1), frame->menus().recentMenu()->menuAction());
    }
}

}  // namespace
}  // namespace kelvo::testing
