/*
 * Maps platform numbers 1 and 2 to one shared display name and separate picture keys; other
 * numbers yield empty strings.
 */
#include "Corvane/Html/PlatformNames.h"

namespace corvane {

std::string PlatformName(int platform) {
    return platform == 1 || platform == 2 ? "芷语" : "";
}

std::string PlatformKey(int platform) {
    if (platform == 1)
        return "Platform1";
    if (platform == 2)
        return "Platform2";
    return {};
}

}  // namespace corvane
