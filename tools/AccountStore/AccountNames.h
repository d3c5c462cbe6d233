#pragma once
// The rules of account names and nicknames the community accepts at sign-up:
// text the pages and the room can show as it is (no control characters, no
// NUL, no markup, well-formed UTF-8), and names told apart by more than case
// and spaces, which users do not see.

#include <string>

class TAccountNames {
public:
    // Whether the text may be a name or a nickname.
    static bool IsFit(const std::string& text);
    // The name as users tell names apart: ASCII letters in lower case, spaces
    // (ASCII and ideographic) left out.
    static std::string Folded(const std::string& name);
};
