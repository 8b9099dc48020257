#pragma once

#include <string>

#include "platform/file_system.h"

namespace kelvo::document {

// Whether two names reach one document: the same file (device and inode) where a file
// exists, else the same cleaned absolute path. Letter case counts, as it does here.
bool sameDocumentFile(platform::FileSystem& files, const std::string& a, const std::string& b);

}  // namespace kelvo::document
