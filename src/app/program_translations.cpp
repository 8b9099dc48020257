/*
 * Installs up to two Qt translators and gives the raster code a function that looks texts up
 * through them.
 */
#include "app/program_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "raster/translation.h"

namespace kelvo::ui {

namespace {

std::string translateWithQt(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

ProgramTranslations::ProgramTranslations(const QLocale& locale) {
    qtLoaded_ = qt_.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded_)
        QCoreApplication::installTranslator(&qt_);
    // Qt asks the translator installed last first, so this catalog wins over Qt's where both hold
    // a text.
    editorLoaded_ = editor_.load(locale, "kelvo-editor", "_", ":/i18n");
    if (editorLoaded_)
        QCoreApplication::installTranslator(&editor_);
    raster::setTranslator(translateWithQt);
}

ProgramTranslations::~ProgramTranslations() {
    raster::setTranslator(nullptr);
    // Removing a translator that was not installed does nothing.
    QCoreApplication::removeTranslator(&editor_);
    QCoreApplication::removeTranslator(&qt_);
}

}  // namespace kelvo::ui
