#include "app/program_identity.h"

#include <QApplication>
#include <QIcon>

namespace kelvo::ui {

void nameTheProgram() {
    QApplication::setApplicationName("Kelvo Editor");
    QApplication::setWindowIcon(QIcon(":/pictures/about_icon.xpm"));
}

}  // namespace kelvo::ui
