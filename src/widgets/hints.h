#pragma once

#include <QString>

class QAction;
class QWidget;

namespace kelvo::ui {

// Hints have the form short|long: the short part is the tooltip, the long part is shown in
// the status bar while the pointer rests on the control. A hint without a bar is both.
QString shortHint(const QString& hint);
QString longHint(const QString& hint);

// Sets both parts; if the pointer is over the control, the status bar follows at once.
void setHint(QWidget* widget, const QString& hint);
void setHint(QAction* action, const QString& hint);

}  // namespace kelvo::ui
