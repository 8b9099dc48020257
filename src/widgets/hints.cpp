/*
 * Splits a hint at its first bar and hands the parts to a widget or an action.
 */
#include "widgets/hints.h"

#include <QAction>
#include <QCoreApplication>
#include <QStatusTipEvent>
#include <QWidget>

namespace kelvo::ui {

QString shortHint(const QString& hint) {
    return hint.section('|', 0, 0);
}

QString longHint(const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    // Later bars stay in the text: "a|b|c" gives "b|c".
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(shortHint(hint));
    widget->setStatusTip(longHint(hint));
    // Qt sends the status tip when the pointer enters, so a hint changed underneath it needs an
    // event of its own.
    if (widget->underMouse()) {
        QStatusTipEvent tip(longHint(hint));
        QCoreApplication::sendEvent(widget, &tip);
    }
}

void setHint(QAction* action, const QString& hint) {
    action->setStatusTip(longHint(hint));
}

}  // namespace kelvo::ui
