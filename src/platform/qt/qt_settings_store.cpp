#include "platform/qt/qt_settings_store.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace kelvo::platform {

namespace {

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

}  // namespace

QString userSettingsFile() {
    return configFolder() + "/kelvo-editor/kelvo-editor.conf";
}

QString olderUserSettingsFile() {
    return configFolder() + "/Kelvo/Kelvo Editor.conf";
}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(iniFile, QSettings::IniFormat) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile, const QString& olderFile)
    : settings_(iniFile, QSettings::IniFormat) {
    if (QFileInfo::exists(iniFile) || !QFileInfo::exists(olderFile))
        return;
    const QSettings older(olderFile, QSettings::IniFormat);
    for (const QString& key : older.allKeys()) settings_.setValue(key, older.value(key));
    // Written now, so that a run that changes nothing still leaves the new file, and the
    // older one is never read again.
    settings_.sync();
}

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
