/*
 * Turns check reports into lines of text or one JSON document, and into an exit status. The text
 * form takes one report at a time, while the JSON form joins them all and carries the status with
 * them. A report with an error gives only its file name and that error in both forms. The JSON is
 * put together by hand, so text that varies has to go through jsonString to be quoted and escaped.
 */
#include "document/check_report.h"

#include <cstdio>

namespace kelvo::document {

namespace {

// Limits the text form only; the JSON form lists every pixel.
constexpr std::size_t kListedPixels = 8;

std::string pointText(raster::Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Any kind other than Cursor reads as "icon".
std::string kindName(Kind kind) {
    return kind == Kind::Cursor ? "cursor" : "icon";
}

// Bytes that are not UTF-8 become U+FFFD, so any file name still makes valid JSON.
std::size_t utf8Length(const std::string& text, std::size_t at) {
    const auto lead = std::uint8_t(text[at]);
    // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 fits no case and gives 0, which tells the caller the byte
    // starts no sequence.
    const std::size_t length = lead < 0x80       ? 1
                               : lead >> 5 == 6  ? 2
                               : lead >> 4 == 14 ? 3
                               : lead >> 3 == 30 ? 4
                                                 : 0;
    // A sequence cut short by the end of the text is refused here, which also keeps the loop below
    // inside the string.
    if (length == 0 || at + length > text.size())
        return 0;
    // Each following byte must look like 10xxxxxx, which is 2 once shifted right by 6.
    for (std::size_t i = 1; i < length; ++i)
        if (std::uint8_t(text[at + i]) >> 6 != 2)
            return 0;
    return length;
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const std::size_t length = utf8Length(text, at);
        if (length == 0) {
            out += "\\ufffd";
            ++at;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (std::uint8_t(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out.append(text, at, length);
        }
        at += length;
    }
    return out + "\"";
}

std::string findingJson(const Finding& finding) {
    std::string pixels;
    // The comma goes before every pair but the first, so (3, 4) and (5, 6) give [3,4],[5,6].
    for (const raster::Point p : finding.pixels)
        pixels +=
            (pixels.empty() ? "[" : ",[") + std::to_string(p.x) + "," + std::to_string(p.y) + "]";
    return std::string("{\"code\":") + jsonString(findingCodeName(finding.code)) +
           ",\"text\":" + jsonString(finding.text) + ",\"pixels\":[" + pixels + "]}";
}

std::string fileJson(const CheckReport& report) {
    std::string out = "{\"file\":" + jsonString(report.fileName);
    // Leaves before the format is looked up, so the detail of a failed report need not be a valid
    // one.
    if (report.error)
        return out + ",\"error\":" + jsonString(*report.error) + "}";
    const DetailInfo& info = detailInfo(report.detail);
    out += ",\"kind\":" + jsonString(kindName(report.kind)) +
           ",\"format\":" + jsonString(formatDescription(report.detail)) +
           ",\"size\":" + std::to_string(info.imageSize) +
           ",\"colours\":" + std::to_string(info.colours) + ",\"hotSpot\":";
    // An icon still gets the hotSpot key, with null as its value.
    out += report.kind == Kind::Cursor ? "{\"x\":" + std::to_string(report.hotSpotX) +
                                             ",\"y\":" + std::to_string(report.hotSpotY) + "}"
                                       : std::string("null");
    std::string findings;
    for (const Finding& finding : report.findings)
        findings += (findings.empty() ? "" : ",") + findingJson(finding);
    return out + ",\"findings\":[" + findings + "]}";
}

}  // namespace

std::string reportSummary(const CheckReport& report) {
    std::string text = kindName(report.kind) + ", " + formatDescription(report.detail);
    if (report.kind == Kind::Cursor)
        text += ", hot spot " + pointText({report.hotSpotX, report.hotSpotY});
    return text;
}

std::string pixelList(const std::vector<raster::Point>& pixels) {
    std::string text;
    for (std::size_t i = 0; i < pixels.size() && i < kListedPixels; ++i)
        text += (i ? ", " : "") + pointText(pixels[i]);
    // Twelve pixels show as the first eight followed by "and 4 more".
    if (pixels.size() > kListedPixels)
        text += " and " + std::to_string(pixels.size() - kListedPixels) + " more";
    return text;
}

std::string reportText(const CheckReport& report) {
    if (report.error)
        return report.fileName + ": " + *report.error + "\n";
    std::string text = report.fileName + ": " + reportSummary(report) + ": ";
    if (report.findings.empty())
        return text + "no findings\n";
    text += std::to_string(report.findings.size()) +
            (report.findings.size() == 1 ? " finding\n" : " findings\n");
    for (const Finding& finding : report.findings) {
        text += "  - " + finding.text;
        if (!finding.pixels.empty())
            text += " Pixels: " + pixelList(finding.pixels) + ".";
        text += "\n";
    }
    return text;
}

std::string reportJson(const std::vector<CheckReport>& reports) {
    std::string files;
    for (const CheckReport& report : reports)
        files += (files.empty() ? "" : ",") + fileJson(report);
    return "{\"files\":[" + files + "],\"status\":" + std::to_string(checkStatus(reports)) + "}\n";
}

int checkStatus(const std::vector<CheckReport>& reports) {
    int status = 0;
    for (const CheckReport& report : reports) {
        // An error outranks findings wherever it stands in the list, so the search can end here.
        // An empty list gives 0.
        if (report.error)
            return 2;
        if (!report.findings.empty())
            status = 1;
    }
    return status;
}

}  // namespace kelvo::document
