#pragma once
// The slider's built-in pictures, drawn here: "SK_HTB" and "SK_VTB" (thumbs,
// two states side by side: normal, then pressed or disabled), "SK_HRL" and
// "SK_VRL" (rulers: a sunken groove with 2-pixel ends).

#include <string>

#include "Platform/Base/PixelImage.h"

namespace corvane {

// The picture of that name; empty for any other name.
TPixelImage SliderBuiltinPicture(const std::string& name);

}  // namespace corvane
