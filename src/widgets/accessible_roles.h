#pragma once

#include <QAccessible>

class QWidget;

namespace kelvo::ui {

// Gives a widget of the program's own the role assistive technology should read it as (the
// view a canvas, a status panel a text, a preview a picture); Qt would call it a plain client
// area. Its name and description stay the widget's accessible name and description. Set
// before the name and description, so that no listener meets the plain one first.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

}  // namespace kelvo::ui
