/*
 * Puts a live main window through seeded random actions and stops at the first rule that breaks.
 * Each turn of run() lets act() pick one action and send it to real widgets, lets settle() drain
 * the event queue, and then has check() compare the windows, messages and files with what earlier
 * turns left. The choices made here draw from the one generator that the simulated user also
 * holds, so adding or moving a draw changes everything after it. Between turns, snapshots_ and
 * lastModified_ carry each window's past, keyed by its address, and recent_ carries the actions
 * for the report.
 */
#include "soak_run.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/commands.h"
#include "app/document_windows.h"
#include "app/frame_menus.h"
#include "canvas/ui/text_input_form.h"
#include "canvas/ui/view_widget.h"
#include "document/bitmap_files.h"
#include "document/document_io.h"
#include "document/ui/check_report_window.h"
#include "document/ui/child_form.h"
#include "fuzz_home.h"
#include "selection/ui/selection_image.h"

namespace kelvo::soak {

namespace {

namespace fs = std::filesystem;

// A failing run reports at most this many actions, the latest ones; note() drops the oldest beyond
// it.
constexpr std::size_t kActionsKept = 40;

// A short fingerprint of a bitmap's pixels and palette, to see in a trace when it changed.
unsigned fingerprint(const raster::Bitmap& bitmap) {
    // Each value is mixed in by an exclusive or and a multiplication that wraps at 64 bits, so the
    // order of the pixels counts as well as their values.
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::uint8_t index : bitmap.indices()) hash = (hash ^ index) * 1099511628211ull;
    for (const raster::Colour colour : bitmap.palette()) hash = (hash ^ colour) * 1099511628211ull;
    // At most five digits keep the trace line short, so two different pictures can share a number.
    // The checks therefore compare whole bitmaps and not this.
    return unsigned(hash % 100000);
}

// "file1.cur* M S undo=paste steps=3 colour=123 mask=456": the active window is starred,
// M or U for modified or not, S while a selection floats.
std::string documentState(const ui::TChildForm& window, bool active) {
    const document::Document& doc = window.document();
    return fs::path(doc.fileName).filename().string() + (active ? "*" : "") +
           (window.session().modified() ? " M" : " U") +
           (window.session().steps().floats() ? " S" : "") +
           " undo=" + window.session().steps().undoName() +
           " steps=" + std::to_string(window.session().history().stepCount()) +
           " colour=" + std::to_string(fingerprint(doc.picToUse.bitmap())) +
           " mask=" + std::to_string(fingerprint(doc.picMask.bitmap()));
}

// Anything but a cursor gives the same default point, so comparing the hot spots of two icons
// never finds a difference.
raster::Point savedHotSpot(const document::Document& doc) {
    if (doc.format.kind != document::Kind::Cursor)
        return {};
    return {doc.hotSpotX, doc.hotSpotY};
}

// Qt's processEvents() does not deliver deferred deletions when no event loop is running, so they
// are sent explicitly here. The second pass handles whatever those deletions posted. Without this,
// closed windows would pile up during the run.
void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

}  // namespace

// The order of the members in the class matters: user_ keeps a reference to random_ and is built
// from home_, which has by then taken over the argument.
SoakRun::SoakRun(std::uint32_t seed, std::string home)
    : random_(seed),
      home_(std::move(home)),
      user_(random_, home_),
      settings_(QString::fromStdString(home_ + "/settings.ini")),
      tracing_(std::getenv("KELVO_SOAK_TRACE") != nullptr) {
    // user_ is passed twice, as the interface that answers questions and as the runner of the
    // program's own forms. The frame comes after everything it is given here.
    frame_ = std::make_unique<ui::TMainForm>(ui::Platform{user_, files_, user_, settings_},
                                             std::vector<std::string>{});
    frame_->show();
    settle();
}

// The frame goes while the user, the files and the settings still exist, and settle() then
// delivers the deletions it left behind before those members go too.
SoakRun::~SoakRun() {
    frame_->hide();
    frame_.reset();
    settle();
}

std::string SoakRun::run(long count) {
    for (long i = 0; i < count; ++i) {
        // An action may find nothing to do, such as a disabled tool, and then notes nothing.
        // Comparing the counter tells this apart; the turn still counts towards `count`.
        const long noted = noted_;
        act();
        settle();
        // Traced before the check, so the state that breaks a rule is printed as well.
        if (tracing_)
            trace(i + 1, noted_ != noted);
        const std::string broken = check();
        if (!broken.empty()) {
            std::string report = "after action " + std::to_string(i + 1) + ": " + broken + "\n";
            for (const std::string& action : recent_) report += "  " + action + "\n";
            return report;
        }
    }
    return {};
}

void SoakRun::trace(long number, bool acted) {
    // recent_ may be empty or end with an older action when nothing was noted, so back() is read
    // only if this turn added one.
    std::string line = std::to_string(number) + " " + (acted ? recent_.back() : "-");
    for (ui::TChildForm* window : frame_->documents().all())
        line += " | " + documentState(*window, window == frame_->documents().active());
    std::fprintf(stderr, "%s\n", line.c_str());
}

void SoakRun::note(std::string action) {
    // The counter keeps growing while recent_ stays at its limit, so the size of recent_ could not
    // show that something was noted.
    ++noted_;
    recent_.push_back(std::move(action));
    if (recent_.size() > kActionsKept)
        recent_.pop_front();
}

void SoakRun::act() {
    ui::TChildForm* active = frame_->documents().active();
    // The number of cases sets the weight: of 15 equal draws, four stroke the view and three run a
    // command, while each other kind has one. Without an open document `active` is null, and the
    // cases that need it do nothing.
    switch (user_.below(15)) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (active != nullptr && active->viewWidget() != nullptr)
                stroke(active->viewWidget());
            break;
        case 4:
            if (active != nullptr && active->selectionController().image() != nullptr &&
                active->selectionController().image()->isVisible())
                stroke(active->selectionController().image());
            break;
        case 5:
            clickTool();
            break;
        case 6:
            if (auto* grid = frame_->findChild<QWidget*>("PalImage"))
                stroke(grid);
            break;
        case 7:
            chooseBackColour();
            break;
        case 8:
        case 9:
        case 10:
            runCommand();
            break;
        case 11:
            chooseWindow();
            break;
        case 12:
            answerText();
            break;
        case 13:
            chooseFinding(active);
            break;
        default:
            offerPicture();
    }
}

// The position is in the target's own coordinates. sendEvent() handles the event before it
// returns, so the event can live on the stack.
void SoakRun::send(QWidget* target, int type, QPoint at, int button, int buttons, bool shift) {
    QMouseEvent event(QEvent::Type(type), QPointF(at), QPointF(target->mapToGlobal(at)),
                      Qt::MouseButton(button), Qt::MouseButtons(buttons),
                      shift ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void SoakRun::stroke(QWidget* target) {
    const int button = user_.below(2) == 0 ? Qt::LeftButton : Qt::RightButton;
    const bool shift = user_.below(5) == 0;
    const auto point = [&] {
        // Points reach a little past each edge: for a width of 100, below(110) gives 0 to 109, and
        // less 5 that is -5 to 104. This covers drags that start or end outside the picture.
        return QPoint(user_.below(target->width() + 10) - 5,
                      user_.below(target->height() + 10) - 5);
    };
    QPoint at = point();
    note("stroke on " + target->objectName().toStdString() + " with " +
         (button == Qt::LeftButton ? "left" : "right") + (shift ? " and shift" : "") + " from " +
         std::to_string(at.x()) + "," + std::to_string(at.y()));
    // Qt's convention for the held buttons is kept through the stroke: the press includes its own
    // button, a move names no button but still holds it, and the release holds none.
    send(target, QEvent::MouseButtonPress, at, button, button, shift);
    for (int moves = user_.below(4); moves > 0; --moves) {
        at = point();
        send(target, QEvent::MouseMove, at, Qt::NoButton, button, shift);
    }
    // Handling the press or a move may have hidden the target. Then the release is sent in half
    // the cases, so both a lost and a late release are tried.
    if (target->isVisible() || user_.below(2) == 0)
        send(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton, shift);
    // Settling between the events could carry out a deferred deletion of the target while more
    // events were still to be sent to it.
    settle();
}

void SoakRun::clickTool() {
    // One of the names B0 to B6; a button that is missing or disabled makes this an empty turn.
    const QString name = QString("B%1").arg(user_.below(7));
    auto* button = frame_->findChild<QToolButton*>(name);
    if (button != nullptr && button->isEnabled()) {
        note("tool " + name.toStdString());
        button->click();
    }
}

void SoakRun::chooseBackColour() {
    if (auto* combo = frame_->findChild<QComboBox*>("BackColorCombo")) {
        const int index = user_.below(combo->count());
        note("background " + std::to_string(index));
        combo->setCurrentIndex(index);
    }
}

void SoakRun::runCommand() {
    // Exit would end the run; every other command is fair.
    const ui::CommandId ids[] = {
        ui::CommandId::New,         ui::CommandId::Open,          ui::CommandId::Close,
        ui::CommandId::Save,        ui::CommandId::SaveAs,        ui::CommandId::Import,
        ui::CommandId::Export,      ui::CommandId::ExportXcursor, ui::CommandId::Check,
        ui::CommandId::Delete,      ui::CommandId::Cut,           ui::CommandId::Copy,
        ui::CommandId::Paste,       ui::CommandId::TryCursor,     ui::CommandId::Undo,
        ui::CommandId::Redo,        ui::CommandId::SelectAll,     ui::CommandId::ExportTheme,
        ui::CommandId::ImportScheme};
    // The bound comes from the array itself, so a command added to the list joins the draw with
    // the same chance as the others.
    const ui::CommandId id = ids[user_.below(int(std::size(ids)))];
    QAction* action = frame_->commands().action(id);
    if (action != nullptr && action->isEnabled()) {
        note("command " + action->text().toStdString());
        // A command that asks something through the frame's interfaces gets its answer from user_,
        // so no person is needed for trigger() to return.
        action->trigger();
    }
}

void SoakRun::chooseWindow() {
    std::vector<QAction*> choices;
    for (QAction* action : frame_->menus().windowMenu()->actions())
        if (action->isEnabled() && !action->isSeparator() && action->menu() == nullptr)
            choices.push_back(action);
    // below() needs a bound of at least 1, so an empty list must leave before the draw.
    if (choices.empty())
        return;
    QAction* chosen = choices[std::size_t(user_.below(int(choices.size())))];
    // The text is read before the trigger, which may change or remove the menu's entries.
    note("window menu " + chosen->text().toStdString());
    chosen->trigger();
}

// A row of the active document's Check window, as a click on it would choose it.
void SoakRun::chooseFinding(ui::TChildForm* active) {
    if (active == nullptr || active->sideWindows().checkReport() == nullptr ||
        !active->sideWindows().checkReport()->isVisible())
        return;
    QListWidget* list = active->sideWindows().checkReport()->findingList();
    if (list->count() == 0)
        return;
    const int row = user_.below(list->count());
    note("finding " + std::to_string(row));
    list->setCurrentRow(row);
}

void SoakRun::answerText() {
    ui::TTextInputForm& form = frame_->textInputForm();
    if (!form.isVisible())
        return;
    // The empty text and the one with a space inside are there as edge cases beside plain words
    // and digits.
    const char* texts[] = {"A", "Kelvo", "", "W W", "1234567890"};
    const std::string text = texts[user_.below(int(std::size(texts)))];
    // The text is filled in whichever button follows, so Cancel is also tried with a changed
    // field.
    form.edit()->setText(QString::fromStdString(text));
    const bool ok = user_.below(2) == 0;
    note("text \"" + text + "\" " + (ok ? "OK" : "Cancel"));
    // Button2 stands for OK and Button3 for Cancel; the form is found by these object names, and
    // renaming them would leave it unanswered.
    if (auto* button = form.findChild<QPushButton*>(ok ? "Button2" : "Button3"))
        button->click();
}

void SoakRun::offerPicture() {
    const int bits[] = {1, 4, 8, 24};
    const int depth = bits[user_.below(4)];
    // Each side is 1 to 120, never 0, which also keeps the bounds for the pixel draws below valid.
    const int width = 1 + user_.below(120), height = 1 + user_.below(120);
    raster::Bitmap picture(width, height, depth);
    for (int n = user_.below(50); n > 0; --n)
        picture.setPixel(user_.below(width), user_.below(height),
                         raster::rgb(std::uint8_t(user_.below(256)), std::uint8_t(user_.below(256)),
                                     std::uint8_t(user_.below(256))));
    note("another program copies " + std::to_string(width) + "x" + std::to_string(height) + " at " +
         std::to_string(depth) + " bits");
    user_.memoryClipboard().setBitmap(picture);
    // The picture went straight into the in-memory clipboard, so the menus are refreshed by hand.
    // runCommand() skips disabled actions, and an outdated state could keep it from pasting.
    frame_->UpdateMenuItems();
}

std::string SoakRun::check() {
    bool asked = false;
    for (const std::string& text : user_.messages()) {
        if (text.find("unexpected error") != std::string::npos)
            return "the program reported: " + text;
        // The question is recognised by its opening words, so this text must change together with
        // the program's message.
        asked = asked || text.starts_with("Do you want to save change of");
    }
    // Cleared at each check, so a question asked during one action cannot excuse a close in a
    // later one.
    user_.clearMessages();
    // This runs on every check that gets past the messages, because it also records the modified
    // flags for the next one.
    std::string broken = checkClosedAsked(asked);
    if (broken.empty())
        broken = checkTempBitmaps();
    for (ui::TChildForm* window : frame_->documents().all())
        if (broken.empty())
            broken = checkSnapshot(window);
    // The addresses of closed windows are forgotten, since a new window could be given the same
    // address and would then be held to another document's picture.
    std::erase_if(snapshots_, [&](const auto& entry) {
        const auto& all = frame_->documents().all();
        return std::find(all.begin(), all.end(), entry.first) == all.end();
    });
    return broken;
}

// A document closed with changes was closed after the question, and none unasked.
std::string SoakRun::checkClosedAsked(bool asked) {
    const auto& all = frame_->documents().all();
    std::string broken;
    // The stored pointer may belong to a window already deleted, so it is only compared and never
    // followed. If a modified window has vanished and no question was asked in this action, the
    // rule is broken; an unmodified one may vanish freely.
    for (const auto& [window, modified] : lastModified_)
        if (modified && !asked && std::find(all.begin(), all.end(), window) == all.end())
            broken = "a document with changes closed without the question";
    // Rebuilt from the windows now open, which drops closed ones and takes in new ones for the
    // next check.
    lastModified_.clear();
    for (ui::TChildForm* window : all) lastModified_[window] = window->session().modified();
    return broken;
}

// Every open document has its three temporary bitmaps, and no other is left.
std::string SoakRun::checkTempBitmaps() {
    std::set<std::string> owned;
    for (ui::TChildForm* window : frame_->documents().all()) {
        const document::Document& doc = window->document();
        if (doc.loading)
            continue;
        for (const std::string* path : {&doc.temp.body, &doc.temp.mask, &doc.temp.palette}) {
            if (!fs::exists(*path))
                return "the temporary bitmap " + *path + " of an open document is missing";
            // Kept as bare file names, because the folder listing below is compared by name and
            // not by full path.
            owned.insert(fs::path(*path).filename().string());
        }
    }
    for (const auto& entry : fs::directory_iterator(home_)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("temp ") && !owned.contains(name))
            return "the temporary bitmap " + name + " belongs to no open document";
    }
    return {};
}

// An unchanged document shows what was last opened or saved; a save writes what is shown.
std::string SoakRun::checkSnapshot(ui::TChildForm* window) {
    const document::Document& doc = window->document();
    if (doc.loading)
        return {};
    auto found = snapshots_.find(window);
    // A floating selection holds part of the image until it is stamped, so the picture alone
    // is not the document.
    if (window->session().modified() || window->selectionController().floats()) {
        // A window first seen while modified has no snapshot to mark; its first unmodified state
        // is then stored without reading the file.
        if (found != snapshots_.end())
            found->second.stale = true;
        return {};
    }
    const bool asSaved =
        found != snapshots_.end() && found->second.colour == doc.picToUse.bitmap() &&
        found->second.mask == doc.picMask.bitmap() && found->second.hotSpot == savedHotSpot(doc);
    // Back where it was saved (the history knows), or saved again.
    if (found == snapshots_.end() || found->second.stale) {
        // Drawing a pixel and undoing it brings back the snapshot's picture, so the file need not
        // be read. Drawing it and saving leaves a different picture without the modified mark, so
        // the file must now hold that picture.
        if (found != snapshots_.end() && !asSaved) {
            const std::string broken = reopensAsSaved(doc);
            if (!broken.empty())
                return broken;
        }
        // The present state becomes the new reference and is no longer stale; later unmodified
        // checks must match it exactly.
        snapshots_[window] = {doc.picToUse.bitmap(), doc.picMask.bitmap(), savedHotSpot(doc),
                              false};
        return {};
    }
    if (!asSaved)
        return doc.fileName + " is not marked modified but differs from its last save";
    return {};
}

// The saved bytes are opened from a file system in memory with its own pool of temporary names, so
// that the trial does not mix with the files checkTempBitmaps() looks at.
std::string SoakRun::reopensAsSaved(const document::Document& doc) {
    fuzz::MemoryFileSystem memory = fuzz::homeWithDataFiles();
    // Keeps the last four characters of the name, so "file1.cur" is copied to "saved.cur". The
    // name must be at least that long.
    const std::string copy =
        std::string(fuzz::kHome) + "/saved" + doc.fileName.substr(doc.fileName.size() - 4);
    memory.put(copy, files_.readAll(doc.fileName));
    document::TempNamePool temps(fuzz::kHome);
    document::Document again;
    try {
        document::openDocument(again, memory, temps, copy);
    } catch (const std::exception& e) {
        return doc.fileName + " does not reopen: " + e.what();
    }
    // If both bitmaps differ, the message names the colours.
    if (!(again.picToUse.bitmap() == doc.picToUse.bitmap()) ||
        !(again.picMask.bitmap() == doc.picMask.bitmap()))
        return doc.fileName + " does not reopen to the image that was saved (" +
               (again.picToUse.bitmap() == doc.picToUse.bitmap() ? "mask" : "colours") + " differ)";
    if (!(savedHotSpot(again) == savedHotSpot(doc)))
        return doc.fileName + " does not reopen with the hot spot that was saved";
    return {};
}

}  // namespace kelvo::soak
