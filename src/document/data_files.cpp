/*
 * Builds the path of a data file in the home directory.
 */
#include "document/data_files.h"

namespace kelvo::document {

std::string dataFilePath(const std::string& homeDir, const char* name) {
    return homeDir + "/" + name;
}

}  // namespace kelvo::document
