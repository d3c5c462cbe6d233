/*
 * Runs the skin tool inside the test process, handing it arguments and two string streams, and
 * judges it by its exit code, its messages and the files it leaves. One test builds a skin,
 * unpacks it and builds it again from the result; the others feed it skins with faults, pictures
 * that expand too far, and files or arguments it cannot use. Every test of the fixture works in a
 * scratch folder that is emptied before it and removed after it. Code 0 means success, 1 a fault
 * or failure, and 2 a command line it does not accept.
 */
#include "CorvaneTestPaths.h"
#include "tools/skntool/SknTool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Platform/Base/ByteReader.h"
#include "Skin/Engine/Data/BmpCodec.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "tests/support/Skin/SkinTestSupport.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

const std::string kSkins = std::string(CORVANE_TEST_DATA) + "/Skin/Engine/Data/data/";

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

ToolRun Tool(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = RunSknTool(args, out, err);
    return {code, out.str(), err.str()};
}

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    // A failed read marks the test but does not stop it. Two unreadable files would compare equal
    // as empty vectors, yet the test still fails.
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadSkinFileBytes(path.string(), bytes)) << path;
    return bytes;
}

TPixelImage ReadBmp(const fs::path& path) {
    std::vector<std::uint8_t> bytes = ReadAll(path);
    ByteReader in(bytes);
    TPixelImage image;
    std::string error;
    EXPECT_TRUE(DecodeBmp(in, image, error)) << path << ": " << error;
    return image;
}

// Compares decoded pixels and not file bytes, because unpacking may write a different header for
// the same picture. The sizes are compared first, so no pixel is asked for outside either image.
bool SamePixels(const TPixelImage& a, const TPixelImage& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

class SknTool : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // An earlier run that crashed may have left one under the same id, so it is removed first.
        dir = fs::temp_directory_path() / ("corvane-skntool-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(SknTool, BuildUnpackAndRebuildGiveTheSameSkin) {
    std::string skn = (dir / "skin1.skn").string();
    ToolRun build = Tool({"build", kSkins + "testskin/skin.ini", skn});
    ASSERT_EQ(build.code, 0) << build.err;
    ToolRun check = Tool({"check", skn});
    EXPECT_EQ(check.code, 0) << check.err;

    ToolRun unpack = Tool({"unpack", skn, (dir / "out").string()});
    ASSERT_EQ(unpack.code, 0) << unpack.err;
    EXPECT_EQ(ReadAll(dir / "out/skin.ini"), ReadAll(kSkins + "testskin/skin.ini"));
    // Source name, then unpacked name. They differ only for MONO1.bmp, whose capitals matter on a
    // case-sensitive file system.
    const std::pair<const char*, const char*> pictures[] = {
        {"frame.bmp", "frame.bmp"},     {"frame_inactive.bmp", "frame_inactive.bmp"},
        {"buttons.bmp", "buttons.bmp"}, {"Pictures/panel8.bmp", "Pictures/panel8.bmp"},
        {"core4.bmp", "core4.bmp"},     {"glyph16.bmp", "glyph16.bmp"},
        {"mono1.bmp", "MONO1.bmp"},
    };
    for (const auto& [original, unpacked] : pictures) {
        std::vector<std::uint8_t> bytes = ReadAll(dir / "out" / unpacked);
        // A BMP starts with a 14-byte file header and a 40-byte info header, 54 in all, so more
        // than 54 means there is data after them. Byte 14, read next, is the low byte of the info
        // header's size.
        ASSERT_GT(bytes.size(), 54u) << unpacked;
        EXPECT_EQ(bytes[14], 40) << unpacked;  // always a 40-byte header
        EXPECT_TRUE(SamePixels(ReadBmp(kSkins + "testskin/" + original), ReadBmp(dir / "out" / unpacked)))
            << original;
    }

    // The unpacked folder builds the same skin stream again.
    std::string again = (dir / "again.skn").string();
    ASSERT_EQ(Tool({"build", (dir / "out/skin.ini").string(), again}).code, 0);
    // The decompressed streams are compared, so the test does not depend on the two containers
    // being identical byte for byte.
    TskCompressedStoredSkin first, second;
    ASSERT_TRUE(first.LoadFromCompressedFile(skn).Ok());
    ASSERT_TRUE(second.LoadFromCompressedFile(again).Ok());
    std::vector<std::uint8_t> a, b;
    first.DecompressToStream(a);
    second.DecompressToStream(b);
    EXPECT_EQ(a, b);
}

TEST_F(SknTool, CheckReportsEveryFaultOfABrokenSkin) {
    std::string skn = (dir / "broken.skn").string();
    // Building accepts this skin with code 0; its faults come out only in the check. All three
    // messages are looked for in one run, so the check may not stop at the first.
    ASSERT_EQ(Tool({"build", kSkins + "broken/skin.ini", skn}).code, 0);
    ToolRun check = Tool({"check", skn});
    EXPECT_EQ(check.code, 1);
    EXPECT_NE(check.err.find("unknown type \"Button\""), std::string::npos) << check.err;
    EXPECT_NE(check.err.find("bgpictureindex 7 is not a picture"), std::string::npos) << check.err;
    EXPECT_NE(check.err.find("[edit]: skinrect 0,0,9,8 lies outside picture 2 (8 x 8)"), std::string::npos)
        << check.err;
}

TEST_F(SknTool, CheckReportsASkinWhosePicturesExpandBeyondTheBudget) {
    // Thirty one-bit 4096 x 4096 pictures: 60 MiB of stream, 1.5 GB decoded.
    TskCompressedStoredSkin skin;
    // One picture takes 4096 x 4096 / 8 bytes = 2 MiB in the stream, and 48 MiB at three bytes a
    // pixel once decoded.
    skin.SetSkinStream(test::OneBitPictureStream(30, 4096));
    const std::vector<std::uint8_t> container = skin.SaveToSknStream();
    EXPECT_LT(container.size(), 1u << 20);
    const fs::path skn = dir / "expanding.skn";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the tool opens the file.
    std::ofstream(skn, std::ios::binary)
        .write(reinterpret_cast<const char*>(container.data()),
               static_cast<std::streamsize>(container.size()));
    ToolRun check = Tool({"check", skn.string()});
    EXPECT_EQ(check.code, 1);
    // The budget follows the file's size: the first picture is already too much.
    const std::string expected = "picture 0: the pictures of the skin take more than " +
                                 std::to_string(SkinPictureBudget(skin.CompressedStream().size())) + " bytes";
    EXPECT_NE(check.err.find(expected), std::string::npos) << check.err;
}

TEST_F(SknTool, BadFilesAndArgumentsFailWithAMessage) {
    std::ofstream(dir / "short.skn") << "abc";
    // The lengths are given outright, 4 + 4 + 1 = 9 bytes here and 4 + 4 + 4 = 12 below, because
    // the data holds zero bytes at which inserting it as text would stop.
    std::ofstream(dir / "v4.skn", std::ios::binary).write("\x04\0\0\0\x01\0\0\0x", 9);
    std::ofstream(dir / "corrupt.skn", std::ios::binary).write("\x03\0\0\0\x04\0\0\0abcd", 12);
    std::ofstream(dir / "partial.ini") << "[VERSION]\r\n[PICTURES]\r\n";
    const std::vector<std::vector<std::string>> failing = {
        {"check", (dir / "missing.skn").string()},
        {"check", (dir / "short.skn").string()},
        {"check", (dir / "v4.skn").string()},
        {"check", (dir / "corrupt.skn").string()},
        {"unpack", (dir / "corrupt.skn").string(), (dir / "x").string()},
        {"build", (dir / "partial.ini").string(), (dir / "p.skn").string()},
        {"build", (dir / "none.ini").string(), (dir / "p.skn").string()},
    };
    for (const auto& args : failing) {
        ToolRun r = Tool(args);
        EXPECT_EQ(r.code, 1) << args[0] << " " << args[1];
        EXPECT_NE(r.err.find("skntool: "), std::string::npos) << args[1];
    }
    // An unknown command and no command at all give 2, which sets wrong usage apart from the files
    // above that could not be processed.
    EXPECT_EQ(Tool({"frobnicate"}).code, 2);
    EXPECT_EQ(Tool({}).code, 2);
}
