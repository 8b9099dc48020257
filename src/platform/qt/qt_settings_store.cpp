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
    // QSettings writes the change itself as soon as the program is idle, so a crash later in
    // the run keeps the list, and files opened together cost one write, which waits for the
    // disk, instead of one each.
    settings_.setValue(QString::fromStdString(key), list);
}

}  // namespace kelvo::platform
