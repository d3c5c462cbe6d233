#pragma once
// The one rule for account names and nicknames, at sign-up and at every
// later change: text the pages and the room show as it is, and names told
// apart by what users see.
//
//   - well-formed UTF-8 (no overlong forms, surrogates or code points past
//     U+10FFFF), no control characters, no markup characters;
//   - nothing invisible or that turns the text's direction: no format
//     characters (zero-width space, soft hyphen, direction overrides), no
//     default-ignorable code points, no unassigned or private-use ones, no
//     spaces but the ordinary and the ideographic one;
//   - letters of one script, or of scripts that are not taken for one
//     another (Latin with Han and kana, say, but not Latin with Cyrillic or
//     Greek), and no stacked invisible marks;
//   - two names are the same name when they agree after Unicode
//     compatibility folding (NFKC) and case folding, without their spaces.

#include <string>

enum class TNameRefusal {
    None,
    Empty,
    Malformed,     // not well-formed UTF-8
    Unfit,         // controls, markup, invisible or direction characters
    MixedScripts,  // letters of scripts one would take for another
    Taken,         // another account's name (or nickname) folds to the same
};

class TAccountNames {
public:
    // Why the text may not be a name or a nickname (None: it may); Taken is
    // the store's to say.
    static TNameRefusal Refusal(const std::string& text);
    static bool IsFit(const std::string& text) { return Refusal(text) == TNameRefusal::None; }
    // The name as users tell names apart: NFKC and case folded, spaces left
    // out. Names with the same key are the same name.
    static std::string Folded(const std::string& name);
    // The refusal as a sentence for users, `what` naming the field ("昵称").
    static std::string Explain(TNameRefusal refusal, const std::string& what);
};
