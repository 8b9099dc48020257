/*
 * Keeps the list of recent files in memory and writes all of it to the settings store after each
 * change. The constructor reads the stored list once; the store is held by reference and must
 * outlive the object.
 */
#include "document/recent_files.h"

#include <algorithm>

#include "document/file_names.h"

namespace kelvo::document {

namespace {

constexpr const char* kKey = "recentFiles";

bool holds(const std::vector<std::string>& names, const std::string& fileName) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return sameFileName(name, fileName); });
}

void removeName(std::vector<std::string>& names, const std::string& fileName) {
    std::erase_if(names, [&](const std::string& name) { return sameFileName(name, fileName); });
}

}  // namespace

// A list edited by hand in the settings file is taken as far as it makes sense.
RecentFiles::RecentFiles(platform::SettingsStore& settings) : settings_(settings) {
    for (const std::string& name : settings_.stringList(kKey)) {
        // Of names that sameFileName treats as equal the first stays, which is the newest. The
        // cleaned list reaches the settings only with the next change.
        if (!name.empty() && names_.size() < kMaxFiles && !holds(names_, name))
            names_.push_back(name);
    }
}

void RecentFiles::add(const std::string& fileName) {
    // Removing first moves a known name to the front instead of listing it twice; only a new name
    // can push the oldest out.
    removeName(names_, fileName);
    names_.insert(names_.begin(), fileName);
    if (names_.size() > kMaxFiles)
        names_.resize(kMaxFiles);
    store();
}

void RecentFiles::remove(const std::string& fileName) {
    removeName(names_, fileName);
    store();
}

void RecentFiles::clear() {
    names_.clear();
    store();
}

void RecentFiles::store() {
    settings_.setStringList(kKey, names_);
}

}  // namespace kelvo::document
