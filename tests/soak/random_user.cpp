/*
 * Stands in for a person at the program's dialogs, answering each request with choices drawn from
 * below(). File answers stay under folder_, and the few names that saveFileName gives are ones
 * openFileName can later pick up. Cancelling and missing paths are mixed in so that callers meet
 * those outcomes too. Qt dialogs passed to exec are filled in through their widgets or setters and
 * given a result without being shown.
 */
#include "random_user.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <iterator>

#include "document/ui/new_form.h"
#include "document/ui/theme_dialog.h"

namespace kelvo::soak {

using platform::Button;

platform::Button RandomUser::message(platform::MessageKind, const std::string& text,
                                     platform::Buttons buttons) {
    messages_.push_back(text);
    std::vector<Button> offered;
    // `buttons` is a set of bits; with Yes, No and Cancel set, each is picked one time in three.
    // An empty set answers Ok, as there is nothing to draw from.
    for (Button b : {Button::Yes, Button::No, Button::Ok, Button::Cancel})
        if (buttons & unsigned(b))
            offered.push_back(b);
    return offered.empty() ? Button::Ok : offered[std::size_t(below(int(offered.size())))];
}

// "Icons (ico)|*.ico|Bitmaps (bmp)|*.bmp" -> ".ico", ".bmp"
std::vector<std::string> RandomUser::extensionsOf(const std::string& filter) const {
    std::vector<std::string> extensions;
    for (std::size_t at = filter.find("*."); at != std::string::npos;
         at = filter.find("*.", at + 1)) {
        const std::size_t end = filter.find_first_of(";|", at);
        // Starts after the star to keep the dot, and ends at the next separator or the end of the
        // text: "*.ico;*.cur" gives ".ico" and ".cur".
        extensions.push_back(filter.substr(at + 1, end == std::string::npos ? end : end - at - 1));
    }
    // Never returns an empty list, which lets callers take the first entry or draw an index
    // without checking.
    if (extensions.empty())
        extensions.push_back(".ico");
    return extensions;
}

std::optional<std::string> RandomUser::openFileName(const platform::FileDialogRequest& request) {
    if (below(8) == 0)
        return std::nullopt;
    const std::vector<std::string> extensions = extensionsOf(request.filter);
    std::vector<std::string> candidates;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        // Names starting with "temp " are left out even when their extension fits.
        for (const std::string& e : extensions)
            if (name.ends_with(e) && !name.starts_with("temp "))
                candidates.push_back(entry.path().string());
    }
    // An empty choice always leads to the missing file, so the index drawn below has at least one
    // candidate.
    if (candidates.empty() || below(10) == 0)
        return folder_ + "/missing" + extensions[0];
    return candidates[std::size_t(below(int(candidates.size())))];
}

std::optional<std::string> RandomUser::saveFileName(const platform::FileDialogRequest& request) {
    if (below(8) == 0)
        return std::nullopt;
    const std::vector<std::string> extensions = extensionsOf(request.filter);
    const std::string& extension = extensions[std::size_t(below(int(extensions.size())))];
    // Only six base names exist, file0 to file5, so repeated saves soon overwrite earlier files.
    return folder_ + "/file" + std::to_string(below(6)) + extension;
}

std::vector<std::string> RandomUser::openFileNames(const platform::FileDialogRequest& request) {
    std::vector<std::string> chosen;
    // Makes up to three tries. A cancelled one adds nothing, so the list can be empty, and the
    // same file can appear twice.
    for (int files = below(4); files > 0; --files)
        if (std::optional<std::string> file = openFileName(request))
            chosen.push_back(*file);
    return chosen;
}

std::optional<std::string> RandomUser::chooseFolder(const platform::FileDialogRequest&) {
    if (below(4) == 0)
        return std::nullopt;
    return below(6) == 0 ? folder_ + "/missing" : folder_;
}

std::optional<raster::Argb> RandomUser::chooseColour(const platform::ColourRequest& request) {
    if (below(3) == 0)
        return std::nullopt;
    const raster::Argb colour = raster::Argb(below(1 << 24));
    const raster::Argb alpha = request.withAlpha ? raster::Argb(below(256)) : 0xFFu;
    // Alpha goes into the top byte: 0x80 with colour 0x123456 gives 0x80123456. Requests without
    // alpha get a fully opaque colour.
    return alpha << 24 | colour;
}

std::optional<platform::FontSpec> RandomUser::chooseFont(const platform::FontSpec& current) {
    if (below(3) == 0)
        return std::nullopt;
    // Starts from the current font so that fields not set here keep their values; the height falls
    // between 6 and 35.
    platform::FontSpec font = current;
    font.family = below(2) ? "DejaVu Sans" : "DejaVu Serif";
    font.pixelHeight = 6 + below(30);
    font.bold = below(2) == 0;
    font.italic = below(2) == 0;
    font.colour =
        raster::rgb(std::uint8_t(below(256)), std::uint8_t(below(256)), std::uint8_t(below(256)));
    return font;
}

// A few of the theme dialog's buttons and roles at random, then OK or not: the dialog says
// itself whether it exported.
int RandomUser::fillThemeDialog(ui::ThemeDialog& dialog) {
    const char* buttons[] = {"AddFiles", "AddFolder", "AddOpenCursors", "RemoveCursor",
                             "BrowseFolder"};
    // Clicks up to four buttons, possibly the same one again, and passes over a name the dialog
    // has no button for.
    for (int step = below(5); step > 0; --step)
        if (auto* button = dialog.findChild<QPushButton*>(buttons[below(int(std::size(buttons)))]))
            button->click();
    // The name is left empty one time in four, so an export is also tried without one.
    dialog.findChild<QLineEdit*>("ThemeName")->setText(below(4) ? "Soak" : "");
    for (QComboBox* role : dialog.findChildren<QComboBox*>("RoleChoice"))
        if (below(3) == 0)
            role->setCurrentIndex(below(role->count()));
    if (below(2) == 0)
        dialog.findChild<QPushButton*>("ExportButton")->click();
    return dialog.result();
}

int RandomUser::exec(QDialog& dialog) {
    // The theme dialog's own result is returned, since a random one could claim an export that
    // never took place.
    if (auto* theme = dynamic_cast<ui::ThemeDialog*>(&dialog))
        return fillThemeDialog(*theme);
    if (auto* form = dynamic_cast<ui::TNewForm*>(&dialog)) {
        form->setKind(below(2));
        form->setDetail(below(3));
    }
    // Other dialogs are accepted five times in six with their contents untouched; a new-image form
    // has had its kind and detail set by then, even if it is rejected.
    return below(6) == 0 ? QDialog::Rejected : QDialog::Accepted;
}

}  // namespace kelvo::soak
