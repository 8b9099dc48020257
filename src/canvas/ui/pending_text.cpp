/*
 * Carries a pending text from the input form to the active document. Edits and font choices redraw
 * pictures_, which overlay_ refers to, and OK stamps those same pictures. The flag
 * editor_.textActive decides whether the text counts as pending, and every path that ends the text
 * clears it.
 */
#include "canvas/ui/pending_text.h"

#include "canvas/ui/text_input_form.h"

namespace kelvo::ui {

PendingText::PendingText(TTextInputForm& form, platform::UserInterface& ui,
                         canvas::EditorState& editor, std::function<TextTarget*()> activeTarget)
    : QObject(&form),
      form_(form),
      ui_(ui),
      editor_(editor),
      activeTarget_(std::move(activeTarget)) {
    connect(&form_, &TTextInputForm::textEdited, this, [this] { RenderText(); });
    connect(&form_, &TTextInputForm::styleClicked, this, [this] { chooseTextFont(); });
    // The text is rendered once more because applyText stamps pictures_ as they stand, and the
    // paint or the position may have changed since the last edit.
    connect(&form_, &TTextInputForm::okClicked, this, [this] {
        RenderText();
        form_.hide();
        applyText();
    });
    connect(&form_, &TTextInputForm::cancelClicked, this, [this] {
        editor_.textActive = false;
        form_.hide();
    });
}

const canvas::TextOverlay* PendingText::overlay() const {
    // Pictures of zero width have not been rendered, so there is nothing to lay over the document.
    const bool rendered = pictures_.shape.width() > 0;
    return editor_.textActive && rendered ? &overlay_ : nullptr;
}

void PendingText::beginText() {
    form_.startText();
}

void PendingText::RenderText() {
    TextTarget* target = activeTarget_();
    if (!target)
        return;
    const colours::Paints& paints = target->textPaints();
    // A left paint that stands for the background takes the editor's back colour and shows opaque;
    // leftAlpha counts for an ordinary paint.
    const raster::Colour paint = paints.leftIsBack ? editor_.backColor : paints.leftColor;
    overlay_.alpha = paints.leftIsBack ? 0xFF : paints.leftAlpha;
    canvas::renderTextPictures(pictures_, ui_.textRasteriser(), form_.textFont(), form_.text(),
                               {editor_.textX, editor_.textY},
                               target->textDocument().format.imageSize, paint);
    target->showText();
}

void PendingText::applyText() {
    // Cleared before the checks, so the text ends even with no target, and overlay() is already
    // null while the stamp runs.
    editor_.textActive = false;
    TextTarget* target = activeTarget_();
    if (!target || pictures_.shape.width() == 0)
        return;
    const bool transparent = target->textPaints().leftIsBack;
    const std::uint8_t alpha = target->textPaints().leftAlpha;
    // The lambda borrows locals of this call, so stampText must run it before returning.
    target->stampText([&](document::Document& doc) {
        canvas::applyTextPictures(doc, pictures_, transparent, alpha);
    });
}

void PendingText::stampNow() {
    if (!editor_.textActive)
        return;
    RenderText();
    form_.hide();
    applyText();
}

bool PendingText::dropByKey() {
    if (!editor_.textActive)
        return false;
    editor_.textActive = false;
    form_.hide();
    if (TextTarget* target = activeTarget_())
        target->showText();
    return true;
}

void PendingText::chooseTextFont() {
    // With no font chosen the form keeps its old one.
    if (const auto font = ui_.chooseFont(form_.textFont()))
        form_.setTextFont(*font);
    RenderText();
}

}  // namespace kelvo::ui
