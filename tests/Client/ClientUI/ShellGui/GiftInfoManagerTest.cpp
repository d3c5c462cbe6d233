/*
 * Checks how gift catalogues are read from XML into TGiftInfoManager, with pictures taken from
 * bitmap files beside them, and how TGiftCatalogueLoader fills several managers from a worker. The
 * fixture writes small catalogues and one-colour pictures into a folder of its own, so a grey
 * value read back through a gift's PictureIndex tells which file it came from. The loader tests
 * keep a strict order: the worker posts a call, and the managers change only when WaitAndHandOver
 * or the host's RunPending runs on the test's thread.
 */
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <future>

#include "Client/ClientUI/ShellGui/GiftCatalogueLoader.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Host/ManualHost.h"

namespace fs = std::filesystem;

namespace {

class GiftInfoManagerTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("corvane-gifts-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_ / "GiftItem");
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& xml) {
        std::ofstream(folder_ / "GiftItem" / name, std::ios::binary) << xml;
        return (folder_ / "GiftItem" / name).string();
    }
    // A 30 x 30 picture of one grey.
    void Picture(int id, int grey) {
        QImage image(30, 30, QImage::Format_RGB888);
        image.fill(QColor(grey, grey, grey));
        char name[16];
        // The number is padded with spaces to three places: 5 gives two spaces and "5.bmp", 45
        // gives one space and "45.bmp", 123 gives "123.bmp".
        std::snprintf(name, sizeof name, "%3d.bmp", id);
        image.save(QString::fromStdString((folder_ / "GiftItem" / name).string()), "BMP");
    }
    // Returns -1 for an unknown gift as well as for one without a picture. One byte of the pixel
    // is enough, since red, green and blue are equal in a grey.
    static int GreyOf(const TGiftInfoManager& gifts, const char* key) {
        const TGiftInfo* gift = gifts.Gifts().Find(key);
        if (gift == nullptr || gift->PictureIndex < 0)
            return -1;
        return static_cast<int>(gifts.Pictures().Cell(gift->PictureIndex)->Pixel(5, 5) & 0xFF);
    }

    corvane::TGuiHarness gui_;
    fs::path folder_;
};

// The manual host, telling the test when the worker has posted its call.
class TPostSignal : public corvane::IHostApplication {
public:
    explicit TPostSignal(corvane::TManualHost& host) : host_(host) {}
    std::string ProgramFolder() const override { return host_.ProgramFolder(); }
    const corvane::IClock& Clock() const override { return host_.Clock(); }
    corvane::TimerId StartTimer(std::uint32_t ms, std::function<void()> tick) override {
        return host_.StartTimer(ms, std::move(tick));
    }
    void StopTimer(corvane::TimerId id) override { host_.StopTimer(id); }
    void Post(std::function<void()> call) override {
        // The call is queued before the signal is given, so a test woken by WaitForPost finds it
        // when it runs the host's pending calls.
        host_.Post(std::move(call));
        posted_.set_value();
    }
    bool PostMessage(corvane::WindowHandle window, std::uint32_t msg, std::uintptr_t w,
                     std::intptr_t l) override {
        return host_.PostMessage(window, msg, w, l);
    }
    void HandleException(std::string_view what) override { host_.HandleException(what); }
    void WaitForPost() { posted_.get_future().wait(); }

private:
    corvane::TManualHost& host_;
    // A promise can be set once and its future taken once, so one signal serves a single Post and
    // a single WaitForPost; a second of either would throw.
    std::promise<void> posted_;
};

std::string Gifts(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><gifts><c id=\"1\">" + body + "</c></gifts>";
}

}  // namespace

TEST_F(GiftInfoManagerTest, TopGiftsUnitsAndDefaults) {
    // Gifts of equal highest value are all top: with 200, 200 and 5 both 1 and 2 count. The notTop
    // lists also name ids the catalogue does not have, such as 3 in the first case.
    struct Case {
        std::string body;
        std::vector<std::uint32_t> top;
        std::vector<std::uint32_t> notTop;
    } cases[] = {
        {R"(<g id="1" value="100"/><g id="2" value="200"/>)", {2}, {1, 3}},
        {R"(<g id="1" value="200"/><g id="2" value="200"/><g id="3" value="5"/>)", {1, 2}, {3, 4}},
        {"", {}, {0, 1}},
    };
    for (const Case& c : cases) {
        TGiftInfoManager gifts;
        gifts.LoadFromFile(Write("gift.xml", Gifts(c.body)));
        for (std::uint32_t id : c.top) {
            EXPECT_TRUE(gifts.IsTopGift(id)) << c.body << " " << id;
            EXPECT_TRUE(gifts.IsTopGift(static_cast<std::uint16_t>(id))) << c.body << " " << id;
        }
        for (std::uint32_t id : c.notTop)
            EXPECT_FALSE(gifts.IsTopGift(id)) << c.body << " " << id;
    }

    TGiftInfoManager gifts;
    EXPECT_EQ(gifts.GetGiftUnit(1), "个");
    EXPECT_EQ(gifts.GetDefaultGiftId(), 0);
    EXPECT_EQ(gifts.GetDefaultCount(), 1);
    // Gift 2 has a blank unit and gift 3 none; both fall back to 个 like the unknown 99. Gifts 4
    // and 5 are both marked simple, and the first one becomes the default.
    gifts.LoadFromFile(Write("gift.xml", Gifts(R"(<g id="1" unit="朵"/><g id="2" unit=" "/><g id="3"/>)"
                                               R"(<g id="4" simple="1"/><g id="5" simple="1"/>)")));
    EXPECT_EQ(gifts.GetGiftUnit(1), "朵");
    EXPECT_EQ(gifts.GetGiftUnit(2), "个");
    EXPECT_EQ(gifts.GetGiftUnit(3), "个");
    EXPECT_EQ(gifts.GetGiftUnit(99), "个");
    EXPECT_EQ(gifts.GetDefaultGiftId(), 4);
    gifts.SetDefaultGiftId(5);
    EXPECT_EQ(gifts.GetDefaultGiftId(), 5);
    gifts.SetDefaultCount(10);
    EXPECT_EQ(gifts.GetDefaultCount(), 10);
}

// One gift without a picture does not shift the pictures of the gifts after it.
TEST_F(GiftInfoManagerTest, EachGiftKeepsItsOwnPicture) {
    Picture(5, 50);
    Picture(123, 120);
    std::ofstream(folder_ / "GiftItem" / " 45.bmp") << "broken";
    TGiftInfoManager gifts;
    gifts.LoadFromFile(Write("gift.xml", Gifts(R"(<g id="7"/><g id="5"/><g id="45"/><g id="123"/>)")));
    ASSERT_EQ(gifts.Gifts().Count(), 4);
    // Only 5 and 123 have a readable picture, so gift places and picture places part: 123 is the
    // fourth gift while the list holds two pictures.
    EXPECT_EQ(gifts.Pictures().Count(), 2);
    EXPECT_EQ(GreyOf(gifts, "7"), -1);
    EXPECT_EQ(GreyOf(gifts, "5"), 50);
    EXPECT_EQ(GreyOf(gifts, "45"), -1);  // the picture did not load; the gift stays
    EXPECT_EQ(GreyOf(gifts, "123"), 120);
}

TEST_F(GiftInfoManagerTest, TheLoaderHandsBothCataloguesOverOnTheMainLoop) {
    Picture(1, 10);
    Write("gift.xml", Gifts(R"(<g id="1" value="3"/><g id="2" value="4"/>)"));
    Write("WorldGift.xml", Gifts(R"(<g id="9" value="1"/>)"));
    corvane::TManualHost host;
    TGiftInfoManager room;
    TGiftInfoManager world;
    TGiftInfoManager none;
    {
        // The first path differs from the file on disk in letter case and still has to load; the
        // last names no file and leaves its manager empty.
        TGiftCatalogueLoader loader(host, {{&room, (folder_ / "giftitem/GIFT.xml").string()},
                                           {&world, (folder_ / "GiftItem/WorldGift.xml").string()},
                                           {&none, (folder_ / "GiftItem/missing.xml").string()}});
        // Nothing reaches the catalogues from the worker itself.
        EXPECT_EQ(room.Gifts().Count(), 0);
        EXPECT_FALSE(loader.HandedOver());
        // Hands over without the host's queue being run, so a caller that cannot wait for the main
        // loop gets its catalogues here.
        loader.WaitAndHandOver();
        EXPECT_TRUE(loader.HandedOver());
        EXPECT_EQ(room.Gifts().Count(), 2);
        EXPECT_EQ(world.Gifts().Count(), 1);
        EXPECT_EQ(none.Gifts().Count(), 0);
        EXPECT_EQ(GreyOf(room, "1"), 10);
        // The posted hand-over then finds nothing left to do.
        host.RunPending();
        EXPECT_EQ(room.Gifts().Count(), 2);
    }

    // Left to the main loop: the posted call hands over.
    TPostSignal signal(host);
    TGiftInfoManager later;
    TGiftCatalogueLoader loader(signal, {{&later, (folder_ / "GiftItem/gift.xml").string()}});
    signal.WaitForPost();
    // The worker has posted its call, yet nothing changes until the main loop runs it.
    EXPECT_FALSE(loader.HandedOver());
    host.RunPending();
    EXPECT_TRUE(loader.HandedOver());
    EXPECT_EQ(later.Gifts().Count(), 2);
    EXPECT_TRUE(later.IsTopGift(std::uint32_t{2}));
}

TEST_F(GiftInfoManagerTest, ALoaderGoneBeforeItsCallRunsHandsNothingOver) {
    Write("gift.xml", Gifts(R"(<g id="1"/>)"));
    corvane::TManualHost host;
    TGiftInfoManager room;
    { TGiftCatalogueLoader loader(host, {{&room, (folder_ / "GiftItem/gift.xml").string()}}); }
    // Whatever the worker posted before the loader was destroyed must now do nothing, though room
    // is still alive and could be filled.
    host.RunPending();
    EXPECT_EQ(room.Gifts().Count(), 0);
}
