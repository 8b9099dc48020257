#pragma once

#include <QSettings>
#include <QString>

#include "platform/settings_store.h"

namespace kelvo::platform {

// The user's settings through QSettings: the program's own place, or an INI file.
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();
    explicit QtSettingsStore(const QString& iniFile);

    std::vector<std::string> stringList(const std::string& key) const override;
    void setStringList(const std::string& key, const std::vector<std::string>& values) override;

  private:
    QSettings settings_;
};

}  // namespace kelvo::platform
