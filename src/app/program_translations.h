#pragma once

#include <QLocale>
#include <QTranslator>

namespace kelvo::ui {

// The editor in the locale's language while it lives: Qt's own texts (its dialogs' buttons)
// from Qt's translations, the editor's from the catalog built into it, and the model's texts
// routed through the same catalog. A language without a catalog leaves the English texts.
class ProgramTranslations {
  public:
    explicit ProgramTranslations(const QLocale& locale);
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    bool qtTranslated() const { return qtLoaded_; }
    bool editorTranslated() const { return editorLoaded_; }

  private:
    QTranslator qt_;
    QTranslator editor_;
    bool qtLoaded_ = false;
    bool editorLoaded_ = false;
};

}  // namespace kelvo::ui
