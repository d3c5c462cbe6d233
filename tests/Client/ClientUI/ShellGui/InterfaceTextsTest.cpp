/*
 * Checks that ChineseInterfaceTexts gives a table with the same keys as the skin library's
 * built-in one, each once, by counting the keys of both and comparing, then looks up a few texts
 * that are translated and a few that are kept.
 */
#include "Client/ClientUI/ShellGui/InterfaceTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Skin/Engine/Data/ResourceStrData.h"

namespace {

std::map<std::string, int> KeyCounts(const corvane::TskResourceStrData& texts) {
    std::map<std::string, int> counts;
    // The key is what stands before the first '='; a line without one counts whole as a key.
    for (const std::string& line : texts.ResStrings())
        ++counts[line.substr(0, line.find('='))];
    return counts;
}

// The program's table: every key of the library's built-in table once, in
// Chinese where the program translates it, the built-in text elsewhere.
TEST(InterfaceTextsTest, EveryBuiltInKeyOnceTranslatedOrKeptAsBuiltIn) {
    const corvane::TskResourceStrData builtIn;
    const auto texts = ChineseInterfaceTexts();
    const std::map<std::string, int> counts = KeyCounts(*texts);
    for (const auto& [key, count] : KeyCounts(builtIn))
        EXPECT_EQ(counts.count(key) ? counts.at(key) : 0, 1) << key;
    // The loop finds missing and doubled keys; equal sizes also rule out keys the built-in table
    // does not have.
    EXPECT_EQ(counts.size(), KeyCounts(builtIn).size());

    const struct {
        const char* key;
        std::string expected;
    } cases[] = {
        {"MSG_BTN_OK", "确定"},
        {"EDIT_COPY", "复制"},
        {"MI_CLOSECAPTION", "关闭(&C)"},
        {"MSG_BTN_BACK_HINT", builtIn.GetResStr("MSG_BTN_BACK_HINT")},
        {"MSG_BTN_NEWFOLDER_HINT", builtIn.GetResStr("MSG_BTN_NEWFOLDER_HINT")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.expected.empty()) << c.key;
        EXPECT_EQ(texts->GetResStr(c.key), c.expected) << c.key;
    }
}

}  // namespace
