#include "app/check_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "document/check_report.h"

namespace kelvo::app {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QJsonArray pixelsJson(const std::vector<raster::Point>& pixels) {
    QJsonArray array;
    for (const raster::Point p : pixels) array.append(QJsonArray{p.x, p.y});
    return array;
}

QJsonObject findingJson(const document::Finding& finding) {
    const document::FindingKind& kind = document::findingKind(finding.code);
    return {{"code", kind.name},
            {"severity", document::severityName(kind.severity)},
            {"text", text(finding.text)},
            {"pixels", pixelsJson(finding.pixels)}};
}

QJsonValue hotSpotJson(const document::CheckReport& report) {
    if (report.kind != document::Kind::Cursor)
        return QJsonValue::Null;
    return QJsonObject{{"x", report.hotSpotX}, {"y", report.hotSpotY}};
}

QJsonObject fileJson(const document::CheckReport& report) {
    if (report.error)
        return {{"file", text(report.fileName)},
                {"error", text(*report.error)},
                {"code", document::checkFailureName(report.failure)}};
    const document::DetailInfo& info = document::detailInfo(report.detail);
    QJsonArray findings;
    for (const document::Finding& finding : report.findings) findings.append(findingJson(finding));
    return {{"file", text(report.fileName)},
            {"kind", document::kindName(report.kind)},
            {"format", text(document::formatDescription(report.detail))},
            {"size", info.imageSize},
            {"colours", info.colours},
            {"hotSpot", hotSpotJson(report)},
            {"findings", findings}};
}

}  // namespace

QByteArray checkJson(const std::vector<document::CheckReport>& reports) {
    QJsonArray files;
    for (const document::CheckReport& report : reports) files.append(fileJson(report));
    const QJsonObject log{{"files", files}, {"status", document::checkStatus(reports)}};
    return QJsonDocument(log).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace kelvo::app
