// The catalogues and data files of the program folder against the rules the
// program reads them by: field sizes in GBK bytes, the file names it forms
// for pictures and sounds, the gift pages, quick, cheque and group gifts, and
// the demo room server's gift table.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "tests/assets/ProgramFolderFiles.h"
#include "tools/RoomServer/DemoGiftCatalog.h"

namespace corvane {
namespace {

// One gift element flattened into a row. The category is not its own attribute but the id of the
// element around it.
struct Gift {
    int id = 0;
    int category = 0;
    int type = 0;
    int value = 0;
    bool simple = false;
    std::string name;
    std::string unit;
};

// Limits are checked in GBK bytes although the text is held as UTF-8. A common Chinese character
// takes three bytes in UTF-8 but two in GBK, so a unit limited to 2 bytes holds one such
// character.
std::size_t GbkBytes(const std::string& utf8) {
    return Utf8ToGbk(utf8).size();
}

// Unlike the other catalogues, these are parsed straight from their bytes, without the GBK
// conversion, because load_string expects UTF-8. A file that can't be read records a failure and
// gives an empty list, so callers go on running.
std::vector<Gift> ReadGifts(const std::string& relative) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(ReadBytes(ProgramFile(relative)).c_str())) << relative;
    std::vector<Gift> gifts;
    for (pugi::xml_node category : doc.document_element().children()) {
        // Text between elements is a child node as well; without this check it would count as a
        // category, and further down as a gift with id 0.
        if (category.type() != pugi::node_element)
            continue;
        for (pugi::xml_node node : category.children()) {
            if (node.type() != pugi::node_element)
                continue;
            // A missing number reads as 0 and missing text as empty, which the range checks in the
            // tests then judge. Only the exact text "1" makes a gift simple; "true" does not.
            gifts.push_back(Gift{node.attribute("id").as_int(), category.attribute("id").as_int(),
                                 node.attribute("type").as_int(), node.attribute("value").as_int(),
                                 std::string(node.attribute("simple").value()) == "1",
                                 node.attribute("name").value(), node.attribute("unit").value()});
        }
    }
    return gifts;
}

// Read on first use and then shared by the tests in the process. A parse failure is therefore
// reported by whichever test asks first, while later ones just see the list it left.
const std::vector<Gift>& RoomGifts() {
    static const std::vector<Gift> gifts = ReadGifts("GiftItem/gift.xml");
    return gifts;
}

const std::vector<Gift>& WorldGifts() {
    static const std::vector<Gift> gifts = ReadGifts("GiftItem/WorldGift.xml");
    return gifts;
}

// Gifts that are given through the room server (not the cheque, not the
// group-gift entry, not free).
bool IsSold(const Gift& gift) {
    // A type 4 gift of value 10 counts as sold; a type 5 gift of value 10 does not, and neither
    // does a type 4 gift of value 0.
    return gift.value > 0 && gift.type != 5 && gift.type != 7;
}

TEST(GiftCatalogue, EveryGiftFitsItsRecordAndHasItsPicturesAndSound) {
    // Declared outside both loops so that a world gift repeating a room gift's id fails too.
    std::set<int> ids;
    for (const auto* list : {&RoomGifts(), &WorldGifts()}) {
        for (const Gift& gift : *list) {
            SCOPED_TRACE("gift " + std::to_string(gift.id));
            EXPECT_GT(gift.id, 0);
            // Together with the check above this keeps ids within 1 to 65535, the non-zero values
            // of an unsigned 16-bit field.
            EXPECT_LT(gift.id, 65536);
            EXPECT_TRUE(ids.insert(gift.id).second) << "ids are unique across both catalogues";
            EXPECT_LE(GbkBytes(gift.name), 20u);
            EXPECT_LE(GbkBytes(gift.unit), 2u);
            EXPECT_GE(gift.value, 0);
            // By printf rules the width pads with spaces: id 42 asks for " 42.bmp" here and
            // "42.bmp" on the next check, so short ids need both files. From three digits on the
            // two names are the same.
            const QImage padded = LoadPicture("GiftItem/" + Format("%3d.bmp", {gift.id}));
            EXPECT_EQ(padded.size(), QSize(30, 30)) << "the gift panel's picture";
            EXPECT_EQ(LoadPicture("GiftItem/" + std::to_string(gift.id) + ".bmp").size(), QSize(30, 30));
            // A still or unreadable picture reports at most one frame, so this one check covers a
            // missing file as well as one that doesn't animate.
            EXPECT_GT(FrameCount("GiftItem/" + std::to_string(gift.id) + ".gif"), 1) << "chat lines' picture";
            EXPECT_TRUE(ProgramFileExists("sound/" + std::to_string(gift.id) + ".wav"));
        }
    }
}

TEST(GiftCatalogue, HasEveryPageAndEveryKindTheWindowsOffer) {
    std::set<int> categories;
    int quick = 0;
    for (const Gift& gift : RoomGifts()) {
        categories.insert(gift.category);
        if (gift.simple) {
            ++quick;
            EXPECT_TRUE(ProgramFileExists("GiftItem/" + std::to_string(gift.id) + ".bmp"));
        }
    }
    // Compared as a whole set, so a category outside 1 to 6 fails just as a missing one does.
    EXPECT_EQ(categories, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GE(quick, 4) << "the quick-gift pop-up shows four";
    // The parameter is auto because each lambda passed below has its own type.
    const auto has = [](auto predicate) {
        return std::any_of(RoomGifts().begin(), RoomGifts().end(), predicate);
    };
    EXPECT_TRUE(has([](const Gift& g) { return g.type == 5; })) << "the cheque";
    EXPECT_TRUE(has([](const Gift& g) { return g.type == 7; })) << "the group gift";
    EXPECT_TRUE(has([](const Gift& g) { return g.category == 5 && g.type == 4 && g.value > 0; }))
        << "the gift-with-message dialog's gifts";
    EXPECT_TRUE(has([](const Gift& g) { return g.category == 6 && IsSold(g); })) << "lucky gifts";
    EXPECT_TRUE(has([](const Gift& g) { return g.category == 5 && g.value > 0; }))
        << "the group gift dialog lists priced gifts";
    EXPECT_TRUE(has([](const Gift& g) { return g.unit.empty(); })) << "a gift counted with the default unit";
    // The loops over this list in the other tests would pass without checking anything if it were
    // empty.
    EXPECT_FALSE(WorldGifts().empty());
}

// The demo room server's table, read from the program folder's catalogues.
TDemoGiftCatalog ServerCatalogue() {
    const auto catalog = TDemoGiftCatalog::ReadFiles(
        {ProgramFile("GiftItem/gift.xml"), ProgramFile("GiftItem/WorldGift.xml")});
    EXPECT_TRUE(catalog.has_value());
    // After a failed read the caller gets an empty table in place of an exception from value().
    // Its loops may then do nothing, but the failure recorded above still fails the test.
    return catalog.value_or(TDemoGiftCatalog());
}

// Checks one direction, from the server's table to the files; the next test goes from the files to
// the table. Both are needed to show that the two hold the same sold gifts, since each alone would
// miss extra entries on the other side.
TEST(GiftCatalogue, GiftsOfTheDemoServerAreSoldAtItsPrices) {
    const TDemoGiftCatalog server = ServerCatalogue();
    for (const TDemoGift& sold : server.Gifts()) {
        SCOPED_TRACE("demo gift " + std::to_string(sold.Id));
        const auto found = std::find_if(RoomGifts().begin(), RoomGifts().end(),
                                        [&](const Gift& g) { return g.id == sold.Id; });
        const auto world = std::find_if(WorldGifts().begin(), WorldGifts().end(),
                                        [&](const Gift& g) { return g.id == sold.Id; });
        // The room catalogue is preferred, but the choice only matters if an id stands in both,
        // which the uniqueness check rules out.
        const Gift* gift = found != RoomGifts().end()    ? &*found
                           : world != WorldGifts().end() ? &*world
                                                         : nullptr;
        // Must be an ASSERT: it leaves the test before the null pointer is dereferenced below.
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(IsSold(*gift));
        EXPECT_EQ(gift->value, sold.Price);
        EXPECT_EQ(gift->name, sold.Name);
        EXPECT_EQ(gift->type, sold.Kind);
    }
}

TEST(GiftCatalogue, EverySoldGiftIsKnownToTheDemoServer) {
    const TDemoGiftCatalog server = ServerCatalogue();
    for (const auto* list : {&RoomGifts(), &WorldGifts()}) {
        for (const Gift& gift : *list) {
            if (!IsSold(gift))
                continue;
            // ASSERT again, because the next check reads through the optional that Find returns.
            ASSERT_TRUE(server.Find(gift.id).has_value()) << "gift " << gift.id;
            EXPECT_EQ(server.Find(gift.id)->Price, gift.value) << "gift " << gift.id;
        }
    }
}

// A missing file has to give no catalogue at all, not an empty one, so that the caller can tell
// the two apart.
TEST(GiftCatalogue, TheDemoServerRefusesToReadAMissingCatalogue) {
    EXPECT_FALSE(TDemoGiftCatalog::ReadFiles({ProgramFile("GiftItem/no-such-catalogue.xml")}).has_value());
}

TEST(EmotionCatalogue, TabsAndEmotionsFitTheirRecordsAndEveryPictureAnimates) {
    pugi::xml_document doc;
    // Converted to UTF-8 first, since load_string reads that encoding and GbkBytes converts back
    // from it when measuring.
    ASSERT_TRUE(doc.load_string(ReadGbkFile("emotions/faceconfig.xml").c_str()));
    std::set<std::string> tabs;
    // All tabs are collected before the emotions are looked at, because each emotion's nType is
    // looked up in this set.
    for (pugi::xml_node tab : doc.document_element().children("FaceTab")) {
        const std::string type = tab.child_value("nType");
        EXPECT_LE(type.size(), 2u);
        EXPECT_LE(GbkBytes(tab.child_value("TabName")), 10u);
        EXPECT_TRUE(tabs.insert(type).second) << "tab " << type;
    }
    EXPECT_GE(tabs.size(), 3u);
    int emotions = 0;
    for (pugi::xml_node face : doc.document_element().children("FC")) {
        const std::string file = face.child_value("FP");
        SCOPED_TRACE(file);
        ++emotions;
        EXPECT_LE(file.size(), 10u);
        EXPECT_LE(GbkBytes(face.child_value("FN")), 20u);
        EXPECT_TRUE(tabs.count(face.child_value("nType")));
        // Chat carries an emotion as three digits holding its number + 100.
        const int number = std::stoi(file);
        // stoi stops at the dot, so "12.gif" gives 12. Rebuilding the name then rejects forms that
        // stoi lets through, such as "012.gif" or "12.bmp". A name without a leading number makes
        // stoi throw, which fails the test.
        EXPECT_EQ(file, std::to_string(number) + ".gif");
        EXPECT_GE(number, 1);
        // 899 + 100 = 999 is the last number that fits three digits; the lower bound of 1 is
        // carried as 101.
        EXPECT_LE(number, 899);
        EXPECT_GT(FrameCount("emotions/" + file), 1);
    }
    EXPECT_GE(emotions, 90) << "more than one page of the picker";
}

TEST(EmotionCatalogue, VipEmotionsAreNumberedFromOne) {
    for (int n = 1; n <= 16; ++n)
        EXPECT_GT(FrameCount("VIPEmotions/" + std::to_string(n) + ".gif"), 1) << n;
}

TEST(ColorWordCatalogue, ItemsStandAtTheIndexTheMenuSendsAndTheirPicturesExist) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(ReadGbkFile("ColorWord/word.xml").c_str()));
    int position = 0;
    for (pugi::xml_node item : doc.document_element().children("item")) {
        ++position;
        SCOPED_TRACE("item " + std::to_string(position));
        // The menu's item p sends "\ColorWord" + (p + 1); receivers look the
        // index text up.
        EXPECT_EQ(std::string(item.child_value("index")), std::to_string(position));
        EXPECT_LE(GbkBytes(item.child_value("Name")), 10u);
        std::string html = item.child_value("html");
        // Leaves at most 2799 bytes for the page text itself.
        EXPECT_LE(GbkBytes(html), 2999u - 200u) << "room left for the folder";
        // Walks through each picture reference in the item's html. With "images/" found at 10 and
        // the closing quote at 22, the name starts at 17 and has 22 - 10 - 7 = 5 characters, as in
        // "a.gif". The file is looked for in ColorWord itself, without the images part.
        for (std::size_t at = html.find("images/"); at != std::string::npos;
             at = html.find("images/", at + 1)) {
            const std::size_t end = html.find('"', at);
            ASSERT_NE(end, std::string::npos);
            EXPECT_TRUE(ProgramFileExists("ColorWord/" + html.substr(at + 7, end - at - 7)));
        }
    }
    EXPECT_GE(position, 5);
    EXPECT_LE(position, 99) << "two digits in chat";
}

TEST(SealTable, SectionsFitTheirRecordsAndEverySealHasItsPictures) {
    // Not const, because lookups with [] may insert. A missing key reads as empty text, on which
    // stoi throws, so an absent number fails the test instead of passing as 0.
    TIniSections ini = ParseIni(ReadGbkFile("Seal/seal.ini"));
    const int count = std::stoi(ini["Count"]["Count"]);
    EXPECT_GE(count, 5);
    std::set<int> keys;
    std::set<int> types;
    std::map<int, std::set<int>> pricesOfType;
    for (int i = 1; i <= count; ++i) {
        auto& section = ini[std::to_string(i)];
        SCOPED_TRACE("seal section " + std::to_string(i));
        const int id = std::stoi(section["ID"]);
        const int type = std::stoi(section["Type"]);
        // Joins kind and id into one key: kind 2 with id 15 gives 2015. The same id may return
        // under another kind, and keys stay distinct as long as ids are below 1000.
        EXPECT_TRUE(keys.insert(type * 1000 + id).second);
        types.insert(type);
        EXPECT_LE(GbkBytes(section["Name"]), 20u);
        EXPECT_GT(std::stoi(section["Value"]), 0);
        pricesOfType[type].insert(std::stoi(section["Value"]));
        EXPECT_GT(std::stoi(section["Time"]), 0);
        // The precision pads with zeros, so id 7 asks for "007.bmp" and "007.png", while the chat
        // check further down asks for "7.png".
        EXPECT_EQ(LoadPicture(Format("Seal/%.3d.bmp", {id})).size(), QSize(65, 32));
        EXPECT_EQ(LoadPicture(Format("Seal/%.3d.png", {id})).size(), QSize(45, 22));
        // Chat lines name the list picture without padding.
        EXPECT_TRUE(ProgramFileExists(Format("Seal/%d.png", {id})));
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5})) << "one tab of the seal dialog each";
    // The dialog offers a choice of prices: not one price for every seal,
    // and the kinds do not all cost the same either.
    std::set<int> cheapest;
    for (const auto& [type, prices] : pricesOfType) {
        EXPECT_GT(prices.size(), 1u) << "seal kind " << type;
        // A set is sorted, so its first element is the lowest price. If kind 1 has {10, 20} and
        // kind 2 has {10, 30}, cheapest holds only 10, and its size 1 differs from the 2 kinds.
        cheapest.insert(*prices.begin());
    }
    EXPECT_EQ(cheapest.size(), pricesOfType.size()) << "each kind starts at its own price";
}

TEST(DatPictures, EveryRankAndChatPictureTheWindowsNameExists) {
    std::vector<std::string> names = {
        "chat_info.gif", "SystemNotice.gif",  "laba.gif",  "Platform1.gif",  "Platform2.gif",
        "NoteBK.bmp",    "Vip.bmp",           "Vip3.gif",  "VIP4.gif",       "VIP5.gif",
        "VIP6.gif",      "VIP7.gif",          "VIP8.gif",  "BestMC.gif",     "SupperAnchor.gif",
        "Fengyun.gif",   "ViceRoomOwner.gif", "Agent.gif", "CastleKing.gif", "CastleQueue.gif"};
    for (int n = 2; n <= 5; ++n)
        names.push_back("star" + std::to_string(n) + ".gif");
    for (int n = 1; n <= 8; ++n)
        names.push_back("WeekStar" + std::to_string(n) + ".gif");
    for (int n = 1; n <= 6; ++n)
        names.push_back("dice" + std::to_string(n) + ".gif");
    // Rank pictures: every VIP and host level, every role code.
    for (int level : {1010, 1020, 1022, 1023, 1030, 1040, 1050, 1060, 1070, 1080, 2010, 2011, 2012,
                      2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2025, 2030})
        names.push_back(std::to_string(level) + ".gif");
    for (int role : {1, 25, 29, 30, 49, 50, 60, 70, 80, 100, 200, 235, 255})
        names.push_back(std::to_string(role) + ".gif");
    // Loading is stricter than looking for the file: a picture that exists but can't be decoded is
    // null too.
    for (const std::string& name : names) {
        EXPECT_FALSE(LoadPicture("Dat/" + name).isNull()) << name;
    }
    EXPECT_EQ(LoadPicture("Dat/1030.gif").size(), QSize(16, 16)) << "the video window's rank box";
}

TEST(SmallFiles, FilterWordsAndLoginServerList) {
    const std::string words = ReadGbkFile("Filter.txt");
    // ReadGbkFile returns UTF-8, so this search works only while the source file is compiled with
    // UTF-8 literals.
    EXPECT_NE(words.find("他妈的"), std::string::npos);
    // A question mark is what encoders commonly leave for a character they can't represent, so one
    // here points to a damaged word.
    EXPECT_EQ(words.find('?'), std::string::npos) << "every word is GBK";
    TIniSections servers = ParseIni(ReadGbkFile("loginsl.dat"));
    EXPECT_EQ(servers["server"]["ServerCount"], "1");
    EXPECT_EQ(servers["server"]["Server1"], "127.0.0.1");
    EXPECT_EQ(servers["server"]["ServerPort"], "7400");
}

}  // namespace
}  // namespace corvane
