#pragma once

#include <QFrame>
#include <array>

#include "canvas/editor_state.h"
#include "canvas/ui/pointer_cursors.h"
#include "document/ui/document_environment.h"

class QButtonGroup;
class QToolButton;

namespace kelvo::ui {

class BackColorCombo;
class Commands;

// The frame's tool bar: buttons for the file and clipboard commands, the seven tools as one
// exclusive group (B0 to B6), and the background colour list. It holds the tools' pointers.
class ToolBar : public QFrame, public ToolButtons {
    Q_OBJECT
  public:
    ToolBar(QWidget* parent, Commands& commands, canvas::EditorState& editor);

    QToolButton* tool(canvas::ToolId tool) const { return tools_[std::size_t(tool)]; }
    // The tool whose button is down.
    canvas::ToolId checkedTool() const;
    BackColorCombo* backColorCombo() const { return combo_; }

    const QCursor& cursor(canvas::Pointer pointer) const override {
        return cursors_.cursor(pointer);
    }
    void offerHotSpot(bool cursor) override;
    void putSelectButtonDown() override;

  signals:
    // A tool button was clicked; it is already down.
    void toolClicked();

  private:
    QToolButton* addButton(const char* name, const char* glyph);
    // A button showing the command's action, its state and its hint.
    void addCommandButton(const char* name, const char* glyph, QAction* action);
    void addSeparator();

    canvas::EditorState& editor_;
    PointerCursors cursors_;
    std::array<QToolButton*, 7> tools_{};
    QButtonGroup* group_ = nullptr;
    BackColorCombo* combo_ = nullptr;
};

}  // namespace kelvo::ui
