#include "platform/qt/qt_settings_store.h"

#include <QStringList>

namespace kelvo::platform {

QtSettingsStore::QtSettingsStore() : settings_("Kelvo", "Kelvo Editor") {}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(iniFile, QSettings::IniFormat) {}

std::vector<std::string> QtSettingsStore::stringList(const std::string& key) const {
    std::vector<std::string> values;
    for (const QString& value : settings_.value(QString::fromStdString(key)).toStringList())
        values.push_back(value.toStdString());
    return values;
}

void QtSettingsStore::setStringList(const std::string& key,
                                    const std::vector<std::string>& values) {
    QStringList list;
    for (const std::string& value : values) list.append(QString::fromStdString(value));
    settings_.setValue(QString::fromStdString(key), list);
    // Written at once, so a crash later in the run keeps the list.
    settings_.sync();
}

}  // namespace kelvo::platform
