#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

namespace kelvo::ui {

// A push button of a form at its fixed place, found by tests through its name.
inline QPushButton* placedButton(QWidget* form, const char* name, const QString& caption,
                                 QRect place) {
    auto* button = new QPushButton(caption, form);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

}  // namespace kelvo::ui
