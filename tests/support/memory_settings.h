#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace kelvo::platform {

// Settings of the test's own, kept in memory: what is set is what comes back.
class MemorySettings final : public SettingsStore {
  public:
    std::vector<std::string> stringList(const std::string& key) const override {
        const auto found = lists.find(key);
        return found == lists.end() ? std::vector<std::string>{} : found->second;
    }
    void setStringList(const std::string& key, const std::vector<std::string>& values) override {
        lists[key] = values;
    }

    std::map<std::string, std::vector<std::string>> lists;
};

}  // namespace kelvo::platform
