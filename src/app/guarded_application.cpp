/*
 * Wraps event delivery in a try block, shows an escaped exception through the interface set
 * beforehand, and then reports the event as not handled.
 */
#include "app/guarded_application.h"

#include <exception>

#include "document/error_report.h"

namespace kelvo::ui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (ui_)
            document::showUnexpectedError(*ui_, e.what());
    } catch (...) {
        if (ui_)
            document::showUnexpectedError(*ui_, nullptr);
    }
    return false;
}

}  // namespace kelvo::ui
