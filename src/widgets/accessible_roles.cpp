/*
 * Keeps a widget's role in a dynamic property and has an accessibility factory, installed by the
 * first call, build the interface from it; for other objects the factory returns null, which
 * leaves them to Qt.
 */
#include "widgets/accessible_roles.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace kelvo::ui {

namespace {

constexpr const char* kRoleProperty = "kelvoAccessibleRole";

QAccessibleInterface* withOwnRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

}  // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(withOwnRole);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, int(role));
    // A listener may have had the widget described already, as Qt's plain client area.
    if (QAccessible::isActive()) {
        // Qt keeps an interface once made, so one with another role is deleted; the next query
        // runs the factory, which needs the property set above.
        if (QAccessibleInterface* described = QAccessible::queryAccessibleInterface(widget);
            described && described->role() != role)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
    }
}

}  // namespace kelvo::ui
