#pragma once

#include <string>

namespace kelvo::app {

// The editor's own program, which shows the windows: beside this one in a build, or in
// the libexec folder once installed. Empty when it is in neither place.
std::string editorProgram();

}  // namespace kelvo::app
