#pragma once

#include <random>
#include <string>
#include <vector>

#include "memory_clipboard.h"
#include "platform/qt/form_runner.h"
#include "platform/qt/qt_text_rasteriser.h"
#include "platform/user_interface.h"

namespace kelvo::ui {
class ThemeDialog;
}

namespace kelvo::soak {

// A user who answers every question at random: any offered button, a file of the folder
// or a new name in it or no choice, any font, and the program's own forms filled in or
// cancelled. It remembers the messages, so a run can tell a refusal from a failure.
class RandomUser final : public platform::UserInterface, public platform::FormRunner {
  public:
    RandomUser(std::mt19937& random, std::string folder)
        : random_(random), folder_(std::move(folder)) {}

    platform::Button message(platform::MessageKind kind, const std::string& text,
                             platform::Buttons buttons) override;
    std::optional<std::string> openFileName(const platform::FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const platform::FileDialogRequest& request) override;
    std::vector<std::string> openFileNames(const platform::FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const platform::FileDialogRequest& request) override;
    std::optional<platform::FontSpec> chooseFont(const platform::FontSpec& current) override;
    std::optional<raster::Argb> chooseColour(const platform::ColourRequest& request) override;
    platform::Clipboard& clipboard() override { return clipboard_; }
    platform::TextRasteriser& textRasteriser() override { return rasteriser_; }
    int exec(QDialog& dialog) override;

    platform::MemoryClipboard& memoryClipboard() { return clipboard_; }
    const std::vector<std::string>& messages() const { return messages_; }
    void clearMessages() { messages_.clear(); }
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  private:
    int fillThemeDialog(ui::ThemeDialog& dialog);
    std::vector<std::string> extensionsOf(const std::string& filter) const;

    std::mt19937& random_;
    std::string folder_;
    platform::MemoryClipboard clipboard_;
    platform::QtTextRasteriser rasteriser_;
    std::vector<std::string> messages_;
};

}  // namespace kelvo::soak
