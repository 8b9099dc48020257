#pragma once

#include <string>
#include <vector>

namespace kelvo::platform {

// What the program keeps between runs, as lists of strings under keys.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // Empty when nothing is kept under `key`.
    virtual std::vector<std::string> stringList(const std::string& key) const = 0;
    virtual void setStringList(const std::string& key, const std::vector<std::string>& values) = 0;
};

}  // namespace kelvo::platform
