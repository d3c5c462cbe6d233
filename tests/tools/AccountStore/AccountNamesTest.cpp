// The one rule for names and nicknames: what may be a name, and which names
// are the same name.

#include <gtest/gtest.h>

#include "tools/AccountStore/AccountNames.h"

namespace {

// Each row is judged on its own, without a list of existing names, so this test fixes what one
// name may contain. Likeness between two names is left to the two tests below. That is why
// Cherokee letters and small capitals pass here although the skeleton test matches the same
// strings to "demo".
TEST(AccountNamesTest, WhatMayBeAName) {
    struct TCase {
        // Printed when a row fails, since many of the texts are invisible or not valid UTF-8 and
        // could not be told apart in the output.
        const char* what;
        // Built from a literal, so it ends at the first zero byte. The overlong NUL row is
        // unaffected because neither of its two bytes is zero; a row with a real NUL would need an
        // explicit length.
        std::string text;
        // One reason per row, so a text that breaks several rules also fixes which one is
        // reported: "bob" with a Hebrew letter mixes scripts too, yet must give MixedDirections.
        TNameRefusal refusal;
    };
    using R = TNameRefusal;
    // Some literals are split because a hex escape takes in every hex digit that follows: "\x8B"
    // directly before "b" would be read as one longer escape. Letters such as "m" or "l" end the
    // escape, so "d\xD0\xBEmo" needs no split. Names made only of ordinary or ideographic spaces
    // count as Empty, while a blank Braille cell is Unfit even alone.
    const TCase cases[] = {
        {"a Latin name", "demo", R::None},
        {"a Chinese name", "演示用户", R::None},
        {"Latin with Han and digits", "ming小明2", R::None},
        {"Japanese", "あいう漢字", R::None},
        {"all Cyrillic", "\xD0\x9F\xD1\x91\xD1\x82\xD1\x80", R::None},
        {"ordinary and ideographic spaces", "bob smith\xE3\x80\x80\xE4\xB8\x80", R::None},
        {"a symbol", "alice\xE2\x98\x85", R::None},
        {"empty", "", R::Empty},
        {"an overlong NUL", "a\xC0\x80", R::Malformed},
        {"an overlong three-byte form", "a\xE0\x80\x80", R::Malformed},
        {"a surrogate", "a\xED\xA0\x80", R::Malformed},
        {"past U+10FFFF", "a\xF4\x90\x80\x80", R::Malformed},
        {"a lone continuation byte", "a\x80", R::Malformed},
        {"a cut sequence", "a\xE5\xAE", R::Malformed},
        {"a control character", "a\x01", R::Unfit},
        {"DEL", "a\x7F", R::Unfit},
        {"a C1 control", "a\xC2\x85", R::Unfit},
        {"markup", "<b>x</b>", R::Unfit},
        {"an ampersand", "a&b", R::Unfit},
        {"a quotation mark", "a\"b", R::Unfit},
        {"an apostrophe", "a'b", R::Unfit},
        {"a zero-width space",
         "a\xE2\x80\x8B"
         "b",
         R::Unfit},
        {"a zero-width joiner",
         "a\xE2\x80\x8D"
         "b",
         R::Unfit},
        {"a soft hyphen",
         "a\xC2\xAD"
         "b",
         R::Unfit},
        {"a no-break space",
         "a\xC2\xA0"
         "b",
         R::Unfit},
        {"an em space",
         "a\xE2\x80\x83"
         "b",
         R::Unfit},
        {"a right-to-left override",
         "\xE2\x80\xAE"
         "abc",
         R::Unfit},
        {"a left-to-right mark", "abc\xE2\x80\x8E", R::Unfit},
        {"a byte order mark",
         "\xEF\xBB\xBF"
         "abc",
         R::Unfit},
        {"a Hangul filler", "a\xE3\x85\xA4", R::Unfit},
        {"a variation selector", "a\xEF\xB8\x8F", R::Unfit},
        {"a private-use character", "a\xEE\x80\x80", R::Unfit},
        {"an unassigned code point", "a\xF3\xA0\x80\x80\xF0\xAF\xBF\xBE", R::Unfit},
        {"a line separator",
         "a\xE2\x80\xA8"
         "b",
         R::Unfit},
        {"a Cyrillic o among Latin letters", "d\xD0\xBEmo", R::MixedScripts},
        {"a Greek alpha among Latin letters", "\xCE\xB1lice", R::MixedScripts},
        {"Latin and Cyrillic words", "bob\xD0\x9F\xD1\x91\xD1\x82\xD1\x80", R::MixedScripts},
        {"a mark stacked twice", "a\xCC\x81\xCC\x81", R::MixedScripts},
        {"three spaces", "   ", R::Empty},
        {"ideographic spaces", "\xE3\x80\x80\xE3\x80\x80", R::Empty},
        {"a blank Braille cell", "\xE2\xA0\x80", R::Unfit},
        {"a blank Braille cell inside",
         "bo\xE2\xA0\x80"
         "b",
         R::Unfit},
        {"Latin then Hebrew", "bob\xD7\x90", R::MixedDirections},
        {"Latin then Arabic", "bob\xD8\xA7", R::MixedDirections},
        {"Han then Hebrew", "\xE5\xB0\x8F\xD7\x90", R::MixedDirections},
        {"all Hebrew with digits",
         "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"
         "2",
         R::None},
        {"all Arabic", "\xD8\xB9\xD9\x84\xD9\x8A", R::None},
        {"all Cherokee", "\xE1\x8E\xA0\xE1\x8E\xAC\xE1\x8E\xB7\xE1\x8E\xBE", R::None},
        {"small capitals", "\xE1\xB4\x85\xE1\xB4\x87\xE1\xB4\x8D\xE1\xB4\x8F", R::None},
        {"a Latin name with accents", "Fran\xC3\xA7ois", R::None},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure.
    for (const TCase& c : cases)
        EXPECT_EQ(TAccountNames::Refusal(c.text), c.refusal) << c.what;
}

// Names of other scripts, small capitals and mixed-in confusables pass the
// rule on their own; beside an existing name they look like, they are the
// same name by their skeleton. Honest neighbours are not.
TEST(AccountNamesTest, NamesThatLookAlikeHaveTheSameSkeleton) {
    struct TCase {
        const char* a;
        const char* b;
        // The false rows matter as much as the true ones: a skeleton that dropped too much would
        // refuse honest names.
        bool same;
    };
    // A skeleton may replace several letters by one or the reverse, as "rnanager" must meet
    // "manager". Spaces and case do not count, and a stroked O equals a plain one, but the accent
    // in the "Jose" row still separates two names. The last row sounds alike without looking
    // alike, so it stays different.
    const TCase cases[] = {
        {"cope", "\xD1\x81\xD0\xBE\xD1\x80\xD0\xB5", true},                  // Cyrillic
        {"bob", "\xCE\x92\xCE\x9F\xCE\x92", true},                           // Greek BOB
        {"demo", "\xE1\x8E\xA0\xE1\x8E\xAC\xE1\x8E\xB7\xE1\x8E\xBE", true},  // Cherokee
        {"demo", "\xE1\xB4\x85\xE1\xB4\x87\xE1\xB4\x8D\xE1\xB4\x8F", true},  // small capitals
        {"alice", "aIice", true},
        {"manager", "rnanager", true},
        {"demo", "dem0", true},
        {"demo", "DEMO", true},
        {"bob", "b o b", true},
        {"bob",
         "b\xC3\x98"
         "b",
         true},  // an O with a stroke
        {"demo", "demo2", false},
        {"bob", "bob2", false},
        {"Jose", "Jos\xC3\xA9", false},
        {"\xE5\xB0\x8F\xE6\x98\x8E",
         "\xE5\xB0\x8F\xE6\x98\x8E"
         "2",
         false},                                                          // 小明, 小明2
        {"\xE5\xB0\x8F\xE6\x98\x8E", "\xE5\xB0\x8F\xE7\xBA\xA2", false},  // 小明, 小红
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "ivan", false},              // Иван
    };
    // Skeletons are compared only with each other, so their exact form may change without touching
    // this test.
    for (const TCase& c : cases)
        EXPECT_EQ(TAccountNames::Skeleton(c.a) == TAccountNames::Skeleton(c.b), c.same) << c.a << " " << c.b;
}

// Folding is narrower than the skeleton: it joins different spellings of the same letters, not
// letters that merely look alike.
TEST(AccountNamesTest, NamesThatFoldAlikeAreTheSameName) {
    struct TCase {
        const char* a;
        const char* b;
        bool same;
    };
    // Folding can change the length: the sharp s must become "ss" for the six-letter name to equal
    // "STRASSE". The last row stays unequal here, and the first test refuses that same text as
    // MixedScripts.
    const TCase cases[] = {
        {"demo", "DEMO", true},
        {"demo", "\xEF\xBD\x84\xEF\xBD\x85\xEF\xBD\x8D\xEF\xBD\x8F", true},  // full width
        {"demo", "de mo", true},
        {"demo", "de\xE3\x80\x80mo", true},  // ideographic space
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", true},
        {"\xEF\xAC\x81"
         "x",
         "fix", true},                                                   // the ligature fi
        {"caf\xC3\xA9", "cafe\xCC\x81", true},                           // composed or not
        {"\xE5\xAE\xA4\xE4\xB8\xBB", "\xE5\xAE\xA4\xE4\xB8\xBB", true},  // 室主
        {"demo", "demo2", false},
        {"demo", "d\xD0\xBEmo", false},  // refused by the rule instead
    };
    // The compared values are plain booleans, so both names are added to the message to identify
    // the row.
    for (const TCase& c : cases)
        EXPECT_EQ(TAccountNames::Folded(c.a) == TAccountNames::Folded(c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
