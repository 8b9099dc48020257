/*
 * Turns check reports into terminal text and a single status number. reportText builds the lines
 * for one file: an error stands alone, otherwise reportSummary gives the heading and the findings
 * follow, their pixels shortened by pixelList. File names, errors and finding texts pass through
 * printableText, so their control characters are shown as escapes instead of acting on the
 * terminal. checkStatus reduces a whole batch of reports to its worst result.
 */
#include "document/check_report.h"

#include <cstdio>
#include <string_view>

#include "raster/translation.h"

namespace kelvo::document {

namespace {

constexpr std::size_t kListedPixels = 8;

std::string pointText(raster::Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// The escape JSON writes for a control character.
std::string escapedControl(std::uint8_t code) {
    switch (code) {
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(code));
            return escaped;
    }
}

// A box's line break is a space on a terminal's line.
std::string oneLine(std::string text) {
    // Just the pair is replaced; a lone newline stays and is escaped later by printableText.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, " ");
    return text;
}

// U+0080 to U+009F, which terminals take as controls too, are 0xC2 0x80 to 0xC2 0x9F.
bool c1ControlAt(std::string_view text, std::size_t at) {
    // The length is tested before the second byte is read, so a 0xC2 that ends the text counts as
    // no control.
    return std::uint8_t(text[at]) == 0xC2 && at + 1 < text.size() &&
           std::uint8_t(text[at + 1]) >= 0x80 && std::uint8_t(text[at + 1]) <= 0x9F;
}

}  // namespace

// The name comes back untranslated, merely marked for the translation tools; reportSummary
// translates it under the same context.
const char* kindName(Kind kind) {
    return kind == Kind::Cursor ? QT_TRANSLATE_NOOP("CheckReport", "cursor")
                                : QT_TRANSLATE_NOOP("CheckReport", "icon");
}

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = std::uint8_t(text[at]);
        const bool c1 = c1ControlAt(text, at);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F || c1) {
            out += escapedControl(c1 ? std::uint8_t(text[++at]) : byte);
        } else {
            // Other bytes from 0x80 up pass unchanged, so the letters of UTF-8 names stay whole.
            out += char(byte);
        }
    }
    return out;
}

std::string reportSummary(const CheckReport& report) {
    const std::string kind = raster::translate("CheckReport", kindName(report.kind));
    if (report.images.size() > 1)
        return raster::fillIn(raster::translate("CheckReport", "%1, %2 images"),
                              {kind, std::to_string(report.images.size())});
    if (report.kind != Kind::Cursor)
        return raster::fillIn(raster::translate("CheckReport", "%1, %2"),
                              {kind, formatDescription(report.detail)});
    return raster::fillIn(
        raster::translate("CheckReport", "%1, %2, hot spot %3"),
        {kind, formatDescription(report.detail), pointText({report.hotSpotX, report.hotSpotY})});
}

std::string pixelList(const std::vector<raster::Point>& pixels) {
    std::string text;
    for (std::size_t i = 0; i < pixels.size() && i < kListedPixels; ++i)
        text += (i ? ", " : "") + pointText(pixels[i]);
    // Of 20 pixels eight are listed and " and 12 more" follows; for exactly eight nothing is
    // added.
    if (pixels.size() > kListedPixels)
        text += raster::fillIn(raster::translate("CheckReport", " and %1 more"),
                               {std::to_string(pixels.size() - kListedPixels)});
    return text;
}

std::string reportText(const CheckReport& report) {
    // oneLine has to run first, because printableText would turn the line break into visible
    // escapes.
    if (report.error)
        return printableText(report.fileName) + ": " + printableText(oneLine(*report.error)) + "\n";
    std::string text = printableText(report.fileName) + ": " + reportSummary(report) + ": ";
    if (report.findings.empty())
        return text + "no findings\n";
    text += std::to_string(report.findings.size()) +
            (report.findings.size() == 1 ? " finding\n" : " findings\n");
    for (const Finding& finding : report.findings) {
        text += "  - " + printableText(finding.text);
        if (!finding.pixels.empty())
            text += " Pixels: " + pixelList(finding.pixels) + ".";
        text += "\n";
    }
    return text;
}

int checkStatus(const std::vector<CheckReport>& reports) {
    int status = 0;
    for (const CheckReport& report : reports) {
        // Nothing outranks 2, so the loop can stop here, while a 1 must go on in case a later
        // report holds an error.
        if (report.error)
            return 2;
        if (!report.findings.empty())
            status = 1;
    }
    return status;
}

}  // namespace kelvo::document
