// Character references read and written: one table for every reader, one
// escape for every writer.

#include "Platform/Base/HtmlText.h"

#include <gtest/gtest.h>

using namespace corvane;

// Names match in any letter case, so &AMP; and &Lt; both decode. A reference needs its semicolon:
// &amp without one stays as written. A code that is no character becomes U+FFFD, while a number
// with too many digits is not taken as a reference at all.
TEST(HtmlTextTest, KnownReferencesAreDecodedAndTheRestStayAsWritten) {
    struct TCase {
        // The row with a raw zero byte gives its length of 3, because a plain literal would end at
        // the zero.
        std::string in, out;
    };
    const TCase cases[] = {
        {"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;", "a & b <c> \"d\" 'e'"},
        {"&AMP;&Lt;&nbsp;", "&<\xC2\xA0"},
        {"&copy;&reg;&middot;&times;&hellip;", "\xC2\xA9\xC2\xAE\xC2\xB7\xC3\x97\xE2\x80\xA6"},
        {"&#65;&#x42;&#X43;&#20320;", "ABC\xE4\xBD\xA0"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"&#0;x&#x0;", "x"},                                 // a zero would end a C text
        {"&#xD800;&#x110000;", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // no surrogates, nothing past Unicode
        {"&unknown; &amp &#; &#x; &#123456789; &;", "&unknown; &amp &#; &#x; &#123456789; &;"},
        {std::string("a\0b", 3), "ab"},
        {"&", "&"},
        {"", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DecodeHtmlEntities(c.in), c.out) << c.in;
}

// The length runs from the ampersand through the semicolon, so "&amp;rest" measures 5 and the text
// behind it does not count. Zero means that no reference starts at the first character.
TEST(HtmlTextTest, AReferenceIsMeasuredBeforeItIsRead) {
    struct TCase {
        std::string in;
        std::size_t length;
        // A named reference has a length but no number, hence nullopt beside 5 for &amp;.
        std::optional<std::uint32_t> code;
    };
    const TCase cases[] = {
        {"&amp;rest", 5, std::nullopt},
        {"&#65;", 5, 65u},
        {"&#xFFFFFFFF;", 12, 0xFFFFFFFFu},
        {"&#123456789;", 0, {}},
        {"&a-b;", 0, {}},
        {"&amp", 0, {}},
        {"amp;", 0, {}},
        {"&#x;", 0, {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(HtmlReferenceLength(c.in), c.length) << c.in;
        // Rows of length 0 leave no slice to parse, so their code is not compared.
        if (c.length > 0) {
            EXPECT_EQ(NumericHtmlReference(std::string_view(c.in).substr(0, c.length)), c.code) << c.in;
        }
    }
}

TEST(HtmlTextTest, EscapesWriteWhatTheirPlaceNeeds) {
    const std::string text = "<a href=\"x\">Tom's & \xC2\xA0</a>";
    EXPECT_EQ(EscapeHtml(text), "&lt;a href=&quot;x&quot;&gt;Tom&#39;s &amp; \xC2\xA0&lt;/a&gt;");
    // Flags given by the caller replace the default instead of adding to it: with heNoBreakSpace
    // alone the quotes stay as they are.
    EXPECT_EQ(EscapeHtml(text, heNoBreakSpace), "&lt;a href=\"x\"&gt;Tom's &amp; &nbsp;&lt;/a&gt;");
    EXPECT_EQ(EscapeHtml(text, heQuotes | heNoBreakSpace),
              "&lt;a href=&quot;x&quot;&gt;Tom&#39;s &amp; &nbsp;&lt;/a&gt;");
    // The attribute form escapes the double quote and the ampersand but leaves angle brackets and
    // the apostrophe, so its result fits between double quotes only.
    EXPECT_EQ(EscapeHtmlAttribute(text), "<a href=&quot;x&quot;>Tom's &amp; \xC2\xA0</a>");
    // What an escape writes reads back as it was.
    for (unsigned flags : {0u, 1u, 2u, 3u})
        EXPECT_EQ(DecodeHtmlEntities(EscapeHtml(text, flags)), text) << flags;
}
