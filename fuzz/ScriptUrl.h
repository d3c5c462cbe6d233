#pragma once
// Whether an attribute value would run a script if followed: its scheme,
// read the way browsers read it (case and control characters ignored), is a
// script scheme. A script scheme's name elsewhere in a value ("id:1:x
// javascript:") runs nothing: the owner reads the whole address as its own.

#include <string>
#include <string_view>

#include "Platform/Base/Text.h"

inline bool IsScriptUrl(std::string_view value) {
    std::string squeezed;
    for (char c : value)
        if (static_cast<unsigned char>(c) > 0x20)
            squeezed += c;
    squeezed = corvane::AsciiLower(squeezed);
    return squeezed.rfind("javascript:", 0) == 0 || squeezed.rfind("vbscript:", 0) == 0;
}
