/*
 * Checks how GetMacAddress picks one adapter from a list and formats its address as text. Literal
 * lists make the choice repeatable; the last test reads the real machine, where only the shape of
 * the answer can be checked.
 */
#include "Common/Utility/MacAddress.h"

#include <gtest/gtest.h>

TEST(MacAddress, FirstSuitableAdapterWins) {
    using A = std::vector<TNetworkAdapter>;
    struct Case {
        const char* What;
        A Adapters;
        std::string Want;
    };
    // 12-00-50-56-00-01 is passed over because 00-50-56 occurs inside it, though not at its start.
    // List order decides between adapters that pass, so eth0 beats eth1.
    const Case cases[] = {
        {"no adapters", {}, ""},
        {"loopback only", {{"lo", {0, 0, 0, 0, 0, 0}}}, ""},
        {"virtual and dial-up only",
         {{"vm", {0x00, 0x50, 0x56, 0xC0, 0x00, 0x08}}, {"ppp", {0x00, 0x53, 0x45, 0x00, 0x00, 0x01}}},
         ""},
        {"the first real adapter, upper case",
         {{"lo", {0, 0, 0, 0, 0, 0}},
          {"vm", {0x00, 0x50, 0x56, 1, 2, 3}},
          {"eth0", {0x0a, 0xbc, 0xde, 0xf0, 0x12, 0x34}},
          {"eth1", {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}}},
         "0A-BC-DE-F0-12-34"},
        {"the filtered texts are found anywhere in the address",
         {{"a", {0x12, 0x00, 0x50, 0x56, 0x00, 0x01}}, {"b", {0x02, 0x00, 0x00, 0x00, 0x00, 0x01}}},
         "02-00-00-00-00-01"},
        {"a short address reads zero-filled", {{"ib", {0xAA, 0xBB}}}, "AA-BB-00-00-00-00"},
        {"only six bytes of a longer address", {{"fw", {1, 2, 3, 4, 5, 6, 7, 8}}}, "01-02-03-04-05-06"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetMacAddress(c.Adapters), c.Want) << c.What;
}

TEST(MacAddress, ReadsThisMachinesAdapters) {
    // Every machine has a loopback adapter, whose all-zero address never wins.
    const auto adapters = ListNetworkAdapters();
    EXPECT_FALSE(adapters.empty());
    std::string mac = GetMacAddress();
    // Six two-digit pairs and five dashes make 17 characters; an empty text means that no adapter
    // passed.
    EXPECT_TRUE(mac.empty() || mac.size() == 17u) << mac;
    EXPECT_NE(mac, "00-00-00-00-00-00");
}
