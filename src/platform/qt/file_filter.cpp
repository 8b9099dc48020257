#include "platform/qt/file_filter.h"

#include <QStringList>

namespace kelvo::platform {

QString toQtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters.append(parts[i] + " (" + patterns.trimmed() + ")");
    }
    return filters.join(";;");
}

}  // namespace kelvo::platform
