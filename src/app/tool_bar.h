#pragma once

#include <QFrame>
#include <array>

class QButtonGroup;
class QToolButton;

namespace kelvo::ui {

class BackColorCombo;
class Commands;

// The frame's tool bar: buttons for the file and clipboard commands, the seven tools as one
// exclusive group (B0 to B6), and the background colour list.
class ToolBar : public QFrame {
    Q_OBJECT
  public:
    ToolBar(QWidget* parent, Commands& commands);

    QToolButton* tool(int number) const { return tools_[std::size_t(number)]; }
    BackColorCombo* backColorCombo() const { return combo_; }

  signals:
    // A tool button was clicked; it is already down.
    void toolClicked();

  private:
    QToolButton* addButton(const char* name, const char* glyph);
    // A button showing the command's action, its state and its hint.
    void addCommandButton(const char* name, const char* glyph, QAction* action);
    void addSeparator();

    std::array<QToolButton*, 7> tools_{};
    QButtonGroup* group_ = nullptr;
    BackColorCombo* combo_ = nullptr;
};

}  // namespace kelvo::ui
