/*
 * Runs a form in Qt's modal loop and returns its result.
 */
#include "platform/qt/form_runner.h"

#include <QDialog>

namespace kelvo::platform {

int QtFormRunner::exec(QDialog& dialog) {
    return dialog.exec();
}

}  // namespace kelvo::platform
