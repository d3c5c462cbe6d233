/*
 * Checks how Format fills percent placeholders, by running a table of calls beside the exact text
 * each must give. Arguments come as one braced list that mixes integers and strings, and a last
 * group of calls covers patterns that cannot be filled.
 */
#include "Platform/Base/Format.h"

#include <gtest/gtest.h>

#include <limits>

using corvane::Format;

TEST(Format, FillsPlaceholdersAsTheSystemDoes) {
    struct Case {
        std::string got;
        std::string want;
    };
    // An index before the colon also moves the place where plain placeholders go on: in "%1:s %s
    // %0:s %s" the first takes b, the plain one after it c, then %0 goes back to a and the last
    // takes b. Precision adds zeros behind the sign of a number (-7 with .3 gives -007) but cuts a
    // text.
    const Case cases[] = {
        {Format("[%s] %s", {"12:00", "hello"}), "[12:00] hello"},
        {Format("%d-%d", {-5, 17}), "-5-17"},
        {Format("%x", {255}), "FF"},
        {Format("%.2x-%.2x", {10, 0x1b}), "0A-1B"},
        {Format("100%%", {}), "100%"},
        {Format("rm:agree_%2:d", {1, 2, 42}), "rm:agree_42"},
        {Format("%1:s %0:s", {"a", "b"}), "b a"},
        {Format("%1:s %s %0:s %s", {"a", "b", "c"}), "b c a b"},
        {Format("id:%d:%s", {7, "nick"}), "id:7:nick"},
        {Format("%sLog\\%s-%s.log", {"/p/", 3, 9}), "/p/Log\\3-9.log"},
        {Format("%5d|%-4s|", {42, "ab"}), "   42|ab  |"},
        {Format("%.3d", {-7}), "-007"},
        {Format("%x", {-1}), "FFFFFFFF"},
        {Format("%u", {-1}), "4294967295"},
        {Format("%.2s", {"abc"}), "ab"},
        {Format("%.1s|%.3s", {"公麦", "a公麦b"}), "公|a公麦"},  // characters, never half of one
        {Format("%d", {std::numeric_limits<long long>::min()}), "-9223372036854775808"},
        {Format("%d", {"text"}), "text"},
        {Format("%s", {12}), "12"},
        // Width and precision together, numbers written in place.
        {Format("%-6.3d|%6.3d|%-3d|", {-7, 42, 12345}), "-007  |   042|12345|"},
        {Format("%8.4x|%-8u|", {255, 7}), "    00FF|7       |"},
        {Format("%4s|%-4s|%.1s|", {-5, 12, 345}), "  -5|12  |3|"},
        {Format("%4d|%-4d|", {"ab", "cd"}), "  ab|cd  |"},
        {Format("%.25d", {1}), "0000000000000000000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

// A placeholder with no argument left, an unknown letter or an index past the list is copied to
// the result unchanged.
TEST(Format, KeepsWhatItCannotFill) {
    EXPECT_EQ(Format("%s and %s", {"one"}), "one and %s");
    EXPECT_EQ(Format("50% off", {}), "50% off");
    EXPECT_EQ(Format("%q", {1}), "%q");
    EXPECT_EQ(Format("end%", {}), "end%");
    EXPECT_EQ(Format("%9:d", {1}), "%9:d");
}
