#pragma once

#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace kelvo::document {

// The files last opened or saved, newest first, kept in the user's settings.
class RecentFiles {
  public:
    static constexpr std::size_t kMaxFiles = 10;

    explicit RecentFiles(platform::SettingsStore& settings);

    const std::vector<std::string>& names() const { return names_; }
    // Puts `fileName` first; the same file under another letter case goes, and the list
    // keeps its newest kMaxFiles.
    void add(const std::string& fileName);
    void remove(const std::string& fileName);
    void clear();

  private:
    void store();

    platform::SettingsStore& settings_;
    std::vector<std::string> names_;
};

}  // namespace kelvo::document
