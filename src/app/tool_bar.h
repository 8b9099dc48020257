#pragma once

#include <QFrame>
#include <map>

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

  private:
    QToolButton* addButton(const char* name, const char* glyph);
    void addTool(const canvas::ToolDescription& tool);
    // A button showing the command's action, its state and its hint.
    void addCommandButton(const char* name, const char* glyph, QAction* action);
    void addSeparator();

    canvas::EditorState& editor_;
    PointerCursors cursors_;
    std::map<canvas::ToolId, QToolButton*> tools_;
    QButtonGroup* group_ = nullptr;
    BackColorCombo* combo_ = nullptr;
};

}  // namespace kelvo::ui
