/*
 * Checks the client's small helpers: display names for role, level and star codes, user titles,
 * text cutting, number parsing, host lookup and a network setting kept in a registry ini file. The
 * pure functions are driven by tables of inputs and expected results, whose failure messages name
 * the row. The registry tests each work in a folder that does not exist at the start and is
 * removed at the end. One test changes an environment variable and has to put it back for the rest
 * of the process.
 */
#include "Client/ClientUI/Shell/ClientUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Platform/Base/IniFile.h"
#include "Platform/Base/Text.h"

TEST(ClientUtils, DisplayNameTables) {
    struct Role {
        std::uint8_t code;
        const char* name;
    } roles[] = {{1, "注册用户"},    {25, "代理"},   {29, "临时管理员"},
                 {30, "房间管理员"}, {49, "副室主"}, {50, "室主"},
                 {60, "区长"},       {70, "巡管"},   {80, "运营"},
                 {100, "城主"},      {200, "城后"},  {235, "客服"},
                 {255, "站长"},      {0, ""},        {2, ""},
                 {101, ""}};
    // The code is printed as an int because a std::uint8_t would be streamed as a character.
    for (const Role& r : roles)
        EXPECT_EQ(GetRoleName(r.code), r.name) << int(r.code);

    // The last four rows have no name. 1011 lies between named codes, so the lookup is exact and
    // not by range, and 2016 is a star title code that must not show up as a level.
    struct Code {
        std::uint16_t code;
        const char* name;
    } levels[] = {{100, "注册用户"},
                  {1010, "蓝色VIP"},
                  {1020, "黄色VIP"},
                  {1022, "体验超管"},
                  {1023, "体验至尊"},
                  {1030, "大亨"},
                  {1040, "超级大亨"},
                  {1050, "财主"},
                  {1060, "超管"},
                  {1070, "至尊"},
                  {1080, "天尊"},
                  {2010, "一星主持"},
                  {2011, "二星主持"},
                  {2012, "三星主持"},
                  {2013, "四星主持"},
                  {2014, "五星主持"},
                  {2015, "最佳MC"},
                  {2025, "超级主持"},
                  {2030, "风云天后"},
                  {2500, "代理"},
                  {0, ""},
                  {1, ""},
                  {2016, ""},
                  {1011, ""}};
    for (const Code& l : levels)
        EXPECT_EQ(GetLevelName(l.code), l.name) << l.code;

    // Star codes run from 2016 to 2023. The neighbours 2015 and 2024 must give nothing, although
    // 2015 does name a level.
    Code stars[] = {{2016, "鲜花之星"},
                    {2017, "香水之星"},
                    {2018, "香吻之星"},
                    {2019, "猪头之星"},
                    {2020, "啤酒之星"},
                    {2021, "钻戒之星"},
                    {2022, "跑车之星"},
                    {2023, "飞机之星"},
                    {2015, ""},
                    {2024, ""},
                    {0, ""}};
    for (const Code& s : stars)
        EXPECT_EQ(GetStarTitleName(s.code), s.name) << s.code;
}

TEST(ClientUtils, UserTitles) {
    // A title is a role or level name, followed by the star title in brackets: role 50 with level
    // 1010 and star 2016 gives 室主(鲜花之星). Role 1 gives way to level 1010, and role 30 gives way to
    // level 1040 but shows its own name at level 0. With neither name, the star title stands alone
    // without brackets.
    struct Case {
        std::uint8_t role;
        std::uint16_t level;
        std::uint16_t star;
        const char* title;
    } cases[] = {
        {1, 1010, 0, "蓝色VIP"},
        {50, 1010, 2016, "室主(鲜花之星)"},
        {30, 0, 0, "房间管理员"},
        {0, 0, 2017, "香水之星"},
        {0, 0, 0, ""},
        {49, 0, 0, "副室主"},
        {100, 1080, 0, "城主"},
        {200, 2030, 2023, "城后(飞机之星)"},
        {30, 1040, 2018, "超级大亨(香吻之星)"},  // a room manager's level name stays
        {30, 0, 2019, "房间管理员(猪头之星)"},
        {0, 2015, 0, "最佳MC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetUserTitle(c.role, c.level, c.star), c.title)
            << int(c.role) << " " << c.level << " " << c.star;
}

TEST(ClientUtils, PrivilegedUsers) {
    // Either the role or the level can grant privilege: role 200 has it at level 100, and level
    // 1022 has it with role 0. The numbers are no ranking, since role 255 with level 1030 is
    // refused while role 100 with level 0 is accepted.
    struct Case {
        std::uint8_t role;
        std::uint16_t level;
        bool privileged;
    } cases[] = {{200, 100, true}, {50, 1040, false},  {100, 0, true},   {0, 1022, true},
                 {0, 1023, true},  {0, 1050, true},    {0, 1060, true},  {0, 1070, true},
                 {0, 1080, true},  {255, 1030, false}, {0, 1010, false}, {235, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPrivilegedUser(c.role, c.level), c.privileged) << int(c.role) << " " << c.level;
}

TEST(ClientUtils, TruncateTextCutsWholeCharacters) {
    // Lengths are GBK bytes. A text shorter than n is returned as it is; otherwise whole
    // characters are taken until n - 3 bytes are reached, then three dots are added. With n = 10
    // the aim is 7 bytes, and a double-byte character that begins at the seventh is kept, so the
    // result can be 11 bytes, one more than n. For n of 3 or less only the dots remain.
    struct Case {
        const char* text;
        int n;
        const char* result;
    } cases[] = {
        {"0123456789", 10, "0123456..."},  // exactly n bytes is cut
        {"012345678", 10, "012345678"},    // fewer is kept
        {"", 10, ""},
        {"中文中文中文", 10, "中文中文..."},  // 12 bytes: whole characters up to 7, the 4th straddles
        {"a中文中文中文", 10, "a中文中..."},  // 7 bytes end on a boundary
        {"abcdef中文", 10, "abcdef中..."},    // the straddling character is kept whole: 8 bytes
        {"abc", 3, "..."},
        {"abcd", 2, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TruncateText(c.text, c.n), c.result) << c.text << " " << c.n;
}

TEST(ClientUtils, StrToIntDefTakesOnlyWholeDecimalTexts) {
    // One sign is allowed, and it needs digits after it. Blanks on either side, trailing letters
    // and 2147483648, one above the largest int, all give the default, which is -1 here.
    struct Case {
        const char* text;
        int result;
    } cases[] = {
        {"0", 0},  {"38", 38},  {"-12", -12}, {"+7", 7},          {"2147483647", 2147483647},
        {"", -1},  {"abc", -1}, {"12a", -1},  {" 5", -1},         {"5 ", -1},
        {"+", -1}, {"-", -1},   {"+-3", -1},  {"2147483648", -1}, {"0x10", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToIntDef(c.text, -1), c.result) << '"' << c.text << '"';
}

TEST(ClientUtils, ResolveHostGivesNetworkOrder) {
    // The bytes 7F 00 00 01 lie in memory in network order, and a little-endian machine reads them
    // as 0x0100007F. The expected constants therefore hold on such machines.
    EXPECT_EQ(ResolveHost("127.0.0.1"), 0x0100007Fu);
    EXPECT_EQ(ResolveHost("10.1.2.3"), 0x0302010Au);
    EXPECT_EQ(ResolveHost("localhost"), 0x0100007Fu);
    EXPECT_EQ(ResolveHost(""), 0u);
}

namespace {

// A registry file in a folder of its own that does not exist yet.
struct RegistryFolder {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("corvane-registry-" + std::to_string(::getpid()) + "-" +
                                    testing::UnitTest::GetInstance()->current_test_info()->name());
    // Members are initialised in the order of their declaration, so folder has to stay above file.
    std::string file = (folder / "Corvane" / "registry.ini").string();
    // Runs however the test ends, and removing a folder that was never created is no error.
    ~RegistryFolder() { std::filesystem::remove_all(folder); }
};

}  // namespace

TEST(ClientUtils, NetTypeIsCreatedAsZeroThenRemembered) {
    RegistryFolder registry;
    // Reading has a side effect: this first call creates the folder, the file and the value.
    EXPECT_EQ(GetNetType(registry.file), 0);
    // The key and its value were created.
    EXPECT_TRUE(
        corvane::TIniFile(registry.file).ValueExists("HKEY_CURRENT_USER\\Software\\RuzuDizu", "NetType"));
    EXPECT_TRUE(SetNetType(1, registry.file));
    EXPECT_EQ(GetNetType(registry.file), 1);
    // Going back to 0 after a 1 shows that the stored value is replaced, which the default of 0
    // alone could not prove.
    EXPECT_TRUE(SetNetType(0, registry.file));
    EXPECT_EQ(GetNetType(registry.file), 0);
}

TEST(ClientUtils, NetTypeWithoutAWritableRegistryIsZero) {
    RegistryFolder registry;
    // A file where the folder should be.
    std::filesystem::create_directories(registry.folder);
    // A plain file takes the name that the registry file needs for its folder, so creating that
    // folder fails whatever rights the test runs with.
    std::ofstream(registry.folder / "Corvane") << "x";
    EXPECT_EQ(GetNetType(registry.file), 0);
    EXPECT_FALSE(SetNetType(1, registry.file));
    // The refused write must not be remembered anywhere else, so the value still reads as 0.
    EXPECT_EQ(GetNetType(registry.file), 0);
}

TEST(ClientUtils, RegistryFileFollowsTheConfigurationFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/somewhere", 1);
    EXPECT_EQ(RegistryFileName(), "/tmp/somewhere/Corvane/registry.ini");
    // A variable that was not set has to be unset again, since an empty value is a different
    // state. The check above is an EXPECT, so a failure there still reaches this restoring step.
    if (saved)
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}
