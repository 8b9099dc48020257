#include "platform/qt/file_filter.h"

#include <QStringList>

namespace kelvo::platform {

namespace {
// "Icons (ico)" already names its patterns; the dialog shows them once, as it finds them.
QString nameWithoutPatterns(const QString& name) {
    QString trimmed = name.trimmed();
    const qsizetype open = trimmed.lastIndexOf('(');
    if (!trimmed.endsWith(')') || open <= 0)
        return trimmed;
    return trimmed.left(open).trimmed();
}
}  // namespace

QString toQtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters.append(nameWithoutPatterns(parts[i]) + " (" + patterns.trimmed() + ")");
    }
    return filters.join(";;");
}

}  // namespace kelvo::platform
