#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

namespace kelvo::platform {

// Runs `act` on the modal window of type T once it is shown, in place of a user.
template <typename T>
void whenShown(std::function<void(T&)> act) {
    QTimer::singleShot(0, [act] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "no modal window of the expected type";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        act(*window);
    });
}

}  // namespace kelvo::platform
