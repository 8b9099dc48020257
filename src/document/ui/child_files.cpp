// The document window's file commands: new, open, save, save as, import and the close
// with its question.

#include <QCloseEvent>

#include "canvas/ui/view_widget.h"
#include "document/file_names.h"
#include "document/ui/child_form.h"

namespace kelvo::ui {

void TChildForm::finishLoading() {
    sizeView();
    env_.tools.offerHotSpot(doc_.format.kind == document::Kind::Cursor);
    view_->setEnabled(true);
    doc_.modified = false;
    doc_.loading = false;
    display_.showInFull();
    env_.refreshCommands();
}

void TChildForm::CreateNew(document::Kind kind, int detail, const std::string& fileName) {
    setWindowTitle(QString::fromStdString(document::documentCaption(kind, fileName)));
    // A window without its document serves nothing.
    if (!session_.createNew(kind, detail, fileName)) {
        closeWindow();
        return;
    }
    finishLoading();
}

void TChildForm::OpenFile(const std::string& fileName) {
    const document::Kind kind = document::kindFromExtension(fileName);
    setWindowTitle(QString::fromStdString(document::documentCaption(kind, fileName)));
    const auto outcome = session_.open(fileName);
    if (!outcome)
        closeWindow();
    else if (*outcome == document::OpenOutcome::AnimatedCursor)
        refuseAnimatedCursor();
    else
        finishLoading();
}

void TChildForm::refuseAnimatedCursor() {
    view_->hide();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QWidget* frame = parentWidget())
        frame->resize(200, 100);
    session_.tellAnimatedCursorRefused();
    closeWindow();
}

void TChildForm::closeWindow() {
    parentWidget() ? parentWidget()->close() : close();
}

bool TChildForm::SaveFile(const std::string& newName) {
    // What the user sees is what is saved: a floating selection goes into the image first.
    CommitSelection();
    if (!session_.save(newName))
        return false;
    updateCaption();
    // Save is disabled until the next change.
    env_.refreshCommands();
    return true;
}

void TChildForm::save() {
    SaveFile(doc_.fileName);
    RedrawView(canvas::Redraw::ViewAndPanels);
}

void TChildForm::saveAs() {
    if (const auto name = session_.askSaveAsName())
        SaveFile(*name);
}

// A floating selection goes into the image first, as it would be lost with the old image.
void TChildForm::importBitmap() {
    CommitSelection();
    bool imported = false;
    steps_.record("import", [&] { imported = session_.importBitmap(); });
    if (imported) {
        sizeView();
        // Also refreshes the preview, the panels and the palette grid in the new format.
        RedrawView(canvas::Redraw::ViewAndPanels);
    }
    env_.refreshCommands();
}

void TChildForm::closeEvent(QCloseEvent* event) {
    if (!mayClose() || !session_.removeFiles()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed(this);
}

bool TChildForm::mayClose() {
    return session_.mayClose([this] {
        if (!SaveFile(doc_.fileName))
            return false;
        RedrawView(canvas::Redraw::ViewAndPanels);
        return true;
    });
}

}  // namespace kelvo::ui
