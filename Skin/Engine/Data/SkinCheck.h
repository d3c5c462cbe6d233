#pragma once
// Consistency check of a skin: every listed element type is known, every
// picture index is -1 or addresses a numbered picture, and every non-empty
// rectangle lies inside the picture it refers to.

#include <string>
#include <vector>

#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinStream.h"

namespace corvane {

// The problems found in a skin stream, one line each; empty when it is sound.
std::vector<std::string> CheckSkinStream(const TskSkinStream& stream);

// Decompresses and reads the holder's skin, then checks it. A stream that
// cannot be read at all is reported as one problem.
std::vector<std::string> CheckCompressedSkin(const TskCompressedStoredSkin& skin);

}  // namespace corvane
