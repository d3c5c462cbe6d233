// The one rule for names and nicknames: what may be a name, and which names
// are the same name.

#include <gtest/gtest.h>

#include "tools/AccountStore/AccountNames.h"

namespace {

TEST(AccountNamesTest, WhatMayBeAName) {
    struct TCase {
        const char* what;
        std::string text;
        TNameRefusal refusal;
    };
    using R = TNameRefusal;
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
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TAccountNames::Refusal(c.text), c.refusal) << c.what;
}

TEST(AccountNamesTest, NamesThatFoldAlikeAreTheSameName) {
    struct TCase {
        const char* a;
        const char* b;
        bool same;
    };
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
    for (const TCase& c : cases)
        EXPECT_EQ(TAccountNames::Folded(c.a) == TAccountNames::Folded(c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
