#pragma once

#include <QObject>
#include <functional>

#include "canvas/composition.h"
#include "canvas/editor_state.h"
#include "canvas/text_pictures.h"
#include "colours/paints.h"
#include "document/document.h"
#include "platform/user_interface.h"

namespace kelvo::ui {

class TTextInputForm;

// The document a pending text is drawn over: the active document window.
class TextTarget {
  public:
    virtual ~TextTarget() = default;
    virtual const document::Document& textDocument() const = 0;
    virtual const colours::Paints& textPaints() const = 0;
    // Shows the document again, with the pending text if there is one.
    virtual void showText() = 0;
    // Stamps the text into the document as one undo step named "text".
    virtual void stampText(const std::function<void(document::Document&)>& stamp) = 0;
};

// The pending text of the text tool, shared by every document window: typed in the Text
// input window and drawn over the active document until OK stamps it or Cancel drops it.
class PendingText : public QObject {
    Q_OBJECT
  public:
    // `activeTarget` gives the active document window, null when there is none.
    PendingText(TTextInputForm& form, platform::UserInterface& ui, canvas::EditorState& editor,
                std::function<TextTarget*()> activeTarget);

    // The text's work pictures while a text is pending, else null.
    const canvas::TextOverlay* overlay() const;
    // Empties the text window's edit box and shows the window.
    void beginText();
    // Draws the pending text again with the text window's font and text.
    void RenderText();
    // Stamps a pending text as its OK does, before the image under it changes; nothing
    // without one.
    void stampNow();
    // Escape: drops a pending text and shows the document without it; false without one.
    bool dropByKey();

  private:
    void applyText();
    void chooseTextFont();

    TTextInputForm& form_;
    platform::UserInterface& ui_;
    canvas::EditorState& editor_;
    std::function<TextTarget*()> activeTarget_;
    canvas::TextPictures pictures_;
    canvas::TextOverlay overlay_{pictures_.shape, pictures_.colour};
};

}  // namespace kelvo::ui
