#pragma once

#include "platform/qt/form_runner.h"
#include "scripted_user_interface.h"

namespace kelvo::platform {

// Runs forms through the script of a ScriptedUserInterface, so a form is a question like any
// message box and takes its answer from the same queue.
class ScriptedFormRunner final : public FormRunner {
  public:
    explicit ScriptedFormRunner(ScriptedUserInterface& ui) : ui_(ui) {}
    int exec(QDialog& dialog) override { return ui_.runForm(dialog); }

  private:
    ScriptedUserInterface& ui_;
};

}  // namespace kelvo::platform
