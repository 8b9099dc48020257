#include "widgets/window_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace kelvo::ui {

namespace {

bool closes(const QKeyEvent& key) {
    return key.matches(QKeySequence::Cancel) || key.matches(QKeySequence::Close) ||
           key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_W);
}

// Sees the window's key events, also those its children leave: a shortcut override taken
// here keeps the frame's commands from the key, which then closes the window.
class CloseKeys final : public QObject {
  public:
    explicit CloseKeys(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        const bool override = event->type() == QEvent::ShortcutOverride;
        if (!override && event->type() != QEvent::KeyPress)
            return false;
        if (!closes(*static_cast<QKeyEvent*>(event)))
            return false;
        event->accept();
        if (!override)
            window_->close();
        return true;
    }

  private:
    QWidget* window_;
};

}  // namespace

void closeByKeys(QWidget* window) {
    window->installEventFilter(new CloseKeys(window));
}

}  // namespace kelvo::ui
