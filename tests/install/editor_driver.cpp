// Uses a real, installed editor as a user would, for the tests of the installed program:
// loaded into it with LD_PRELOAD, it starts with the application, makes a new icon (saved
// under $KELVO_DRIVE_SAVE_AS) unless the command line opened one, paints a cell, saves and
// closes the frame. With $KELVO_DRIVE_HOLD set, it makes "$KELVO_DRIVE_HOLD.ready" once the
// document is open and waits for $KELVO_DRIVE_HOLD to exist before painting. Any message
// box, or a step that never comes, ends the program with status 3.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

enum class Step { Start, WaitForDocument, Hold, Paint, Save, Close };

QWidget* frameWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "MainForm")
            return top;
    return nullptr;
}

// A control of the frame; the document windows' views are inside "ClientArea" (the About
// box has an "Image1" of its own).
QWidget* findWidget(const char* name, const char* inside = nullptr) {
    QWidget* root = frameWindow();
    if (root != nullptr && inside != nullptr)
        root = root->findChild<QWidget*>(inside);
    return root == nullptr ? nullptr : root->findChild<QWidget*>(name);
}

void fail(const QString& why) {
    std::fprintf(stderr, "editor driver: %s\n", qPrintable(why));
    std::_Exit(3);
}

// The editor's application object sees only Qt's options, so the program's own command
// line tells whether it was given files.
bool startedWithFiles() {
    QFile commandLine("/proc/self/cmdline");
    if (!commandLine.open(QIODevice::ReadOnly))
        fail("no /proc/self/cmdline");
    return commandLine.readAll().count('\0') > 1;
}

void click(QWidget* target, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

// Acts from the event loop, not from inside a tick: the dialogs an action opens run their
// own loops, in which the ticks must go on.
template <class Action>
void later(QWidget* target, Action action) {
    if (target == nullptr)
        fail(QString("no widget for step"));
    QTimer::singleShot(0, target, [target, action] { action(target); });
}

// Answers whatever dialog the editor runs: the New dialog with its choices as they are,
// the save dialog with the name to use. A message box is never expected.
bool answerDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return false;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        fail("the editor said: " + box->text());
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        // Typed into the name box, as a user would; selectFile() goes by the folder model,
        // which may not have been read yet.
        auto* typed = files->findChild<QLineEdit*>("fileNameEdit");
        if (typed == nullptr)
            fail("the file dialog has no name box");
        typed->setText(qEnvironmentVariable("KELVO_DRIVE_SAVE_AS"));
        static_cast<QDialog*>(files)->done(QDialog::Accepted);
        return true;
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->accept();
        return true;
    }
    return false;
}

class Driver : public QObject {
  public:
    explicit Driver(QObject* parent) : QObject(parent) {
        connect(&ticks_, &QTimer::timeout, this, [this] { tick(); });
        ticks_.start(20);
        QTimer::singleShot(30000, this,
                           [this] { fail(QString("stuck at step %1").arg(int(step_))); });
    }

  private:
    void tick() {
        if (answerDialog())
            return;
        QWidget* frame = frameWindow();
        QWidget* view = findWidget("Image1", "ClientArea");
        const QString hold = qEnvironmentVariable("KELVO_DRIVE_HOLD");
        switch (step_) {
            case Step::Start:
                if (frame == nullptr || !frame->isVisible())
                    return;
                if (!startedWithFiles())
                    later(findWidget("BNew"),
                          [](QWidget* b) { static_cast<QAbstractButton*>(b)->click(); });
                step_ = Step::WaitForDocument;
                return;
            case Step::WaitForDocument:
                if (view == nullptr || !view->isVisible())
                    return;
                if (!hold.isEmpty()) {
                    QFile ready(hold + ".ready");
                    ready.open(QIODevice::WriteOnly);
                }
                step_ = hold.isEmpty() ? Step::Paint : Step::Hold;
                return;
            case Step::Hold:
                if (QFile::exists(hold))
                    step_ = Step::Paint;
                return;
            case Step::Paint:
                later(view, [](QWidget* v) { click(v, QPoint(15, 15)); });
                step_ = Step::Save;
                return;
            case Step::Save:
                later(findWidget("BSave"),
                      [](QWidget* b) { static_cast<QAbstractButton*>(b)->click(); });
                step_ = Step::Close;
                return;
            case Step::Close:
                ticks_.stop();
                later(frame, [](QWidget* f) { f->close(); });
                return;
        }
    }

    QTimer ticks_;
    Step step_ = Step::Start;
};

void startDriver() {
    QTimer::singleShot(0, [] { new Driver(QCoreApplication::instance()); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
