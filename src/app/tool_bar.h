#pragma once

#include <QFrame>
#include <map>
#include <vector>

#include "canvas/editor_state.h"
#include "canvas/tool.h"
#include "canvas/ui/pointer_cursors.h"
#include "document/ui/document_environment.h"

class QButtonGroup;
class QToolButton;

namespace kelvo::ui {

class BackColorCombo;
class Commands;

// The frame's tool bar: buttons for the file and clipboard commands, one button per tool as
// one exclusive group (B0 to B6, each with its key), and the background colour list. The
// current tool is the editor's; the group shows it. It holds the tools' pointers.
class ToolBar : public QFrame, public ToolButtons {
    Q_OBJECT
  public:
    ToolBar(QWidget* parent, Commands& commands, canvas::EditorState& editor);

    QToolButton* tool(canvas::ToolId tool) const { return tools_.at(tool); }
    BackColorCombo* backColorCombo() const { return combo_; }
    // With no document open every tool is offered, as at start.
    void offerEveryTool();

    const QCursor& cursor(canvas::Pointer pointer) const override {
        return cursors_.cursor(pointer);
    }
    void offerHotSpot(bool cursor) override;
    void putSelectButtonDown() override;

  signals:
    // A tool was chosen, by its button or its key; it is the current tool.
    void toolClicked();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // A button's glyph, drawn again when the style or the palette changes.
    struct Glyph {
        QToolButton* button;
        const char* name;
        const char* disabledName;
    };

    QToolButton* addButton(const char* name, const char* glyph, const char* disabledGlyph = "");
    void addTool(const canvas::ToolDescription& tool);
    // A button showing the command's action, its state and its hint.
    void addCommandButton(const char* name, const char* glyph, QAction* action,
                          const char* disabledGlyph = "");
    void addSeparator();
    // Every button a square as tall as the style draws a button of an 18-pixel glyph, never
    // smaller than 25 x 25; the list as large as the style needs for a swatch, never smaller
    // than 41 x 22; the bar as tall as its tallest control needs.
    void fitToStyle();
    void showGlyphs();

    std::vector<Glyph> glyphs_;

    canvas::EditorState& editor_;
    PointerCursors cursors_;
    std::map<canvas::ToolId, QToolButton*> tools_;
    QButtonGroup* group_ = nullptr;
    BackColorCombo* combo_ = nullptr;
};

}  // namespace kelvo::ui
