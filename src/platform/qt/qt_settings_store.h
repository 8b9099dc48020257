#pragma once

#include <QSettings>
#include <QString>

#include "platform/settings_store.h"

namespace kelvo::platform {

// The user's settings file, $XDG_CONFIG_HOME/kelvo-editor/kelvo-editor.conf (or under
// ~/.config), and the one versions up to 0.3 wrote, Kelvo/Kelvo Editor.conf there.
QString userSettingsFile();
QString olderUserSettingsFile();

// The settings through QSettings, in an INI file.
class QtSettingsStore : public SettingsStore {
  public:
    explicit QtSettingsStore(const QString& iniFile);
    // The first time `iniFile` is made, it takes over what `olderFile` holds, if it exists;
    // the older file is left as it is.
    QtSettingsStore(const QString& iniFile, const QString& olderFile);

    std::vector<std::string> stringList(const std::string& key) const override;
    void setStringList(const std::string& key, const std::vector<std::string>& values) override;

  private:
    QSettings settings_;
};

}  // namespace kelvo::platform
