/*
 * Compares a cursor's images with each other and with the sizes desktops ask for, and a theme's
 * roles with the full list of roles, and words each mismatch as a Finding. Hot spots are measured
 * against one reference image, scaled to the size of each other image. checkTheme runs the size
 * checks cursor by cursor, collecting the roles as it goes, and looks for missing roles once it
 * has them all. Nothing is kept between calls.
 */
#include "document/theme_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/cursor_scale.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

struct ScreenSize {
    double scale;
    const char* percent;
};
constexpr ScreenSize kScreens[] = {{1.0, "100%"}, {1.5, "150%"}, {2.0, "200%"}};

std::string sizeText(const CursorImage& image) {
    return std::to_string(image.width()) + "x" + std::to_string(image.height());
}

std::string number(double value) {
    char text[32];
    // Rounds to one decimal, and %g drops a trailing zero: 15.25 is shown as 15.3 and 16.0 as 16.
    std::snprintf(text, sizeof text, "%g", std::round(value * 10) / 10);
    return text;
}

// Needs at least one image, as the smallest is dereferenced unchecked; callers test for an empty
// span. The result refers into `images` itself, which checkHotSpots needs to recognise the
// reference by its address.
const CursorImage& referenceImage(std::span<const CursorImage> images) {
    const auto at32 = std::find_if(images.begin(), images.end(),
                                   [](const CursorImage& i) { return i.nominalSize() == 32; });
    if (at32 != images.end())
        return *at32;
    // Among equally small images the first one wins.
    return *std::min_element(images.begin(), images.end(),
                             [](const CursorImage& a, const CursorImage& b) {
                                 return a.nominalSize() < b.nominalSize();
                             });
}

void checkHotSpots(std::span<const CursorImage> images, std::vector<Finding>& findings) {
    const CursorImage& reference = referenceImage(images);
    for (const CursorImage& image : images) {
        if (&image == &reference)
            continue;
        // Pixel centres scale, so a hot spot keeps its place on the drawing.
        const double x = (reference.hotSpotX + 0.5) * image.width() / reference.width() - 0.5;
        // With a reference 32 high, its hot spot at 10 and an image 48 high, this is 10.5 * 48 /
        // 32 - 0.5 = 15.25. The 0.5 also makes the whole product floating point, so the division
        // does not truncate.
        const double y = (reference.hotSpotY + 0.5) * image.height() / reference.height() - 0.5;
        // Hot spots are whole pixels while the scaled place may fall between two, so a pixel
        // either way is allowed on each axis: for 15.25 both 15 and 16 pass, 14 and 17 do not.
        if (std::abs(image.hotSpotX - x) <= 1 && std::abs(image.hotSpotY - y) <= 1)
            continue;
        // The index at the end comes from the image's address, which works because the loop
        // variable refers into the span rather than to a copy.
        findings.push_back(
            {FindingCode::HotSpotMovesAcrossSizes,
             raster::fillIn(
                 raster::translate("ThemeCheck",
                                   "The hot spot of the %1 image, (%2, %3), is not where the %4 "
                                   "image's (%5, %6) falls at that size, (%7, %8): the pointer "
                                   "clicks elsewhere at another screen scale."),
                 {sizeText(image), std::to_string(image.hotSpotX), std::to_string(image.hotSpotY),
                  sizeText(reference), std::to_string(reference.hotSpotX),
                  std::to_string(reference.hotSpotY), number(x), number(y)}),
             {},
             int(&image - images.data())});
    }
}

void checkScreenSizes(std::span<const CursorImage> images, std::vector<Finding>& findings) {
    for (const ScreenSize& screen : kScreens) {
        const int size = desktopCursorSize(screen.scale);
        // This is the image a desktop would fall back on, so a nominal size other than the wanted
        // one means that the wanted size is missing. A cursor with a 32x32 image alone gets two
        // findings, for 150% and 200%.
        const CursorImage& shown = imageAtScale(images, screen.scale);
        if (shown.nominalSize() == size)
            continue;
        // The text uses %1 for both width and height, so the edge is passed once.
        const std::string edge = std::to_string(size);
        findings.push_back(
            {FindingCode::SizeMissingForScale,
             raster::fillIn(raster::translate("ThemeCheck",
                                              "There is no %1x%1 image for screens at %2; "
                                              "desktops there scale the %3 one, which blurs it."),
                            {edge, screen.percent, sizeText(shown)}),
             {}});
    }
}

}  // namespace

std::vector<Finding> checkCursorSizes(std::span<const CursorImage> images) {
    std::vector<Finding> findings;
    // Returning here keeps referenceImage from being called on an empty span.
    if (images.empty())
        return findings;
    checkHotSpots(images, findings);
    checkScreenSizes(images, findings);
    return findings;
}

std::vector<Finding> checkCursorHotSpots(std::span<const CursorImage> images) {
    std::vector<Finding> findings;
    if (!images.empty())
        checkHotSpots(images, findings);
    return findings;
}

std::vector<Finding> checkThemeRoles(std::span<const CursorRole> roles) {
    std::vector<Finding> findings;
    // Going through the full list rather than `roles` gives the findings its order, and a role
    // present twice makes no difference.
    for (const CursorRoleInfo& info : cursorRoles())
        if (std::find(roles.begin(), roles.end(), info.role) == roles.end())
            findings.push_back(
                {FindingCode::RoleMissingFromTheme,
                 raster::fillIn(raster::translate("ThemeCheck",
                                                  "The theme has no %1 cursor (%2); desktops "
                                                  "show their own there."),
                                {raster::translate("CursorRoles", info.label), info.xcursorName}),
                 {}});
    return findings;
}

std::vector<Finding> checkTheme(const CursorTheme& theme) {
    std::vector<Finding> findings;
    std::vector<CursorRole> roles;
    for (const ThemeCursor& cursor : theme.cursors) {
        roles.push_back(cursor.role);
        // The temporary vector lives until the loop ends, so its findings can be changed and moved
        // out. An image index in them still counts within this cursor's images, not across the
        // theme.
        for (Finding& finding : checkCursorSizes(cursor.images)) {
            finding.text = cursor.source + ": " + finding.text;
            findings.push_back(std::move(finding));
        }
    }
    // These come last and without a source in front, since a missing role belongs to no file.
    const std::vector<Finding> missing = checkThemeRoles(roles);
    findings.insert(findings.end(), missing.begin(), missing.end());
    return findings;
}

}  // namespace kelvo::document
