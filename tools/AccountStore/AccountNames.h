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
//   - something to see: not only spaces, no blank Braille cell;
//   - letters of one script, or of scripts that are not taken for one
//     another (Latin with Han and kana, say, but not Latin with Cyrillic or
//     Greek), and no stacked invisible marks;
//   - letters of one direction: no right-to-left letter (Hebrew, Arabic)
//     beside a left-to-right one, which would reorder the name on screen;
//   - two names are the same name when they agree after Unicode
//     compatibility folding (NFKC) and case folding, without their spaces,
//     or when they look alike: the same confusable skeleton (UTS #39), so
//     that a name of Cyrillic, Greek, Cherokee or small capitals cannot pass
//     for a Latin one, nor "rn" for "m" or "0" for "o".

#include <string>

enum class TNameRefusal {
    None,
    Empty,
    Malformed,        // not well-formed UTF-8
    Unfit,            // controls, markup, invisible or direction characters
    MixedScripts,     // letters of scripts one would take for another
    MixedDirections,  // right-to-left letters beside left-to-right ones
    Taken,            // another account's name (or nickname) folds to the same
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
    // The name as it looks: its confusable skeleton, taken again after case
    // folding, small capitals read as capitals, overlaid strokes and spaces
    // left out. Names with the same skeleton pass for one another.
    static std::string Skeleton(const std::string& name);
    // The refusal as a sentence for users, `what` naming the field ("昵称").
    static std::string Explain(TNameRefusal refusal, const std::string& what);
};
