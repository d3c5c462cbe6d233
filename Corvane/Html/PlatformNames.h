#pragma once
// Display name and picture key of a sister platform.

#include <string>

namespace corvane {

std::string PlatformName(int platform);
std::string PlatformKey(int platform);

}  // namespace corvane
