#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"

namespace kelvo::document {

// Whether two names reach one document: the same file (device and inode) where a file
// exists, else the same cleaned absolute path. Letter case counts, as it does here.
bool sameDocumentFile(platform::FileSystem& files, const std::string& a, const std::string& b);

// One name looked up once, to be compared with many as sameDocumentFile would.
class DocumentFileMatch {
  public:
    DocumentFileMatch(platform::FileSystem& files, std::string name);
    bool matches(const std::string& other) const;

  private:
    platform::FileSystem& files_;
    std::string name_;
    std::optional<platform::FileId> id_;
};

}  // namespace kelvo::document
