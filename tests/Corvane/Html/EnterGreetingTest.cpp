/*
 * Checks the greeting shown when a user enters a room, which depends on role, level and star.
 * Three helpers build the expected markup for the three titled layouts, and a table pairs number
 * combinations with a layout, picture and title. The last rows of the table set several inputs at
 * once to pin down which one wins. A second test covers combinations that earn no title. The
 * helpers have the escaped name N' and the id 9 built in, so the table's call has to pass the same
 * two.
 */
#include <gtest/gtest.h>

#include "Corvane/Html/EnterGreeting.h"
#include "HtmlTestSupport.h"

namespace corvane {
namespace {

using testing::HtmlTest;

class EnterGreetingTest : public HtmlTest {
protected:
    // The colour is used twice, for the whole line and again for the link, which carries its own
    // style instead of a class.
    std::string FormA(const std::string& color, const std::string& picture, const std::string& title) const {
        return P("<FONT STYLE=\"FONT:bold; color: " + color + "\">【提示】:<IMG SRC=\"{P}Dat/" + picture +
                 "\"><a href=\"id:9:N&#39;\" STYLE=\"FONT:bold; color: " + color + "\"> N&#39;(9) </a>" +
                 title + "进入房间</FONT>");
    }
    // The red is fixed, and the link takes it from the class red. The title follows the name, as
    // in FormA.
    std::string FormB(const std::string& picture, const std::string& title) const {
        return P("<FONT STYLE=\"FONT:bold; color: red\">【提示】:<IMG SRC=\"{P}Dat/" + picture +
                 "\"><a href=\"id:9:N&#39;\" class=\"red\"> N&#39;(9) </a>" + title + "进入房间</FONT>");
    }
    // Here the title stands before the name, the picture has a line to itself, and the link's
    // green differs from the colour of the line.
    std::string FormC(const std::string& picture, const std::string& title) const {
        return P(
            "<FONT STYLE=\"FONT:bold; color: #FF5500\">【提示】:<br><IMG SRC=\"{P}Dat/" + picture +
            "\"><br>驾！驾驾！热烈欢迎" + title +
            "<a href=\"id:9:N&#39;\" STYLE=\"FONT:bold; color: #00A909\"> N&#39;(9) </a>凯旋归来！</FONT>");
    }
};

TEST_F(EnterGreetingTest, EveryRow) {
    // The rows give this order of strength: a castle role (100 or 200) beats a star title, a star
    // title beats roles 49 and 50, and those beat the level. Thus 50/1080/2016 shows the star's
    // title and 100/1080/2016 the castle's. Just the low byte of the role counts: 0x164 is 356,
    // and its low byte 0x64 is 100.
    struct {
        int Role, Level, Star;
        std::string Expected;
    } cases[] = {
        {1, 1010, 0, FormA("black", "Vip.bmp", "蓝色VIP")},
        {1, 1020, 0, FormA("black", "Vip.bmp", "黄色VIP")},
        {1, 1022, 0, FormB("VIP6.gif", "超管")},
        {1, 1060, 0, FormB("VIP6.gif", "超管")},
        {1, 1023, 0, FormB("VIP7.gif", "至尊")},
        {1, 1070, 0, FormB("VIP7.gif", "至尊")},
        {1, 1030, 0, FormA("#2B446D", "Vip3.gif", "大亨")},
        {1, 1040, 0, FormB("VIP4.gif", "超级大亨")},
        {1, 1050, 0, FormB("VIP5.gif", "财主")},
        {1, 1080, 0, FormB("VIP8.gif", "天尊")},
        {1, 2011, 0, FormA("#C000E0", "star2.gif", "二星主持")},
        {1, 2012, 0, FormA("#C000E0", "star3.gif", "三星主持")},
        {1, 2013, 0, FormA("#C000E0", "star4.gif", "四星主持")},
        {1, 2014, 0, FormA("#C000E0", "star5.gif", "五星主持")},
        {1, 2015, 0, FormA("#800080", "BestMC.gif", "最佳MC")},
        {1, 2016, 0, FormA("#800080", "WeekStar1.gif", "鲜花之星")},
        {1, 2017, 0, FormA("#800080", "WeekStar2.gif", "香水之星")},
        {1, 2018, 0, FormA("#800080", "WeekStar3.gif", "香吻之星")},
        {1, 2019, 0, FormA("#800080", "WeekStar4.gif", "猪头之星")},
        {1, 2020, 0, FormA("#800080", "WeekStar5.gif", "啤酒之星")},
        {1, 2021, 0, FormA("#800080", "WeekStar6.gif", "钻戒之星")},
        {1, 2022, 0, FormA("#800080", "WeekStar7.gif", "跑车之星")},
        {1, 2023, 0, FormA("#800080", "WeekStar8.gif", "飞机之星")},
        {1, 100, 2023, FormA("#800080", "WeekStar8.gif", "飞机之星")},
        {1, 2025, 0, FormA("#C000E0", "SupperAnchor.gif", "超级主持")},
        {1, 2030, 0, FormA("#C000E0", "Fengyun.gif", "风云天后")},
        {49, 100, 0, FormA("#800080", "ViceRoomOwner.gif", "副室主")},
        {50, 100, 0, FormA("#800080", "Agent.gif", "室主")},
        {100, 100, 0, FormC("CastleKing.gif", "城主")},
        {200, 100, 0, FormC("CastleQueue.gif", "城后")},
        // Later rules win: a star title over the level, a castle role over all.
        {1, 1030, 2017, FormA("#800080", "WeekStar2.gif", "香水之星")},
        {50, 1080, 0, FormA("#800080", "Agent.gif", "室主")},
        {50, 1080, 2016, FormA("#800080", "WeekStar1.gif", "鲜花之星")},
        {100, 1080, 2016, FormC("CastleKing.gif", "城主")},
        {0x164, 100, 0, FormC("CastleKing.gif", "城主")},  // low byte 100
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatEnterGreeting(context_, "N'", 9, c.Role, c.Level, c.Star), c.Expected)
            << c.Role << "/" << c.Level << "/" << c.Star;
    }
}

TEST_F(EnterGreetingTest, Default) {
    // The levels sit beside titled ones, such as 1009 before 1010 and 2024 between 2023 and 2025.
    // The star 2015 must be ignored, although 2015 as a level earns a title and the star 2016 does
    // too.
    for (int level : {0, 100, 1009, 2010, 2024, 2500}) {
        EXPECT_EQ(FormatEnterGreeting(context_, "<N>", 9, 1, level, 2015),
                  "<FONT STYLE=\"FONT:bold; color: black\">【系统消息】</FONT><a href=\"id:9:&lt;N&gt;\" "
                  "class=\"nickrgb\">&lt;N&gt;(9)</a><FONT STYLE=\"color: black\">进入房间</FONT>")
            << level;
    }
}

}  // namespace
}  // namespace corvane
