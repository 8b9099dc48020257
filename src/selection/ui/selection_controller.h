#pragma once

#include <QPoint>
#include <optional>
#include <string>

#include "document/change_report.h"
#include "document/document.h"
#include "document/edit_steps.h"
#include "document/icon_check.h"
#include "raster/canvas.h"
#include "selection/drag_preview.h"
#include "selection/selection_picture.h"
#include "selection/selection_state.h"

class QCursor;
class QWidget;

namespace kelvo::ui {

class OutlineBlink;
class SelectionImage;

// What the floating selection asks of the document window that holds it.
class SelectionHost {
  public:
    virtual ~SelectionHost() = default;
    // Puts the select button down; the view takes the select tool's pointer and hint.
    virtual void chooseSelectTool() = 0;
    // Ends a press whose release has not come, with its step.
    virtual void endHeldPress() = 0;
    virtual void setCellStatus(const std::string& text) = 0;
    virtual void showPreview(const raster::Bitmap& preview) = 0;
    virtual raster::Colour backColor() = 0;
};

// The floating selection of one document window: lifting it out of the document, floating
// it over the view as its selection image, the grasp and drag of that image, its blinking
// outline, and stamping or dropping it. A selection floats while its undo step does: from
// the lift (or paste) until it is stamped or dropped, or undone. What it changes is
// reported once per call, with the selection's own moves noted.
class SelectionController {
  public:
    // The selection image is made a child of `window`, above what it holds so far.
    SelectionController(document::Document& doc, document::EditSteps& steps,
                        document::ChangeReport& changes, const raster::Canvas& view,
                        OutlineBlink& blink, SelectionHost& host, QWidget* window,
                        const QCursor& hand);

    const selection::SelectionState& state() const { return state_; }
    bool floats() const { return steps_.floats(); }
    SelectionImage* image() const { return image_; }

    // Lifts `block` (image cells) out of the document and floats it; the image before the
    // lift starts the selection's step.
    void lift(raster::Rect block);
    // Floats `floating` at its place with a new selection's grid and starts the blink; the
    // image shows at the blink's next tick. Its step is named `stepName`.
    void floatSelection(selection::FloatingSelection floating, std::string stepName);
    // A finding's pixels float to be seen, not edited: lifted like a block, but put back
    // exactly as they were when the selection ends where it was lifted.
    void liftFinding(raster::Rect block);
    // Whether the finding lifted from `block` still floats where it was lifted.
    bool floatsFinding(raster::Rect block) const;

    // Stamps a floating selection into the document, ending its step.
    void commit();
    // A floating selection of the whole image, with the select tool.
    void selectAll();
    // Escape: stamps a floating selection where it is.
    void commitByKey();
    // Floats the pixels of a finding of the check, with the select tool; for the hot spot,
    // its cell alone.
    void selectFinding(const document::Finding& finding);
    // The window became active: a selection floats on, blinking, under the select tool only.
    void followActivation(bool selectTool);
    // Drops a floating selection, leaving the image without the block it was lifted from;
    // the step is named "delete".
    void drop();
    // As drop, for Delete and Cut, under the command's step name.
    void remove(const std::string& stepName);
    // Its step went on another way: taken back by Undo, its image goes at once; stamped or
    // dropped, it goes at the blink's next tick.
    void followStep();

    // The image shows while a selection floats.
    void showImage();
    void hideImage();
    void startBlinking();
    // A tick of the blink while this window is active.
    void showOutline(raster::Colour colour);
    // The view changed under the selection (composed on a new background, say): a selection
    // that lets it through shows it again.
    void followView();
    // The view took another zoom: a floating selection is shown at it.
    void followZoom();

    void grasp(QPoint at);
    void drag(QPoint at);
    void release() { state_.grasping = false; }

  private:
    bool findingFloats() const;
    // The floating selection's cells over the background of now, stretched at the zoom.
    void makeCells();
    bool putBackFinding();
    // The picture at the selection's place with `grid`, composed only where it changed.
    void place(selection::SelectionGrid grid);

    document::Document& doc_;
    document::EditSteps& steps_;
    document::ChangeReport& changes_;
    const raster::Canvas& view_;
    OutlineBlink& blink_;
    SelectionHost& host_;
    SelectionImage* image_;
    selection::SelectionState state_;
    selection::SelectionCells cells_;
    raster::Colour cellsBack_ = raster::kWhite;  // the background the cells were made over
    selection::DragPreview dragPreview_;
    // The grid of the picture as composed, none until the selection's first placing.
    std::optional<selection::SelectionGrid> composedGrid_;
    bool outlineDrawn_ = false;
    // Floated here and not yet put down here.
    bool floated_ = false;
    // The block the last chosen finding lifted, until another selection floats.
    std::optional<raster::Rect> findingBlock_;
};

}  // namespace kelvo::ui
