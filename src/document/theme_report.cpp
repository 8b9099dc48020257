#include "document/theme_report.h"

#include "document/theme_check.h"

namespace kelvo::document {

std::vector<std::string> exportReport(const ExportedTheme& exported, const CursorTheme& theme) {
    std::vector<std::string> lines;
    lines.push_back("Wrote the X cursor theme " + exported.xcursorTheme +
                    " and the Windows scheme " + exported.windowsScheme + " (" +
                    std::to_string(theme.cursors.size()) +
                    (theme.cursors.size() == 1 ? " cursor)." : " cursors)."));
    for (const std::string& source : exported.notInScheme)
        lines.push_back("The Windows scheme leaves out " + source + ", which is no .cur file.");
    for (const std::string& left : exported.leftBehind)
        lines.push_back("Could not remove the earlier export's " + left + ".");
    const std::vector<Finding> findings = checkTheme(theme);
    if (findings.empty())
        return lines;
    lines.push_back("The theme's check: " + std::to_string(findings.size()) +
                    (findings.size() == 1 ? " finding" : " findings"));
    for (const Finding& finding : findings) lines.push_back("  - " + finding.text);
    return lines;
}

}  // namespace kelvo::document
