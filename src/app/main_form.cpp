/*
 * Puts the editor's frame together and joins its parts through signals and callbacks. The
 * constructor works in stages: the layout, the editor's hooks, the two forms, and last the objects
 * built from all of these. The command context and the window factory read members filled only in
 * that last stage, so no command or document may start before it. From then on, changes of focus,
 * clipboard, active window and documents lead to UpdateMenuItems, which reads the model afresh.
 * Files from the command line and from a drop take the same way through the opener.
 */
#include "app/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "app/about_box.h"
#include "app/bottom_strip.h"
#include "app/colour_controls.h"
#include "app/commands.h"
#include "app/document_opener.h"
#include "app/document_windows.h"
#include "app/frame_menus.h"
#include "app/recent_menu.h"
#include "app/status_panels.h"
#include "app/tool_bar.h"
#include "canvas/ui/pending_text.h"
#include "canvas/ui/text_input_form.h"
#include "colours/background_colours.h"
#include "colours/ui/back_color_combo.h"
#include "document/document_images.h"
#include "document/locations.h"
#include "document/ui/child_form.h"
#include "document/ui/new_form.h"
#include "document/ui/theme_commands.h"

namespace kelvo::ui {

namespace {

// The local files among the dropped addresses, by their bytes: a file URL percent-encodes a
// name that is not UTF-8 exactly, where toLocalFile would lose it.
std::vector<std::string> droppedFiles(const QMimeData& data) {
    std::vector<std::string> files;
    // Addresses that are not local files are skipped, so the result may be empty. A lone byte E9
    // in a name stands as %E9 in the encoded path and comes back as that one byte.
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files.push_back(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())
                                .toStdString());
    return files;
}

}  // namespace

TMainForm::TMainForm(Platform platform, std::vector<std::string> commandLine)
    : platform_(platform),
      commandLine_(std::move(commandLine)),
      temps_(document::openEditorPlaces(platform.files, platform.ui)) {
    setObjectName("MainForm");
    setAcceptDrops(true);
    setWindowTitle(tr("Kelvo Editor (Incomplete version)"));
    resize(634, 469);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
    // The context is put together at each call, so a command acts on the document active at that
    // moment. The callback dereferences opener_ and themes_, which are null until connectCommands
    // has run.
    commands_ = new Commands(this, [this] {
        return CommandContext{*opener_,
                              *themes_,
                              *this,
                              platform_.forms,
                              editor_.backColor,
                              pictures_,
                              documents_->active()};
    });
    buildLayout();
    setUpEditor();
    // Both forms must exist before connectCommands, which hands out references to them.
    newForm_ = new TNewForm(this);
    textForm_ = new TTextInputForm(this);
    connectCommands();
    UpdateMenuItems();
}

// Child windows are destroyed after this class's own members, and the focus can move while that
// happens. A connection with the frame as its context lasts until the QObject part goes, so it is
// cut here, before UpdateMenuItems could read members already gone. The clipboard's callback also
// holds the frame and is emptied for the same reason.
TMainForm::~TMainForm() {
    QObject::disconnect(focusHook_);
    platform_.ui.clipboard().onChange({});
}

void TMainForm::buildLayout() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolBar_ = new ToolBar(central, *commands_, editor_);
    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName("ClientArea");
    // The strip takes its cursor from the tool bar, so the tool bar is made first.
    strip_ = new BottomStrip(toolBar_->cursor(canvas::Pointer::Eyedropper), central);
    layout->addWidget(toolBar_);
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(strip_);
    setCentralWidget(central);
    status_ = std::make_unique<StatusPanels>(statusBar());
    // The factory is only handed over here. It dereferences environment_, which connectCommands
    // makes later.
    documents_ = new DocumentWindows(mdiArea_, platform_.files, [this] {
        auto* window = new TChildForm(*environment_);
        connect(window, &TChildForm::zoomWheeled, this, [this](int steps) {
            // The wheel works through the zoom commands, one trigger a step: -3 triggers Zoom Out
            // three times. Whether the command is enabled is asked again before each step, so a
            // long turn stops where the command does.
            QAction* zoom = commands_->action(steps > 0 ? CommandId::ZoomIn : CommandId::ZoomOut);
            for (int i = 0; i < std::abs(steps) && zoom->isEnabled(); ++i) zoom->trigger();
        });
        return window;
    });
    menus_ = new FrameMenus(this, *documents_, *commands_);
    // The outline blinks on the active window only.
    connect(&outlineBlink_, &OutlineBlink::ticked, this, [this](raster::Colour colour) {
        if (TChildForm* active = documents_->active())
            active->selectionController().showOutline(colour);
    });
}

void TMainForm::setUpEditor() {
    // A change of the active window, the text window and dialogs included, refreshes
    // the commands; so does the application becoming active again (for Paste).
    focusHook_ = connect(qApp, &QApplication::focusChanged, this, [this] { UpdateMenuItems(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            UpdateMenuItems();
    });
    // Paste follows the clipboard, whichever program puts a picture there.
    platform_.ui.clipboard().onChange([this] { UpdateMenuItems(); });
    toolBar_->backColorCombo()->setCurrentIndex(colours::kWhiteBackgroundItem);
}

// The order matters, as later objects are built from earlier ones: opener_ takes newForm_, and
// environment_ takes the opener's services and text_.
void TMainForm::connectCommands() {
    opener_ = std::make_unique<DocumentOpener>(*documents_, platform_.ui, platform_.files,
                                               platform_.forms, *newForm_, platform_.settings,
                                               temps_, pictures_);
    themes_ = std::make_unique<ThemeCommands>(
        platform_.ui, platform_.files, platform_.forms, this,
        document::Environment::ofProcess(platform_.files.currentDirectory()).home,
        [this] { return documents_->openCursors(); });
    RecentMenu* recent = menus_->recentMenu();
    // The names are read at each opening, so the menu need not be told when the list changes.
    connect(recent, &QMenu::aboutToShow, this,
            [this, recent] { recent->show(opener_->recent().names()); });
    connect(recent, &RecentMenu::chosen, this,
            [this](const std::string& name) { opener_->openRecent(name); });
    connect(recent, &RecentMenu::cleared, this, [this] { opener_->recent().clear(); });
    text_ = new PendingText(*textForm_, platform_.ui, editor_,
                            [this]() -> TextTarget* { return documents_->active(); });
    environment_.reset(new DocumentEnvironment{editor_, opener_->services(), ownCopy_, *toolBar_,
                                               *status_, *strip_, *text_, followCommands_,
                                               outlineBlink_});
    colourControls_ = new ColourControls(*strip_, *toolBar_->backColorCombo(), *documents_, editor_,
                                         platform_.ui, [this] { text_->RenderText(); });
    connect(toolBar_, &ToolBar::toolClicked, this, [this] { SelectTool(); });
    connect(menus_, &FrameMenus::helpAbout, this, [this] { showAboutBox(); });
    connect(documents_, &DocumentWindows::activated, this, [this](TChildForm* active) {
        menus_->merge(active);
        UpdateMenuItems();
    });
    connect(documents_, &DocumentWindows::countChanged, this, [this] {
        // With no document open, nothing describes one, and every tool is there as at start.
        if (documents_->count() == 0) {
            status_->clearDocumentPanels();
            toolBar_->offerEveryTool();
        }
        UpdateMenuItems();
    });
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    addAction(escape);
    connect(escape, &QAction::triggered, this, [this] { EscapeKey(); });
}

// Escape drops a pending text, or else stamps a floating selection where it is.
void TMainForm::EscapeKey() {
    // A pending text is tried first, even with no document active. If dropByKey answers true the
    // key is used up, so one press does not also stamp the selection.
    TChildForm* active = documents_->active();
    if (!text_->dropByKey() && active)
        active->selectionController().commitByKey();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once the frame is on screen, so that the files' messages appear in front of it.
    QTimer::singleShot(0, this, [this] { openCommandLineOnce(); });
}

void TMainForm::openCommandLineOnce() {
    if (!firstShow_)
        return;
    // Cleared before the files are opened, because a message shown on the way can run an event
    // loop in which the timer of another show event fires; that call must find the work already
    // taken.
    firstShow_ = false;
    opener_->openCommandLine(commandLine_);
}

bool TMainForm::event(QEvent* event) {
    // QMainWindow would show the tip as a temporary status bar message, which hides the ordinary
    // panels. Taking the event here puts it in the hint panel and leaves the others visible; an
    // empty tip clears the hint.
    if (event->type() == QEvent::StatusTip) {
        status_->setText(StatusPanel::Hint, static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Every window is asked before the first is closed, so if the third of five refuses, all five
    // stay open. Should closeAll fail after that, the frame stays too, but the windows it has
    // already closed are gone.
    if (!documents_->queryCloseAll() || !documents_->closeAll()) {
        event->ignore();
        return;
    }
    textForm_->hide();
    event->accept();
}

// A stroke's moves or a selection's drag change nothing the commands read.
void TMainForm::FollowCommands::documentChanged(const document::Changes& changes) {
    using enum document::Change;
    // These kinds match what UpdateMenuItems reads, such as Steps for the undo and redo names and
    // Format for the zoom. A new field of the command state that follows another kind of change
    // needs that kind added here.
    if (changes.hasAny({Loaded, Modified, Steps, Images, Format}))
        frame_.UpdateMenuItems();
}

// The one place where every command's state follows the model.
void TMainForm::UpdateMenuItems() {
    const int n = documents_->count();
    strip_->setDocumentControlsVisible(n > 0);
    menus_->setWindowItemsEnabled(n > 0);
    // Filled anew at each call, so without an active document the commands get the defaults and
    // nothing of the last document lingers.
    CommandState state;
    if (const TChildForm* active = documents_->active()) {
        state.window = true;
        // A new window is active while its file is still loading; window is then true and document
        // false, and the commands can tell the two apart.
        state.document = !active->document().loading;
        state.modified = active->session().modified();
        state.selection = active->session().steps().floats();
        state.clipboardPicture = platform_.ui.clipboard().hasBitmap();
        state.cursor = active->document().format.kind == document::Kind::Cursor;
        const document::EditSteps& steps = active->session().steps();
        state.canUndo = steps.canUndo();
        state.canRedo = steps.canRedo();
        state.undoName = steps.undoName();
        state.redoName = steps.redoName();
        const document::Document& doc = active->document();
        state.images = document::imageCount(doc);
        state.editableImages = std::size_t(
            std::count_if(doc.images.begin(), doc.images.end(),
                          [](const document::DocumentImage& image) { return image.editable(); }));
        state.zoom = doc.format.zoom;
    }
    commands_->update(state);
}

// The tool bar has made the chosen tool current.
void TMainForm::SelectTool() {
    TChildForm* active = documents_->active();
    if (!active)
        return;
    // Any tool but Select puts a floating selection down and ends its blinking. Choosing Select
    // again leaves it floating.
    if (editor_.tool != canvas::ToolId::Select) {
        active->CommitSelection();
        outlineBlink_.stop();
    }
    active->UpdateToolCursor();
}

void TMainForm::showAboutBox() {
    platform_.forms.exec(aboutBox());
}

// Made when first wanted: its pictures cost more than the rest of the frame's start.
TAboutBox& TMainForm::aboutBox() {
    // The frame is the box's parent and destroys it; the pointer is kept so that later calls reuse
    // the same box.
    if (!aboutBox_)
        aboutBox_ = new TAboutBox(this);
    return *aboutBox_;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only where the drag was accepted, so one without local files is turned
    // away on entry.
    if (!droppedFiles(*event->mimeData()).empty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const std::vector<std::string> files = droppedFiles(*event->mimeData());
    if (files.empty())
        return;
    event->acceptProposedAction();
    opener_->openCommandLine(files);
}

}  // namespace kelvo::ui
