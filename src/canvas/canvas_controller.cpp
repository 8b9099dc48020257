#include "canvas/canvas_controller.h"

#include <string>

namespace kelvo::canvas {

namespace {

// Positions outside the view arrive while the mouse is captured and are used as they are.
// True when the mouse is over another cell than before.
bool locate(const ToolContext& ctx, int x, int y) {
    const int zoom = ctx.doc.format.zoom;
    const MouseState before = ctx.mouse;
    ctx.mouse.downX = cellOf(x, zoom);
    ctx.mouse.downY = cellOf(y, zoom);
    ctx.mouse.located = true;
    return !before.located || ctx.mouse.downX != before.downX || ctx.mouse.downY != before.downY;
}

void holdButton(MouseState& mouse, MouseButton button) {
    if (button == MouseButton::Right)
        mouse.rightDown = true;
    if (button == MouseButton::Left)
        mouse.leftDown = true;
}

std::string cellStatus(const MouseState& mouse) {
    return "X = " + std::to_string(mouse.downX) + " Y = " + std::to_string(mouse.downY);
}

}  // namespace

// A tool may take a paint from the image; the paints are the window's, so it notes them.
void CanvasController::press(MouseButton button, [[maybe_unused]] bool shift, int x, int y) {
    const auto changing = changes_.scope();
    const colours::Paints paints = ctx_.paints;
    if (locate(ctx_, x, y))
        changes_.note(document::Change::Cell);
    holdButton(ctx_.mouse, button);
    if (!press_)
        press_.emplace(steps_.beginPress(current().stepName()));
    // Every press marks the document, also one made while another button is held.
    steps_.markChanged();
    current().press(ctx_);
    if (ctx_.paints != paints)
        changes_.note(document::Change::Paints);
    if (!pressHeld())
        endStep();
}

void CanvasController::move(bool shift, int x, int y) {
    if (locate(ctx_, x, y))
        changes_.note(document::Change::Cell);
    ctx_.host.setCellStatus(cellStatus(ctx_.mouse));
    if (held(ctx_.mouse))
        current().move(ctx_, shift);
}

void CanvasController::release(bool shift) {
    const auto changing = changes_.scope();
    if (held(ctx_.mouse))
        current().release(ctx_, shift);
    ctx_.mouse.leftDown = false;
    ctx_.mouse.rightDown = false;
    endStep();
}

void CanvasController::endHeldPress() {
    if (!pressHeld())
        return;
    const auto changing = changes_.scope();
    ctx_.mouse.leftDown = ctx_.mouse.rightDown = false;
    endStep();
}

void CanvasController::endStep() {
    if (press_)
        press_->commit();
    press_.reset();
}

}  // namespace kelvo::canvas
