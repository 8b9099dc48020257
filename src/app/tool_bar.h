#pragma once

#include <QFrame>
#include <array>

class QButtonGroup;
class QToolButton;

namespace kelvo::ui {

class BackColorCombo;

// The frame's tool bar: file and clipboard buttons, the seven tools as one exclusive
// group (B0 to B6), and the background colour list.
class ToolBar : public QFrame {
    Q_OBJECT
  public:
    explicit ToolBar(QWidget* parent);

    QToolButton* bNew() const { return bNew_; }
    QToolButton* bOpen() const { return bOpen_; }
    QToolButton* bSave() const { return bSave_; }
    QToolButton* bCopy() const { return bCopy_; }
    QToolButton* bPaste() const { return bPaste_; }
    QToolButton* tool(int number) const { return tools_[std::size_t(number)]; }
    BackColorCombo* backColorCombo() const { return combo_; }

  signals:
    // A tool button was clicked; it is already down.
    void toolClicked();

  private:
    QToolButton* addButton(const char* name, const char* glyph, const char* hint);
    void addSeparator();

    QToolButton* bNew_ = nullptr;
    QToolButton* bOpen_ = nullptr;
    QToolButton* bSave_ = nullptr;
    QToolButton* bCopy_ = nullptr;
    QToolButton* bPaste_ = nullptr;
    std::array<QToolButton*, 7> tools_{};
    QButtonGroup* group_ = nullptr;
    BackColorCombo* combo_ = nullptr;
};

}  // namespace kelvo::ui
