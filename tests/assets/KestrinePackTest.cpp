// The resource pack Kestrine.rcc of the program folder: opened as Qt's binary
// resource format, it holds every picture, strip and page the program asks
// for by type and name, in the sizes the image lists cut them into.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QString>
#include <string>

#include "tests/assets/ProgramFolderFiles.h"

namespace corvane {
namespace {

// A mount point of its own keeps the pack's entries from mixing with other resources. Registering
// and unregistering have to name the same root.
const QString kRoot = QStringLiteral("/kestrine-pack-test");

// Mounts the pack once for the whole suite. The tests then reach entries through Qt resource
// paths, either decoded with Picture or raw with Bytes.
class KestrinePack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(QResource::registerResource(QString::fromStdString(ProgramFile("Kestrine.rcc")), kRoot));
    }
    static void TearDownTestSuite() {
        QResource::unregisterResource(QString::fromStdString(ProgramFile("Kestrine.rcc")), kRoot);
    }

    // For "BMP" and "UserLevel" this gives ":/kestrine-pack-test/BMP/UserLevel"; the leading colon
    // sends Qt to its resources instead of the disk.
    static QString Entry(const char* type, const char* name) {
        return QStringLiteral(":") + kRoot + "/" + type + "/" + name;
    }
    static QImage Picture(const char* type, const char* name) { return QImage(Entry(type, name)); }
    static QByteArray Bytes(const char* type, const char* name) {
        QFile file(Entry(type, name));
        // An entry that can't be opened gives an empty array, so the content checks fail in the
        // ordinary way.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

struct StripCase {
    const char* name;
    int cellWidth;
    int cellHeight;
    int minimumCells;
};

TEST_F(KestrinePack, StripsCutIntoWholeCellsWithTheKeyColourAtEachCellsCorner) {
    const StripCase cases[] = {
        {"UserLevel", 16, 16, 2}, {"UserOrder", 16, 16, 2}, {"HallNavigation", 42, 41, 10},
        {"MicroType", 16, 16, 4}, {"UserHead", 40, 40, 50}, {"icoinfos", 16, 16, 2},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = Bytes("BMP", c.name);
        ASSERT_TRUE(bytes.startsWith("BM")) << "a Windows bitmap";
        const QImage strip = QImage::fromData(bytes, "BMP");
        ASSERT_FALSE(strip.isNull());
        EXPECT_EQ(strip.height(), c.cellHeight);
        // A strip 40 wide with 16-wide cells would leave 8 pixels over and fail.
        EXPECT_EQ(strip.width() % c.cellWidth, 0);
        EXPECT_GE(strip.width() / c.cellWidth, c.minimumCells);
        // Each cell is added with its bottom-left pixel as the transparent
        // colour: one key colour for the whole strip.
        const QRgb key = strip.pixel(0, c.cellHeight - 1);
        // Steps from cell to cell along the bottom row: for HallNavigation that is x = 0, 42, 84
        // and so on at y = 40.
        for (int x = 0; x < strip.width(); x += c.cellWidth)
            EXPECT_EQ(strip.pixel(x, c.cellHeight - 1), key) << "cell " << x / c.cellWidth;
    }
}

TEST_F(KestrinePack, UserListIconsHoldEveryCellTheListAddresses) {
    const int level = Picture("BMP", "UserLevel").width() / 16;
    const int order = Picture("BMP", "UserOrder").width() / 16;
    // The two strips are counted together, so 100 and 67 cells would just do. A strip that failed
    // to load has width 0 and adds nothing.
    EXPECT_GE(level + order, 167) << "up to the last phase of the 1080 animation";
}

TEST_F(KestrinePack, PicturesAndPagesAreThereInTheirFormats) {
    for (const char* name : {"imageLoginBar", "gifDownLoad", "gifVideoBack", "gifVideoWait"}) {
        // The first four bytes are common to GIF87a and GIF89a. The raw check proves the format,
        // and the next one that it decodes.
        EXPECT_TRUE(Bytes("GIF", name).startsWith("GIF8")) << name;
        EXPECT_FALSE(Picture("GIF", name).isNull()) << name;
    }
    QImageReader waiting(Entry("GIF", "gifVideoWait"));
    EXPECT_GT(waiting.imageCount(), 1) << "the waiting picture animates";
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_TRUE(Bytes("JPG", "loginhint").startsWith("\xFF\xD8")) << "JPEG";
    EXPECT_EQ(Picture("JPG", "loginhint").size(), QSize(266, 87)) << "the splash's size";

    const QByteArray chatPage = Bytes("html", "template");
    EXPECT_TRUE(chatPage.contains("<body")) << "lines are inserted into the body";
    EXPECT_TRUE(chatPage.contains(".nickrgb"));
    EXPECT_TRUE(chatPage.contains(".red"));
    const QByteArray editorPage = Bytes("html", "editor");
    // Exactly one is required; a second frame fails as well.
    EXPECT_EQ(editorPage.count("<iframe"), 1) << "one frame holds the editing document";
    EXPECT_TRUE(editorPage.contains("contenteditable"));
}

}  // namespace
}  // namespace corvane
