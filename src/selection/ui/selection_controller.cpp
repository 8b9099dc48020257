/*
 * Carries a floating selection from its lift or paste to its end. Lifting opens an undo step and
 * hands the pixels to `floatSelection`, which turns them into screen words, composes them into the
 * image widget through `place` and starts the blink. The widget's mouse signals come back as
 * `grasp`, `drag` and `release`, and a drag that reaches another cell goes through `place` again.
 * `commit`, `drop` and `remove` end the step. Whether a selection floats is asked of `steps_`;
 * `floated_` records that it was not ended here, which lets `followStep` recognise one that Undo
 * took away.
 */
#include "selection/ui/selection_controller.h"

#include <QCoreApplication>
#include <utility>

#include "selection/selection_block.h"
#include "selection/selection_geometry.h"
#include "selection/ui/outline_blink.h"
#include "selection/ui/selection_image.h"
#include "widgets/accessible_roles.h"
#include "widgets/hints.h"

namespace kelvo::ui {

SelectionController::SelectionController(document::Document& doc, document::EditSteps& steps,
                                         document::ChangeReport& changes,
                                         const raster::Canvas& view, OutlineBlink& blink,
                                         SelectionHost& host, QWidget* window, const QCursor& hand)
    : doc_(doc),
      steps_(steps),
      changes_(changes),
      view_(view),
      blink_(blink),
      host_(host),
      image_(new SelectionImage(window)) {
    image_->setObjectName("SelectionImage");
    setAccessibleRole(image_, QAccessible::Graphic);
    image_->setAccessibleName(
        QCoreApplication::translate("SelectionController", "Floating selection"));
    image_->setAccessibleDescription(QCoreApplication::translate(
        "SelectionController", "Drag it to move it cell by cell; a click beside it puts it down"));
    image_->setCursor(hand);
    setHint(image_,
            QCoreApplication::translate("SelectionController", "|Grasp selection to move it."));
    image_->hide();
    // The connections have the image as context and so end with it, but the lambdas hold a bare
    // `this`: the controller must live as long as the image can send signals.
    QObject::connect(image_, &SelectionImage::pressed, image_, [this](QPoint at) { grasp(at); });
    QObject::connect(image_, &SelectionImage::moved, image_, [this](QPoint at) { drag(at); });
    QObject::connect(image_, &SelectionImage::released, image_, [this] { release(); });
}

// The selection's picture is composed again once the view shows the image without the block.
void SelectionController::lift(raster::Rect block) {
    const auto changing = changes_.scope();
    // Opened before `liftBlock` touches the document, so the step starts from the image with the
    // block still in it.
    document::Transaction step = steps_.begin(QT_TRANSLATE_NOOP("Steps", "selection"));
    floatSelection(selection::liftBlock(doc_, block), QT_TRANSLATE_NOOP("Steps", "selection"));
}

// The old finding is forgotten and `composedGrid_` emptied before `place`, which then composes the
// whole picture even if the last selection had the same size and grid.
void SelectionController::floatSelection(selection::FloatingSelection floating,
                                         std::string stepName) {
    const auto changing = changes_.scope();
    document::Transaction step = steps_.begin(std::move(stepName));
    findingBlock_.reset();
    state_.floating = std::move(floating);
    makeCells();
    composedGrid_.reset();
    place(selection::SelectionGrid::View);
    state_.grasping = false;
    blink_.start();
    changes_.note(document::Change::Selection);
    step.keepFloating();
    floated_ = true;
}

void SelectionController::liftFinding(raster::Rect block) {
    lift(block);
    // Set after the lift, because `floatSelection` clears it.
    findingBlock_ = block;
}

bool SelectionController::floatsFinding(raster::Rect block) const {
    return findingFloats() && block == *findingBlock_;
}

// Goes by position alone: a finding lifted at cell (3, 5), dragged off and brought back to (3, 5)
// counts as unmoved again.
bool SelectionController::findingFloats() const {
    return findingBlock_ && floats() && state_.floating.selX == findingBlock_->left &&
           state_.floating.selY == findingBlock_->top;
}

// Put back where they were lifted, a finding's pixels leave the image exactly as it was,
// screen-inverting pixels included, and make no step.
bool SelectionController::putBackFinding() {
    if (!findingFloats())
        return false;
    // Cleared before the step ends, here as in `commit` and `remove`, so `followStep` finds
    // nothing to do and the image stays up until the next tick.
    floated_ = false;
    steps_.takeBack();
    return true;
}

// An unmoved finding is taken back instead of stamped, so looking at one leaves no step behind.
void SelectionController::commit() {
    const auto changing = changes_.scope();
    if (!floats() || putBackFinding())
        return;
    selection::stampSelection(doc_, state_.floating);
    floated_ = false;
    steps_.putDown();
}

void SelectionController::selectAll() {
    const auto changing = changes_.scope();
    // Stamped first, so that the lift of the whole image takes the old selection's pixels along.
    commit();
    host_.chooseSelectTool();
    const int size = doc_.format.imageSize;
    lift({0, 0, size, size});
}

void SelectionController::commitByKey() {
    if (!floats())
        return;
    // Hides the image at once instead of leaving it to the next tick.
    commit();
    hideImage();
}

// Choosing the same unmoved finding again does nothing; once dragged away, it is stamped and the
// block lifted anew. A finding with an empty block still ends the earlier selection, but floats
// nothing.
void SelectionController::selectFinding(const document::Finding& finding) {
    const raster::Rect block = document::findingBlock(finding, doc_.format.imageSize);
    if (floatsFinding(block))
        return;
    // A finding's pixels go back as they were when the selection ends, so the step they
    // start must not hold a stroke.
    const auto changing = changes_.scope();
    host_.endHeldPress();
    commit();
    if (block.empty())
        return;
    host_.chooseSelectTool();
    liftFinding(block);
}

void SelectionController::followActivation(bool selectTool) {
    if (!floats())
        return;
    if (selectTool)
        startBlinking();
    else
        commit();
}

void SelectionController::drop() {
    const auto changing = changes_.scope();
    if (!putBackFinding())
        remove(QT_TRANSLATE_NOOP("Steps", "delete"));
}

// The view already shows the document without the selection; the next tick hides it.
void SelectionController::remove(const std::string& stepName) {
    floated_ = false;
    steps_.putDown(stepName);
}

// `floated_` still set while no step floats means that the step ended without `commit`, `drop` or
// `remove`.
void SelectionController::followStep() {
    if (floated_ && !floats()) {
        floated_ = false;
        hideImage();
    }
}

void SelectionController::showImage() {
    image_->setVisible(floats());
}

void SelectionController::hideImage() {
    image_->hide();
}

void SelectionController::startBlinking() {
    blink_.start();
}

void SelectionController::showOutline(raster::Colour colour) {
    // Comes before the check because it also hides the image on the first tick after a selection
    // has ended.
    showImage();
    if (!floats())
        return;
    selection::drawOutline(image_->picture().bitmap(), colour);
    outlineDrawn_ = true;
    image_->refreshOutline();
}

// The outline drawn since is drawn again, so the blink keeps its rhythm.
void SelectionController::makeCells() {
    // Remembered so that `followView` can tell when the background has changed.
    cellsBack_ = host_.backColor();
    cells_ = selection::selectionCells(state_.floating, cellsBack_);
    // `selectionCells` gives new cells with nothing stretched, so this has to follow it.
    cells_.stretched = selection::stretchCells(cells_, doc_.format.zoom);
}

// A 32-bit selection's pixels short of opaque show over the background, which may be another.
void SelectionController::followView() {
    if (!floats() || !composedGrid_)
        return;
    const selection::SelectionGrid grid = *composedGrid_;
    // The cells themselves depend on the background here. Emptying `composedGrid_` makes `place`
    // compose everything, where opaque cells would otherwise get their outline bands at most.
    if (state_.floating.colour.isScreen() && host_.backColor() != cellsBack_) {
        makeCells();
        composedGrid_.reset();
    } else if (cells_.opaque) {
        return;
    }
    // Read before `place`, which clears it.
    const bool outlined = outlineDrawn_;
    place(grid);
    if (outlined)
        showOutline(blink_.colour());
}

void SelectionController::grasp(QPoint at) {
    state_.graspX = at.x();
    state_.graspY = at.y();
    state_.grasping = true;
}

// The status is set before the grasp is checked, so hovering shows the place too. The pointer is
// measured from the image, which moves along, so the grasp point stays valid for the whole drag.
// At zoom 10, with the image at 40, grasped at 25 and the pointer at 38, the wanted edge is 40 +
// 38 - 25 = 53; if that snaps to 50, `selX` becomes 5.
void SelectionController::drag(QPoint at) {
    selection::FloatingSelection& floating = state_.floating;
    host_.setCellStatus("[X = " + std::to_string(floating.selX) +
                        " Y = " + std::to_string(floating.selY) + "]");
    if (!state_.grasping)
        return;
    const int zoom = doc_.format.zoom;
    const QPoint placed = image_->viewPosition();
    const int left = selection::snapToCell(placed.x() + at.x() - state_.graspX, zoom);
    const int top = selection::snapToCell(placed.y() + at.y() - state_.graspY, zoom);
    // Moves within the same cell compose and report nothing.
    if (left / zoom == floating.selX && top / zoom == floating.selY)
        return;
    floating.selX = left / zoom;
    floating.selY = top / zoom;
    place(selection::SelectionGrid::Drag);
    host_.showPreview(
        dragPreview_.at(doc_, cells_, {floating.selX, floating.selY}, host_.backColor()));
    changes_.note(document::Change::Selection);
}

void SelectionController::followZoom() {
    if (!floats() || cells_.stretched.zoom == doc_.format.zoom)
        return;
    // The words per cell do not depend on the zoom, so stretching them again is enough. The
    // picture then starts afresh with a new selection's grid, even after a drag.
    cells_.stretched = selection::stretchCells(cells_, doc_.format.zoom);
    composedGrid_.reset();
    place(selection::SelectionGrid::View);
}

// An opaque selection's picture does not depend on what lies under it: moved with the same
// grid, only the outline drawn on it since is composed away.
void SelectionController::place(selection::SelectionGrid grid) {
    const selection::FloatingSelection& floating = state_.floating;
    const int zoom = doc_.format.zoom;
    const raster::Point at{floating.selX * zoom, floating.selY * zoom};
    // Size and place come before composing: a change of size puts in a new bitmap, and `shown`
    // below must refer to that one.
    image_->setPictureSize(floating.width() * zoom, floating.height() * zoom);
    image_->place({at.x, at.y}, zoom);
    const auto compose = [&](raster::Rect area) {
        selection::composeSelectionArea(image_->picture().bitmap(), area, view_.bitmap(), cells_,
                                        at, doc_.format, grid);
    };
    const raster::Bitmap& shown = std::as_const(image_->picture()).bitmap();
    // An empty `composedGrid_` differs from either grid, so a first placing lands here too. With
    // the same grid, opaque cells and no outline drawn, moving the widget was enough.
    if (!cells_.opaque || composedGrid_ != grid) {
        compose(shown.bounds());
        image_->refresh();
    } else if (outlineDrawn_) {
        for (const raster::Rect band : selection::outlineBands(shown.width(), shown.height()))
            compose(band);
        image_->refreshOutline();
    }
    composedGrid_ = grid;
    // The composing above left no outline; the next tick draws it.
    outlineDrawn_ = false;
}

}  // namespace kelvo::ui
