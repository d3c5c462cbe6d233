// The login service without a network: versions as texts, and packets it
// must refuse.

#include <gtest/gtest.h>

#include "Common/Commands.h"
#include "Common/Messages/LoginMessages.h"
#include "Platform/Base/ByteWriter.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/LoginServer/LoginService.h"

namespace {

// Each text goes through ParseVersion, whose result can be compared with a number when the text
// parses and tests false when it does not.
TEST(LoginServiceTest, VersionTextsAreFourNumbersBelow256) {
    // The first number lands in the highest byte: 4 * 2^24 + 2 = 67108866.
    EXPECT_EQ(TLoginService::ParseVersion("4.0.0.2"), 67108866u);
    EXPECT_EQ(TLoginService::ParseVersion("4.1.2.3"), 0x04010203u);
    // All 32 bits set is still a valid version, so failure can't be signalled by that value.
    EXPECT_EQ(TLoginService::ParseVersion("255.255.255.255"), 0xFFFFFFFFu);
    for (const char* bad :
         {"", "4", "4.0.0", "4.0.0.2.1", "4.0.0.256", "4..0.2", "a.b.c.d", "4.0.0.2 ", "-1.0.0.0"})
        EXPECT_FALSE(TLoginService::ParseVersion(bad)) << bad;
}

TEST(LoginServiceTest, ShortOversizedForgedAndForeignPacketsGetNoAnswer) {
    // Declared first, so it is destroyed last, after the service and the store whose database lies
    // in it.
    TTempFolder folder;
    auto store = TAccountStore::Open(folder / "community.db");
    ASSERT_TRUE(store);
    TLoginService service(*store);
    const TPacketBytes good = TVersionReq{.ServerIp = 0x0100007F, .Port = 7400, .Account = 10001}.Write();
    // The unaltered packet must be answered first, or refusing its altered copies below would
    // prove nothing.
    ASSERT_TRUE(service.Answer(good));

    TPacketBytes forged = good;
    forged[0] ^= 1;  // not our marker
    TPacketBytes shortOne(good.begin(), good.end() - 1);
    TPacketBytes oversized = TLoginReq{}.Write();
    oversized.push_back(0);
    TPacketBytes foreign = good;
    // The command sits in bytes 4 and 5, low byte first; length and marker stay as they were, so
    // only the command differs.
    foreign[4] = static_cast<std::uint8_t>(CMD_LOGIN_ANS & 0xFF);  // an answer sent to the server
    foreign[5] = static_cast<std::uint8_t>(CMD_LOGIN_ANS >> 8);
    TPacketBytes loginShort = TLoginReq{}.Write();
    loginShort.pop_back();
    TPacketBytes bankShort = TBankReq{}.Write();
    bankShort.pop_back();
    for (const TPacketBytes* bad : std::initializer_list<const TPacketBytes*>{
             &forged, &shortOne, &oversized, &foreign, &loginShort, &bankShort})
        EXPECT_FALSE(service.Answer(*bad)) << bad->size();
    EXPECT_FALSE(service.Answer({}));
}

}  // namespace
