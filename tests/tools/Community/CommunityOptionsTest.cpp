// The command line of `community`.

#include <gtest/gtest.h>

#include "tools/Community/CommunityOptions.h"

namespace {

// Feeds argument lists straight to the parser, with no server started, and reads back the options
// it returns. Each call stands alone: the list holds the arguments without the program's name, and
// the second parameter is the folder the default data path is built on. A list the parser accepts
// yields a value whose fields are compared; a refused one yields an empty result.
TEST(CommunityOptionsTest, DefaultsMatchTheProgramsFilesAndOptionsChangeThem) {
    const auto defaults = TCommunityOptions::Parse({}, "/opt/program");
    // Stops the test here when parsing failed, since the lines below dereference the result.
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->Config.LoginPort, 7400);  // loginsl.dat
    EXPECT_EQ(defaults->Config.SitePort, 18080);  // the site address table
    EXPECT_EQ(defaults->Config.Rooms.front().Port, 10086);
    EXPECT_EQ(defaults->Config.DataFolder, "/opt/program/community-data");
    EXPECT_EQ(defaults->Config.RequiredVersion, 67108866u);

    const auto set =
        TCommunityOptions::Parse({"--data", "/tmp/d", "--login-port", "9000", "--room-port", "9100",
                                  "--require-version", "4.0.0.3", "--no-banner", "--quiet"},
                                 "/opt/program");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Config.DataFolder, "/tmp/d");
    EXPECT_EQ(set->Config.LoginPort, 9000);
    EXPECT_EQ(set->Config.Rooms[0].Port, 9100);
    // A single room port is the first of a run: 9100 for the first room makes 9101 the second's.
    EXPECT_EQ(set->Config.Rooms[1].Port, 9101);
    EXPECT_EQ(set->Config.RequiredVersion, 67108867u);
    EXPECT_FALSE(set->Config.BannerReady);
    EXPECT_FALSE(set->Config.Verbose);

    // A community restarted after one whose rooms' ports the system chose.
    const auto each = TCommunityOptions::Parse({"--room-port", "40001,40007,40013"}, "/p");
    ASSERT_TRUE(each);
    // The size is asserted first because the indexing below is unchecked.
    ASSERT_EQ(each->Config.Rooms.size(), 3u);
    EXPECT_EQ(each->Config.Rooms[0].Port, 40001);
    EXPECT_EQ(each->Config.Rooms[1].Port, 40007);
    EXPECT_EQ(each->Config.Rooms[2].Port, 40013);

    const auto add = TCommunityOptions::Parse({"--add-account", "carol", "pw123456"}, "/p");
    ASSERT_TRUE(add);
    EXPECT_EQ(add->Action, TCommunityOptions::TAction::AddAccount);
    EXPECT_EQ(add->AccountArgs, (std::vector<std::string>{"carol", "pw123456"}));
}

TEST(CommunityOptionsTest, BadArgumentsAreRefused) {
    // A port list must name one port for each of the three rooms, so two, four or an empty middle
    // entry fail, as does 70000, above the 16-bit limit of 65535. The first element spells out its
    // type so that the braced list can be deduced.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--login-port"},
                                                {"--login-port", "70000"},
                                                {"--site-port", "x"},
                                                {"--room-port"},
                                                {"--room-port", "9100,9101"},
                                                {"--room-port", "9100,,9102"},
                                                {"--room-port", "9100,9101,9102,9103"},
                                                {"--room-port", "9100,9101,70000"},
                                                {"--require-version", "4.0"},
                                                {"--add-account", "carol"},
                                                {"--add-account", "a", "b", "c", "d"},
                                                {"--unknown"},
                                                {"--data"}})
        EXPECT_FALSE(TCommunityOptions::Parse(bad, "/p")) << bad.front();
}

}  // namespace
