#pragma once

#include <QApplication>

#include "platform/user_interface.h"

namespace kelvo::ui {

// The program's application object. A failure that escapes a command is caught where the
// event is delivered and shown in the error box, so the program and every other document
// live on.
class GuardedApplication final : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    // Where the error box is shown; until set, the failure is only caught.
    void reportErrorsTo(platform::UserInterface* ui) { ui_ = ui; }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    platform::UserInterface* ui_ = nullptr;
};

}  // namespace kelvo::ui
