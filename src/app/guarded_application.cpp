#include "app/guarded_application.h"

#include <exception>

#include "widgets/error_box.h"

namespace kelvo::ui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (ui_)
            showUnexpectedError(*ui_, e.what());
    } catch (...) {
        if (ui_)
            showUnexpectedError(*ui_, nullptr);
    }
    return false;
}

}  // namespace kelvo::ui
