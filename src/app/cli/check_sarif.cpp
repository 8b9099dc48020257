/*
 * Turns check reports into one SARIF log with a single run. Findings of the files that were read
 * become results, while each unreadable file becomes a notification of the run's invocation. Both
 * get their place from location(), which names the file and, for a finding with pixels, a region.
 * Results refer to the driver's rules by name and by position, and relative file names refer to
 * the base address that checkSarif() defines, so these parts must be changed together.
 */
#include "app/cli/check_sarif.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "document/check_report.h"

namespace kelvo::app {

namespace {

constexpr const char* kSchema =
    "https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/sarif-schema-2.1.0.json";
constexpr const char* kSourceRoot = "%SRCROOT%";

QJsonObject message(const std::string& text) {
    return {{"text", QString::fromStdString(text)}};
}

// A URI of the file's very bytes: names that are not UTF-8 stay exact, percent-encoded.
QString uriOf(const std::string& path) {
    const QByteArray encoded = QByteArray::fromStdString(path).toPercentEncoding("/");
    return QString::fromLatin1(path.starts_with('/') ? "file://" + encoded : encoded);
}

QJsonObject artifactLocation(const std::string& fileName) {
    QJsonObject location{{"uri", uriOf(fileName)}};
    // The base must be the key used in the run's originalUriBaseIds; an absolute name is complete
    // without one.
    if (!fileName.starts_with('/'))
        location["uriBaseId"] = kSourceRoot;
    return location;
}

QJsonObject pixelRegion(const document::Finding& finding, int imageSize) {
    const raster::Rect block = document::findingBlock(finding, imageSize);
    QJsonArray pixels;
    for (const raster::Point p : finding.pixels) pixels.append(QJsonArray{p.x, p.y});
    return {{"startLine", block.top + 1},
            {"startColumn", block.left + 1},
            {"endLine", block.bottom},
            {"endColumn", block.right + 1},
            {"properties", QJsonObject{{"pixels", pixels}}}};
}

// The rows and columns are those of the finding's image, which a file of several names.
QJsonObject location(const document::CheckReport& report, const document::Finding* finding) {
    QJsonObject physical{{"artifactLocation", artifactLocation(report.fileName)}};
    // A null finding stands for an unreadable file and a negative index for the file as a whole;
    // both take the size from the file's detail instead of an image.
    const bool ofImage = finding && finding->image >= 0;
    const int imageSize = ofImage ? report.images[std::size_t(finding->image)].width
                                  : document::detailInfo(report.detail).imageSize;
    // Without pixels there is no region, and the location is the whole file.
    if (finding && !finding->pixels.empty()) {
        QJsonObject region = pixelRegion(*finding, imageSize);
        if (ofImage) {
            // toObject() gives a copy, so the changed properties have to be stored back into the
            // region.
            QJsonObject properties = region["properties"].toObject();
            properties["image"] = finding->image + 1;
            region["properties"] = properties;
        }
        physical["region"] = region;
    }
    QJsonObject where{{"physicalLocation", physical}};
    if (ofImage && report.images.size() > 1) {
        const auto index = std::size_t(finding->image);
        // The description is filled in last, so a percent sign with a digit inside it is not taken
        // for a place to fill.
        const QString name = QString("image %1 of %2, %3")
                                 .arg(index + 1)
                                 .arg(report.images.size())
                                 .arg(QString::fromStdString(report.images[index].description));
        where["logicalLocations"] = QJsonArray{QJsonObject{{"name", name}, {"kind", "element"}}};
    }
    return where;
}

QJsonArray rules() {
    QJsonArray list;
    for (const document::FindingKind& kind : document::findingKinds())
        list.append(QJsonObject{{"id", kind.name},
                                {"shortDescription", message(kind.summary)},
                                {"defaultConfiguration",
                                 QJsonObject{{"level", document::severityName(kind.severity)}}}});
    return list;
}

// The code's number serves as ruleIndex, so findingKinds() has to list the kinds in the order of
// their codes; otherwise results would point at the wrong rule.
QJsonObject result(const document::CheckReport& report, const document::Finding& finding) {
    const document::FindingKind& kind = document::findingKind(finding.code);
    return {{"ruleId", kind.name},
            {"ruleIndex", int(finding.code)},
            {"level", document::severityName(kind.severity)},
            {"message", message(finding.text)},
            {"locations", QJsonArray{location(report, &finding)}}};
}

// Call it for a report with an error set, since the message dereferences it.
QJsonObject unreadable(const document::CheckReport& report) {
    return {{"level", "error"},
            {"message", message(*report.error)},
            {"descriptor", QJsonObject{{"id", document::checkFailureName(report.failure)}}},
            {"locations", QJsonArray{location(report, nullptr)}}};
}

// One unreadable file is enough to make the execution unsuccessful; findings alone do not, though
// they still show in the exit code.
QJsonObject invocation(const std::vector<document::CheckReport>& reports,
                       const QJsonArray& notifications) {
    const int status = document::checkStatus(reports);
    return {{"executionSuccessful", notifications.isEmpty()},
            {"exitCode", status},
            {"toolExecutionNotifications", notifications}};
}

QJsonObject driver() {
    return {{"name", "KelvoEdit"},
            {"fullName", "Kelvo Editor"},
            {"version", KELVO_VERSION},
            {"informationUri", "https://kelvo-editor.org"},
            {"rules", rules()}};
}

}  // namespace

QByteArray checkSarif(const std::vector<document::CheckReport>& reports,
                      const std::string& currentDirectory) {
    QJsonArray results;
    QJsonArray notifications;
    for (const document::CheckReport& report : reports) {
        if (report.error)
            notifications.append(unreadable(report));
        else
            for (const document::Finding& finding : report.findings)
                results.append(result(report, finding));
    }
    // The base has to end in a slash, or resolving a relative name would replace its last
    // directory. "/home/a" gains one, while the root "/" is left as it is.
    const bool rooted = currentDirectory.ends_with('/');
    const QJsonObject sourceRoot{
        {"uri", uriOf(rooted ? currentDirectory : currentDirectory + "/")}};
    const QJsonObject run{{"tool", QJsonObject{{"driver", driver()}}},
                          {"originalUriBaseIds", QJsonObject{{kSourceRoot, sourceRoot}}},
                          {"invocations", QJsonArray{invocation(reports, notifications)}},
                          {"results", results}};
    const QJsonObject log{{"$schema", kSchema}, {"version", "2.1.0"}, {"runs", QJsonArray{run}}};
    return QJsonDocument(log).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace kelvo::app
