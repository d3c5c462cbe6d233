/*
 * Checks that GetSiteUrl turns an index into a full address and that a damaged table entry yields
 * an empty text. Addresses are put together from a base piece and a tail piece, each kept
 * enciphered as hexadecimal text, so the tests compare the finished addresses first, then the
 * stored form, then tables changed in one or two places.
 */
#include "Common/Utility/SiteUrl.h"

#include <gtest/gtest.h>

#include "Common/Utility/HexText.h"
#include "Platform/Base/Crypto.h"

TEST(SiteUrl, EveryIndexOfTheScheme) {
    const std::string s0 = "http://127.0.0.1:18080/";
    const std::string s1 = "http://127.0.0.1:18080/hall/";
    const std::string s2 = "http://127.0.0.1:18080/ht/";
    // Indexes 0 to 2 are the bases that the later ones extend. Placeholders such as %s come back
    // unfilled, and an index outside 0 to 15 must give an empty text.
    const std::pair<int, std::string> cases[] = {
        {0, s0},
        {1, s1},
        {2, s2},
        {3, s1 + "rooms.html?UserID=%s&UserPass=%s"},
        {4, s0 + "pay.html"},
        {5, s0 + "apply.html"},
        {6, s1 + "register.html?mode=%d&promotion=%d"},
        {7, s1 + "star.html"},
        {8, s1 + "loginbar.html"},
        {9, s1 + "roomad.html"},
        {10, s1 + "nav.json"},
        {11, s1 + "search.html?key=%s&UserID=%s&UserPass=%s"},
        {12, s1 + "download/update.exe"},
        {13, s0 + "findpass.html"},
        {14, s2 + "exchange.html"},
        {15, s0 + "help.html"},
        {-1, ""},
        {16, ""},
        {1000, ""},
    };
    for (const auto& [index, url] : cases)
        EXPECT_EQ(GetSiteUrl(index), url) << index;
}

TEST(SiteUrl, TheTableIsStoredAsTheProgramExpects) {
    const TSiteUrlData& table = BuiltInSiteUrlData();
    EXPECT_EQ(table.Modulus.size(), 128u);
    EXPECT_EQ(table.PrivateExponent.size(), 128u);
    for (std::string_view piece : table.Pieces) {
        // 64 cipher bytes make 88 Base64 characters, and two hexadecimal digits for each of those
        // give 176.
        EXPECT_EQ(piece.size(), 176u);
        EXPECT_TRUE(DecryptHexString(piece));
    }
}

TEST(SiteUrl, APieceThatCannotBeDecipheredGivesAnEmptyText) {
    const TSiteUrlData& built = BuiltInSiteUrlData();
    std::string broken(built.Pieces[1]);
    broken[10] = 'G';  // not hexadecimal
    // Well-formed, but a block of zeros deciphers to no valid padding.
    const std::string base64Zeros = corvane::Base64Encode(corvane::Bytes(64, 0));
    const std::string zeros = corvane::HexEncode(
        std::span(reinterpret_cast<const std::uint8_t*>(base64Zeros.data()), base64Zeros.size()));

    // The changes go into a copy, so the built-in table stays as the reference.
    TSiteUrlData table = built;
    table.Pieces[1] = broken;
    EXPECT_EQ(GetSiteUrl(1, table), "");
    EXPECT_EQ(GetSiteUrl(7, table), "");  // its base is broken
    // Index 14 extends piece 2, so the broken piece 1 does not reach it.
    EXPECT_EQ(GetSiteUrl(14, table), "http://127.0.0.1:18080/ht/exchange.html");
    table.Pieces[15] = zeros;
    EXPECT_EQ(GetSiteUrl(15, table), "");
    EXPECT_EQ(GetSiteUrl(0, table), "http://127.0.0.1:18080/");

    EXPECT_FALSE(DecryptHexString(""));
    EXPECT_FALSE(DecryptHexString("4"));
    EXPECT_FALSE(DecryptHexString("5A6D3976"));  // "Zm9v": Base64, but no cipher block
    EXPECT_FALSE(DecryptHexString(built.Pieces[3], built.Modulus, "03"));  // wrong key
}
