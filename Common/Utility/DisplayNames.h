#pragma once
// Display names of microphone modes and sister platforms.

#include <string>

// 1 public microphone, 2 to 4 the private kinds, anything else "not on a microphone".
std::string GetMicModeName(int mode);

// 1 or 2: the sister platform's name; anything else: empty.
std::string GetPlatformName(int platformType);

// 1 "Platform1", 2 "Platform2"; anything else: empty.
std::string GetPlatformKey(int platformType);
