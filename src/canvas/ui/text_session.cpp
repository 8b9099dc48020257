/*
 * Takes a text from typing to stamping. Edits and font changes render pictures_ anew from the
 * form's font and text, the editor's position and the left paint, and the active target is told to
 * show the result. OK renders once more, hides the form and stamps; Cancel and dropByKey clear
 * editor_.textActive without stamping. That flag decides whether pendingText() offers the overlay.
 */
#include "canvas/ui/text_session.h"

#include "canvas/ui/text_input_form.h"

namespace kelvo::ui {

TextSession::TextSession(TTextInputForm& form, platform::UserInterface& ui,
                         canvas::EditorState& editor, std::function<TextTarget*()> activeTarget)
    : QObject(&form),
      form_(form),
      ui_(ui),
      editor_(editor),
      activeTarget_(std::move(activeTarget)) {
    connect(&form_, &TTextInputForm::textEdited, this, [this] { RenderText(); });
    connect(&form_, &TTextInputForm::styleClicked, this, [this] { chooseTextFont(); });
    connect(&form_, &TTextInputForm::okClicked, this, [this] {
        // Rendered again before stamping, because the paint, the position or the active window may
        // have changed since the last edit.
        RenderText();
        form_.hide();
        applyText();
    });
    connect(&form_, &TTextInputForm::cancelClicked, this, [this] {
        editor_.textActive = false;
        form_.hide();
    });
}

const canvas::TextOverlay* TextSession::pendingText() const {
    // A shape of width 0 means there are no rendered pictures to show yet.
    const bool rendered = pictures_.shape.width() > 0;
    return editor_.textActive && rendered ? &overlay_ : nullptr;
}

void TextSession::beginText() {
    form_.startText();
}

void TextSession::RenderText() {
    TextTarget* target = activeTarget_();
    if (!target)
        return;
    const colours::Paints& paints = target->textPaints();
    // A transparent left paint has no colour of its own, so the preview uses the background
    // colour; applyText passes the transparency on separately.
    const raster::Colour paint = paints.leftIsBack ? editor_.backColor : paints.leftColor;
    canvas::renderTextPictures(pictures_, ui_.textRasteriser(), form_.textFont(), form_.text(),
                               {editor_.textX, editor_.textY},
                               target->textDocument().format.imageSize, paint);
    target->showText();
}

void TextSession::applyText() {
    // Cleared before stamping, so pendingText() is already null if the target redraws during
    // stampText.
    editor_.textActive = false;
    TextTarget* target = activeTarget_();
    if (!target || pictures_.shape.width() == 0)
        return;
    const bool transparent = target->textPaints().leftIsBack;
    target->stampText(
        [&](document::Document& doc) { canvas::applyTextPictures(doc, pictures_, transparent); });
}

bool TextSession::dropByKey() {
    if (!editor_.textActive)
        return false;
    editor_.textActive = false;
    form_.hide();
    if (TextTarget* target = activeTarget_())
        target->showText();
    return true;
}

void TextSession::chooseTextFont() {
    // Without a chosen font the old one stays, and the text is rendered either way.
    if (const auto font = ui_.chooseFont(form_.textFont()))
        form_.setTextFont(*font);
    RenderText();
}

}  // namespace kelvo::ui
