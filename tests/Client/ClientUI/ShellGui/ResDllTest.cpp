/*
 * Checks how TResDLL cuts strips into image lists, decodes pictures, returns raw entries and keeps
 * both file pages and animation frames out of memory when nobody needs them. Each test runs
 * against a small pack that the fixture draws and builds with Qt's rcc tool beside the program
 * folder; the program folder stays empty until the test calls InstallPack, so a test can also ask
 * before the pack is there. The strips carry their answer in their colours: a cell's grey names
 * its place in the strip.
 */
#include "Client/ClientUI/ShellGui/ResDll.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/GifImage.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Picture.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

// A strip of `count` cells of `cw` x `ch`, laid out `across` cells wide; cell
// n is filled with grey n * 10 except its bottom-left pixel, the key colour.
QImage Strip(int count, int across, int cw, int ch) {
    // Rounds up, so a last row that is not full still gets its height: 10 cells 1 across make 10
    // rows, 6 cells 3 across make 2, 10 cells 10 across make 1.
    const int down = (count + across - 1) / across;
    QImage image(across * cw, down * ch, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int n = 0; n < count; ++n) {
        // Cells run left to right, then down: with 3 across and 16 x 16 cells, cell 4 starts at x
        // 16, y 16.
        const int x = (n % across) * cw;
        const int y = (n / across) * ch;
        for (int py = 0; py < ch; ++py)
            for (int px = 0; px < cw; ++px)
                image.setPixelColor(x + px, y + py, QColor(n * 10, n * 10, n * 10));
        image.setPixelColor(x, y + ch - 1, QColor(255, 0, 255));
    }
    return image;
}

// The kB of file `path` this process holds in memory.
long ResidentKb(const std::string& path) {
    std::ifstream smaps("/proc/self/smaps");
    // Adds up the Rss lines of the mappings whose header ends in the path. A file that is not
    // mapped gives 0, as does one mapped with no page in memory.
    long kb = 0;
    bool inFile = false;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's header starts with an address range, hex digits with a '-' before the first
        // space. Field names may begin with a hex letter too, but have no '-' there, so they do
        // not change inFile.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            line.find('-') < line.find(' '))
            inFile = line.ends_with(" " + path);
        else if (inFile && line.starts_with("Rss:"))
            kb += std::stol(line.substr(4));
    }
    return kb;
}

// A program folder with a pack built by rcc from a small fixture folder.
class ResDllTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("corvane-resdll-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_ / "program");
        fs::create_directories(folder_ / "pack" / "BMP");
        fs::create_directories(folder_ / "pack" / "GIF");
        fs::create_directories(folder_ / "pack" / "JPG");
        fs::create_directories(folder_ / "pack" / "html");
        Strip(10, 10, 16, 16).save(QPack("BMP/Row"), "BMP");
        Strip(10, 1, 16, 16).save(QPack("BMP/Column"), "BMP");
        Strip(6, 3, 16, 16).save(QPack("BMP/Grid"), "BMP");
        QImage(170, 16, QImage::Format_RGB888).save(QPack("BMP/Odd"), "BMP");
        QImage(16, 16, QImage::Format_RGB888).save(QPack("BMP/One"), "BMP");
        Strip(3, 3, 40, 40).save(QPack("BMP/UserHead"), "BMP");
        // Qt writes no GIF: the smallest one there is, a single pixel.
        for (const char* gif : {"GIF/gifVideoWait", "GIF/gifVideoBack"})
            std::ofstream(Pack(gif), std::ios::binary) << std::string_view(
                "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00"
                "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                "D\x01\x00;",
                43);
        QImage jpeg(12, 10, QImage::Format_RGB32);
        jpeg.fill(Qt::green);
        jpeg.save(QPack("JPG/loginhint"), "JPG");
        std::ofstream(Pack("html/template")) << "<html><body></body></html>";
        std::ofstream(Pack("BMP/Broken")) << "not a bitmap";

        std::ofstream qrc(folder_ / "pack" / "pack.qrc");
        qrc << "<RCC><qresource prefix=\"/\">\n";
        for (const char* entry :
             {"BMP/Row", "BMP/Column", "BMP/Grid", "BMP/Odd", "BMP/One", "BMP/UserHead", "BMP/Broken",
              "GIF/gifVideoWait", "GIF/gifVideoBack", "JPG/loginhint", "html/template"})
            qrc << "<file>" << entry << "</file>\n";
        qrc << "</qresource></RCC>\n";
        // rcc reads the file next, so it has to be complete on disk by then.
        qrc.close();
        const QString built = QString::fromStdString((folder_ / "Kestrine.rcc").string());
        // The tool's exit code must be 0; a fatal failure in SetUp keeps the test body from
        // running without a pack.
        ASSERT_EQ(QProcess::execute("/usr/lib/qt6/libexec/rcc",
                                    {"--binary", "-o", built, QString::fromStdString(Pack("pack.qrc"))}),
                  0);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Pack(const std::string& entry) const { return (folder_ / "pack" / entry).string(); }
    QString QPack(const std::string& entry) const { return QString::fromStdString(Pack(entry)); }
    std::string Program() const { return (folder_ / "program").string() + "/"; }
    void InstallPack(const std::string& name = "Kestrine.rcc") const {
        fs::copy_file(folder_ / "Kestrine.rcc", folder_ / "program" / name);
    }
    // Reads pixel (1, 1), which lies clear of the key-colour pixel in the bottom-left corner; the
    // resulting greys show both the number and the order of the cells.
    static std::vector<int> Greys(const TCustomImageList& list) {
        std::vector<int> greys;
        for (int i = 0; i < list.Count(); ++i)
            greys.push_back(static_cast<int>(list.Cell(i)->Pixel(1, 1) & 0xFF));
        return greys;
    }

    TGuiHarness gui_;
    fs::path folder_;
};

}  // namespace

TEST_F(ResDllTest, StripsAreCutIntoCellsRowByRow) {
    InstallPack();
    TResDLL res(Program() + "Kestrine.DLL");
    ASSERT_TRUE(res.Loaded());
    struct Case {
        const char* name;
        std::vector<int> greys;
    } cases[] = {
        {"Row", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"Column", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"Grid", {0, 10, 20, 30, 40, 50}},
        {"Odd", {}},     // 170 is no multiple of 16, and the height is one cell
        {"One", {}},     // exactly one cell both ways
        {"Broken", {}},  // does not decode
        {"Missing", {}},
    };
    for (const Case& c : cases) {
        TImageList list(nullptr);
        res.LoadImageListRes(list, c.name, "BMP");
        EXPECT_EQ(Greys(list), c.greys) << c.name;
        // The bottom-left pixel's key colour is transparent in every cell.
        for (int i = 0; i < list.Count(); ++i) {
            // The top byte of a pixel is its alpha. The neighbour at (1, 15) must stay opaque, so
            // that only the key colour is cut out.
            EXPECT_EQ(list.Cell(i)->Pixel(0, 15) >> 24, 0u) << c.name << " " << i;
            EXPECT_EQ(list.Cell(i)->Pixel(1, 15) >> 24, 0xFFu) << c.name << " " << i;
        }
    }
    // Cells are appended: level icons, then order icons.
    TImageList both(nullptr);
    res.LoadImageListRes(both, "row", "bmp");  // names and types in any letter case
    res.LoadImageListRes(both, "Grid", "BMP");
    EXPECT_EQ(both.Count(), 16);
    TImageList faces(nullptr);
    // The list's size decides where the strip is cut, so it has to be set before loading: 120 x 40
    // pixels give three cells of 40 x 40.
    faces.SetSize(40, 40);
    res.LoadImageListRes(faces, "UserHead", "BMP");
    EXPECT_EQ(Greys(faces), (std::vector<int>{0, 10, 20}));
}

TEST_F(ResDllTest, PicturesAndPagesByName) {
    InstallPack();
    TResDLL res(Program() + "Kestrine.DLL");
    TGifImage gif;
    EXPECT_TRUE(res.LoadGifRes(gif, "gifVideoWait", "GIF"));
    EXPECT_EQ(gif.Width(), 1);
    TPicture picture;
    EXPECT_TRUE(res.LoadJpegRes(picture, "loginhint", "JPG"));
    EXPECT_EQ(picture.Width(), 12);
    TBitmap bitmap;
    EXPECT_TRUE(res.LoadBitmapRes(bitmap, "Row", "BMP"));
    EXPECT_EQ(bitmap.Width(), 160);
    const auto page = res.GetResStream("template", "html");
    ASSERT_TRUE(page);
    EXPECT_EQ(std::string(page->begin(), page->end()), "<html><body></body></html>");

    EXPECT_FALSE(res.LoadGifRes(gif, "nothing", "GIF"));
    EXPECT_FALSE(res.LoadBitmapRes(bitmap, "Broken", "BMP"));
    // Name and type must both match: template exists under html, so asking for it as GIF or BMP
    // fails.
    EXPECT_FALSE(res.LoadJpegRes(picture, "template", "GIF"));
    EXPECT_FALSE(res.GetResStream("template", "BMP"));
}

TEST_F(ResDllTest, TheEntriesReadLeaveNoneOfThePackInMemory) {
    InstallPack();
    // smaps names a mapped file by its resolved path, so links in the temporary folder's path must
    // be resolved before comparing.
    const std::string pack = fs::canonical(folder_ / "program" / "Kestrine.rcc").string();
    TResDLL res(Program() + "Kestrine.DLL");
    TImageList list(nullptr);
    list.SetSize(40, 40);
    res.LoadImageListRes(list, "UserHead", "BMP");
    // The read has to succeed first, or the zero below would show only that nothing was touched.
    EXPECT_EQ(list.Count(), 3);
    const auto page = res.GetResStream("template", "html");
    EXPECT_EQ(ResidentKb(pack), 0);
    // Handed back, the pages come again from the file on the next read.
    EXPECT_EQ(res.GetResStream("template", "html"), page);
    TPicture picture;
    EXPECT_TRUE(res.LoadJpegRes(picture, "loginhint", "JPG"));
    EXPECT_EQ(picture.Width(), 12);
    EXPECT_EQ(ResidentKb(pack), 0);
    // Nor do other lookups among the process's resources bring them back.
    EXPECT_FALSE(QFileInfo::exists(":/JPG/loginhint"));
    EXPECT_FALSE(QFileInfo::exists(":/qt-project.org/nothing"));
    EXPECT_EQ(ResidentKb(pack), 0);
}

TEST_F(ResDllTest, EveryPictureOfOneAnimationSharesTheFramesOfOneDecoding) {
    InstallPack();
    TResDLL res(Program() + "Kestrine.DLL");
    TGifImage first;
    TGifImage second;
    ASSERT_TRUE(res.LoadGifRes(first, "gifVideoWait", "GIF"));
    ASSERT_TRUE(res.LoadGifRes(second, "gifVideoWait", "GIF"));
    ASSERT_GT(first.FrameCount(), 0);
    EXPECT_EQ(second.FrameCount(), first.FrameCount());
    // Equal addresses, not equal contents, show that the frames are shared and not decoded twice.
    EXPECT_EQ(&second.Frame(0), &first.Frame(0));
    // Another entry is another decoding.
    TGifImage other;
    ASSERT_TRUE(res.LoadGifRes(other, "gifVideoBack", "GIF"));
    EXPECT_NE(&other.Frame(0), &first.Frame(0));
}

// A closed window's animation is not kept: once no picture shows the frames
// they are freed, and the next request decodes them again.
TEST_F(ResDllTest, FramesNoPictureShowsAreFreed) {
    InstallPack();
    TResDLL res(Program() + "Kestrine.DLL");
    // A weak pointer watches the frames without keeping them alive; a shared one would hide the
    // freeing.
    std::weak_ptr<const TGifImage::TFrames> shown;
    {
        auto first = std::make_unique<TGifImage>();
        auto second = std::make_unique<TGifImage>();
        ASSERT_TRUE(res.LoadGifRes(*first, "gifVideoWait", "GIF"));
        ASSERT_TRUE(res.LoadGifRes(*second, "gifVideoWait", "GIF"));
        shown = first->SharedFrames();
        // One of two owners goes; the frames must live on for the second, and end with it when the
        // block closes.
        first.reset();
        EXPECT_FALSE(shown.expired()) << "freed while another picture shows them";
    }
    EXPECT_TRUE(shown.expired());
    TGifImage again;
    ASSERT_TRUE(res.LoadGifRes(again, "gifVideoWait", "GIF"));
    EXPECT_GT(again.FrameCount(), 0);
    EXPECT_FALSE(again.SharedFrames().expired());
}

TEST_F(ResDllTest, APackThatAppearsLaterIsFoundByTheNextRequest) {
    // res is made before there is a pack and is used again after it arrives, so a failed search
    // must not be remembered for good.
    TResDLL res(Program() + "Kestrine.DLL");
    EXPECT_FALSE(res.Loaded());
    TBitmap bitmap;
    EXPECT_FALSE(res.LoadBitmapRes(bitmap, "Row", "BMP"));
    TImageList list(nullptr);
    res.LoadImageListRes(list, "Row", "BMP");
    EXPECT_EQ(list.Count(), 0);

    InstallPack("kestrine.RCC");  // found whatever the case of its name
    EXPECT_TRUE(res.LoadBitmapRes(bitmap, "Row", "BMP"));
    EXPECT_TRUE(res.Loaded());

    // Two loaders over packs of one name keep their own entries.
    TResDLL other(Program() + "Kestrine.DLL");
    // res is still alive with its pack loaded while other reads from the same one.
    EXPECT_TRUE(other.GetResStream("template", "html"));
}
