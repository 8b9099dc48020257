/*
 * Turns check reports into one compact JSON document. Each report becomes an object of its own: a
 * short one with the error when the file could not be read, otherwise the file's facts, its images
 * and its findings. A finding that concerns one image is written twice, in the file's list and
 * under that image, so a reader can use either. The status at the end is computed from the same
 * reports as the program's exit status.
 */
#include "app/cli/check_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "document/check_report.h"

namespace kelvo::app {

namespace {

using Key = QLatin1StringView;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Each pixel is a pair [x, y], column first; a finding without pixels gives an empty array, not
// null.
QJsonArray pixelsJson(const std::vector<raster::Point>& pixels) {
    QJsonArray array;
    for (const raster::Point p : pixels) array.append(QJsonArray{p.x, p.y});
    return array;
}

// Keys as Latin-1 views and names as views of the model's own strings: a thousand files
// give tens of thousands of them, none of which needs a string of its own.
QJsonObject findingJson(const document::Finding& finding) {
    const document::FindingKind& kind = document::findingKind(finding.code);
    QJsonObject object;
    object.insert(Key("code"), Key(kind.name));
    object.insert(Key("severity"), Key(document::severityName(kind.severity)));
    object.insert(Key("text"), text(finding.text));
    object.insert(Key("pixels"), pixelsJson(finding.pixels));
    // Images are counted from 1, as the texts name them; null for the file as a whole.
    object.insert(Key("image"), finding.image < 0 ? QJsonValue() : QJsonValue(finding.image + 1));
    return object;
}

QJsonArray imagesJson(const document::CheckReport& report) {
    QJsonArray images;
    for (std::size_t i = 0; i < report.images.size(); ++i) {
        const document::ImageFacts& facts = report.images[i];
        QJsonArray findings;
        // Findings hold a 0-based image index: one with index 1 lands in the second object, which
        // is numbered 2. One with a negative index matches no image and shows in the file's list
        // alone.
        for (const document::Finding& finding : report.findings)
            if (finding.image == int(i))
                findings.append(findingJson(finding));
        QJsonObject hotSpot;
        hotSpot.insert(Key("x"), facts.hotSpotX);
        hotSpot.insert(Key("y"), facts.hotSpotY);
        QJsonObject object;
        object.insert(Key("image"), int(i) + 1);
        object.insert(Key("description"), text(facts.description));
        object.insert(Key("width"), facts.width);
        object.insert(Key("height"), facts.height);
        object.insert(Key("bitCount"), facts.bitCount);
        object.insert(Key("storedAs"), Key(facts.png ? "png" : "bmp"));
        // The key is written for icons too, as null, so readers find the same keys whatever the
        // kind.
        object.insert(Key("hotSpot"),
                      report.kind == document::Kind::Cursor ? QJsonValue(hotSpot) : QJsonValue());
        object.insert(Key("findings"), findings);
        images.append(object);
    }
    return images;
}

QJsonValue hotSpotJson(const document::CheckReport& report) {
    if (report.kind != document::Kind::Cursor)
        return QJsonValue::Null;
    QJsonObject object;
    object.insert(Key("x"), report.hotSpotX);
    object.insert(Key("y"), report.hotSpotY);
    return object;
}

QJsonObject fileJson(const document::CheckReport& report) {
    QJsonObject object;
    object.insert(Key("file"), text(report.fileName));
    // An unreadable file has no facts to give, so the object ends here; the "error" key tells the
    // two shapes apart.
    if (report.error) {
        object.insert(Key("error"), text(*report.error));
        object.insert(Key("code"), Key(document::checkFailureName(report.failure)));
        return object;
    }
    const document::DetailInfo& info = document::detailInfo(report.detail);
    QJsonArray findings;
    // Takes the findings of the file as a whole and those of its images alike, in the report's
    // order.
    for (const document::Finding& finding : report.findings) findings.append(findingJson(finding));
    object.insert(Key("kind"), Key(document::kindName(report.kind)));
    object.insert(Key("format"), text(document::formatDescription(report.detail)));
    object.insert(Key("size"), info.imageSize);
    object.insert(Key("colours"), info.colours);
    object.insert(Key("hotSpot"), hotSpotJson(report));
    object.insert(Key("images"), imagesJson(report));
    object.insert(Key("findings"), findings);
    return object;
}

}  // namespace

QByteArray checkJson(const std::vector<document::CheckReport>& reports) {
    QJsonArray files;
    for (const document::CheckReport& report : reports) files.append(fileJson(report));
    QJsonObject log;
    log.insert(Key("files"), files);
    log.insert(Key("status"), document::checkStatus(reports));
    // The compact form has no line break of its own, so the one added here ends the document.
    return QJsonDocument(log).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace kelvo::app
