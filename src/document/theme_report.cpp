/*
 * Turns the outcome of an export into lines for the user: first what was written, then what was
 * left out or left behind, then the findings of checkTheme, which is run here on the theme passed
 * in.
 */
#include "document/theme_report.h"

#include "document/theme_check.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

std::vector<std::string> exportReport(const ExportedTheme& exported, const CursorTheme& theme) {
    std::vector<std::string> lines;
    // Singular and plural are whole texts of their own, so that each can be translated as a
    // sentence; no cursors at all takes the plural.
    lines.push_back(fillIn(
        theme.cursors.size() == 1 ? translate("ThemeReport",
                                              "Wrote the X cursor theme %1 and the "
                                              "Windows scheme %2 (%3 cursor).")
                                  : translate("ThemeReport",
                                              "Wrote the X cursor theme %1 and the "
                                              "Windows scheme %2 (%3 cursors)."),
        {exported.xcursorTheme, exported.windowsScheme, std::to_string(theme.cursors.size())}));
    for (const std::string& source : exported.notInScheme)
        lines.push_back(fillIn(
            translate("ThemeReport", "The Windows scheme leaves out %1, which is no .cur file."),
            {source}));
    for (const std::string& left : exported.leftBehind)
        lines.push_back(
            fillIn(translate("ThemeReport", "Could not remove the earlier export's %1."), {left}));
    const std::vector<Finding> findings = checkTheme(theme);
    // A theme without findings gets no heading either, so the report ends with the export's own
    // lines.
    if (findings.empty())
        return lines;
    lines.push_back(fillIn(findings.size() == 1
                               ? translate("ThemeReport", "The theme's check: %1 finding")
                               : translate("ThemeReport", "The theme's check: %1 findings"),
                           {std::to_string(findings.size())}));
    // A finding about a cursor's images already starts with its source, put there by checkTheme.
    for (const Finding& finding : findings) lines.push_back("  - " + finding.text);
    return lines;
}

}  // namespace kelvo::document
