/*
 * Writes three application-wide Qt properties through static setters; it creates no window and
 * keeps no state.
 */
#include "app/program_identity.h"

#include <QApplication>
#include <QIcon>

#include "widgets/pictures.h"

namespace kelvo::ui {

void nameTheProgram() {
    QApplication::setApplicationName("Kelvo Editor");
    QApplication::setDesktopFileName(KELVO_APP_ID);
    QApplication::setWindowIcon(QIcon(picture("about_icon")));
}

}  // namespace kelvo::ui
