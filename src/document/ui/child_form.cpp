/*
 * Connects one document's session with the widgets that show it. Input from the view, the strip
 * and the wheel goes to the controller, the session or out as a signal, and the resulting changes
 * come back through documentChanged(), which sizes, captions and redraws the window. The view
 * stays disabled until the document is reported as loaded. Switching, adding or removing an image
 * first stamps the floating selection and pending text, within one scope of the session's changes.
 * Closing can be refused by the file commands or by the session.
 */
#include "document/ui/child_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWheelEvent>
#include <algorithm>

#include "canvas/ui/view_widget.h"
#include "document/ui/image_strip.h"
#include "widgets/accessible_roles.h"
#include "widgets/hints.h"

namespace kelvo::ui {

// Members are initialised in the order the class declares them, whatever the order here. session_
// must come before doc_, which refers to its document, and the paints, mouse state and view
// picture before the controller, selection and display that are handed them.
TChildForm::TChildForm(const DocumentEnvironment& env, QWidget* parent)
    : QWidget(parent),
      env_(env),
      session_(env.services),
      controller_({doc_, viewPicture_, paints_, mouse_, env.editor, *this}, session_.steps(),
                  session_.changes()),
      view_(new ViewWidget(viewPicture_, this)),
      strip_(new ImageStrip(this)),
      selection_(doc_, session_.steps(), session_.changes(), viewPicture_, env.outlineBlink, *this,
                 this, env.tools.cursor(canvas::Pointer::Hand)),
      side_(this, session_, selection_, env.text,
            [this](std::size_t index) { chooseImage(index); }),
      display_(env_, doc_, paints_, mouse_, viewPicture_, *view_, *strip_, side_),
      fileCommands_(session_, selection_, *this) {
    QFont font("System");
    font.setPixelSize(13);
    setFont(font);
    view_->setObjectName("Image1");
    setAccessibleRole(view_, QAccessible::Canvas);
    view_->setAccessibleName(tr("Image"));
    view_->setAccessibleDescription(
        tr("The image enlarged, a cell for each pixel; the mouse buttons paint with the current "
           "tool"));
    view_->setController(&controller_);
    connect(view_, &ViewWidget::refreshed, this, [this] { selection_.followView(); });
    strip_->hide();
    connect(strip_, &ImageStrip::chosen, this, [this](std::size_t index) { chooseImage(index); });
    connect(strip_, &ImageStrip::refused, this, [this](const QString& why) {
        env_.status.setStatusPanel(StatusPanel::Hint, why.toStdString());
    });
    connect(view_, &ViewWidget::zoomTurned, this, &TChildForm::turnZoomWheel);
    // The left button paints black, the right one transparent.
    paints_.rightColor = env_.editor.backColor;
    view_->setEnabled(false);
    // While this is set zoomView() does nothing.
    doc_.loading = true;
    session_.changes().subscribe(*this);
    session_.changes().subscribe(env_.commandsFollow);
}

// A press held or a selection floating is abandoned as the parts go; no one is told.
TChildForm::~TChildForm() {
    // Done in the body, while all members still exist: the selection and the display, which
    // documentChanged() uses, are destroyed before the session that reports to it.
    session_.changes().unsubscribe(*this);
    session_.changes().unsubscribe(env_.commandsFollow);
}

// The tools come from the environment, not from this document, so activation brings them into step
// with it: the hot spot tool is offered for a cursor only, and the view takes the current tool's
// pointer and hint.
void TChildForm::windowActivated() {
    controller_.endHeldPress();
    selection_.followActivation(env_.editor.tool == canvas::ToolId::Select);
    env_.tools.offerHotSpot(doc_.format.kind == document::Kind::Cursor);
    UpdateToolCursor();
    display_.showInFull();
}

void TChildForm::UpdateToolCursor() {
    const canvas::Tool& tool = controller_.currentTool();
    view_->setCursor(env_.tools.cursor(tool.pointer()));
    // The tool gives its hint as source text; the translation is looked up here under the "Tools"
    // context.
    setHint(view_, QCoreApplication::translate("Tools", tool.hint()));
    selection_.showImage();
}

void TChildForm::stampPending() {
    selection_.commit();
    env_.text.stampNow();
}

void TChildForm::chooseImage(std::size_t index) {
    // A named local, so that the scope lasts to the end of the function and covers both the
    // stamping and the change of image.
    const auto changing = session_.changes().scope();
    // Must come before the switch, while the image these marks were made on is still the current
    // one.
    stampPending();
    session_.showImage(index);
}

void TChildForm::addImage(int detail, document::AddedPicture from) {
    const auto changing = session_.changes().scope();
    // With FromCurrent the new image starts from the current one, so whatever floats or is being
    // typed has to be in it by now.
    stampPending();
    session_.addImage(detail, from);
}

void TChildForm::removeImage() {
    const auto changing = session_.changes().scope();
    stampPending();
    session_.removeImage();
}

// A press held is ended first: its marks on the view are at the old zoom.
void TChildForm::zoomView(int steps) {
    // At a bound the clamp gives back the present zoom, and the early return then leaves a held
    // press alone.
    const int zoom =
        std::clamp(doc_.format.zoom + steps, document::kSmallestZoom, document::kLargestZoom);
    if (doc_.loading || zoom == doc_.format.zoom)
        return;
    const auto changing = session_.changes().scope();
    controller_.endHeldPress();
    doc_.format.setZoom(zoom);
}

// The view asks itself; a wheel turned over the floating selection comes here from its image.
void TChildForm::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event is passed on by Qt to the parent widget, so turning without Ctrl
    // keeps its usual effect there.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    event->accept();
    turnZoomWheel(event->angleDelta().y());
}

// Adds up small turns until they make a notch and keeps the rest: three turns of 50 give 50, 100
// and 150, so the third emits one step and leaves 30. Division truncates towards zero, so -150
// gives -1 step and leaves -30. The zoom itself is left to the receiver of the signal.
void TChildForm::turnZoomWheel(int angle) {
    constexpr int kNotch = 120;  // eighths of a degree
    wheelAngle_ += angle;
    const int steps = wheelAngle_ / kNotch;
    wheelAngle_ -= steps * kNotch;
    if (steps != 0)
        emit zoomWheeled(steps);
}

void TChildForm::chooseSelectTool() {
    env_.tools.putSelectButtonDown();
    UpdateToolCursor();
}

void TChildForm::setViewHint(const std::string& hint) {
    setHint(view_, QString::fromStdString(hint));
}

void TChildForm::stampText(const std::function<void(document::Document&)>& stamp) {
    // QT_TRANSLATE_NOOP only marks the name for translation, so the step is recorded under the
    // untranslated "text".
    session_.steps().record(QT_TRANSLATE_NOOP("Steps", "text"), [&] { stamp(doc_); });
}

void TChildForm::documentChanged(const document::Changes& changes) {
    using enum document::Change;
    // showLoaded() sizes the view itself, so a format change reported along with the load needs no
    // second sizing. Either way this comes before the display follows, as sizeView() replaces the
    // view's bitmap with a new one.
    if (changes.has(Loaded))
        showLoaded();
    else if (changes.has(Format))
        sizeView();
    if (changes.hasAny({Loaded, FileName, Modified, Saved}))
        updateCaption();
    if (changes.has(Steps))
        selection_.followStep();
    display_.follow(changes, controller_.pressHeld());
    // The strip's pictures are shown by now, so its height is known.
    if (changes.hasAny({Loaded, Format, Images}))
        sizeWindow();
}

void TChildForm::showCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void TChildForm::showLoaded() {
    sizeView();
    env_.tools.offerHotSpot(doc_.format.kind == document::Kind::Cursor);
    view_->setEnabled(true);
}

void TChildForm::sizeView() {
    const int size = doc_.format.viewSize;
    viewPicture_.setBitmap(raster::Bitmap(size, size, 32));
    view_->setZoom(doc_.format.zoom);
    view_->setGeometry(0, 0, size, size);
    selection_.followZoom();
}

// With a view of 320 and a strip 60 high the window is fixed at 320 by 380; with a single image
// the strip counts as 0 and is hidden, which leaves 320 by 320.
void TChildForm::sizeWindow() {
    const int size = doc_.format.viewSize;
    const bool several = doc_.images.size() > 1;
    const int stripHeight = several ? strip_->heightFor(size) : 0;
    setFixedSize(size, size + stripHeight);
    emit viewSized();
    // Moved once the window has its new size: a move within the old one copies what was
    // painted there, and the part of the strip the window did not show yet stays unpainted.
    strip_->setGeometry(0, size, size, stripHeight);
    strip_->setVisible(several);
}

// The one window shown without its document: its caption names the animated cursor.
void TChildForm::makeRoomForRefusal() {
    view_->hide();
    // A fixed size is an equal minimum and maximum; both limits are lifted so that they do not
    // hold the window when the frame is resized.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QWidget* frame = parentWidget()) {
        frame->resize(200, 100);
        frame->show();
    }
}

void TChildForm::closeWindow() {
    parentWidget() ? parentWidget()->close() : close();
}

void TChildForm::closeEvent(QCloseEvent* event) {
    // The order matters: removeFiles() runs only once mayClose() has agreed, so a cancelled close
    // removes nothing. If either refuses, the window stays open and `closed` is not sent.
    if (!fileCommands_.mayClose() || !session_.removeFiles()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed(this);
}

}  // namespace kelvo::ui
