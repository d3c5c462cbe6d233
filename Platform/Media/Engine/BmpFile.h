#pragma once
// Writes a picture as a 24-bit BMP file (bottom-up rows padded to four bytes).

#include <string>

#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane::media {

// False when the picture is empty or the file cannot be written whole.
bool WriteBmpFile(const std::string& path, const TAVPicture& picture);

}  // namespace corvane::media
