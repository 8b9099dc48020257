#pragma once

class QDialog;

namespace kelvo::platform {

// Runs the program's own modal forms, so tests can fill them in instead of a user.
class FormRunner {
  public:
    virtual ~FormRunner() = default;
    // QDialog::Accepted or QDialog::Rejected.
    virtual int exec(QDialog& dialog) = 0;
};

class QtFormRunner final : public FormRunner {
  public:
    int exec(QDialog& dialog) override;
};

}  // namespace kelvo::platform
