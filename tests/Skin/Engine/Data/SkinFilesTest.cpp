/*
 * Tests the way of a skin from file to pictures. TskCompressedStoredSkin holds a zlib stream,
 * taken from a container file, from plain bytes or from a skin folder's ini; DecompressToStream or
 * Inflate unpacks it, and ReadSkinStream splits the result into pictures and ini text. Much of the
 * code is about bad input: which failures come back as a status, which throw EskSkinError, and
 * what the holder or buffer contains afterwards. Holder collects the log lines, so that tests can
 * count them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>

#include "Skin/Engine/Data/BmpCodec.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinStream.h"
#include "Skin/Engine/Data/SkinTypes.h"
#include "tests/support/Skin/SkinTestSupport.h"

using namespace corvane;
using namespace corvane::test;

namespace {

// Takes the characters as they are, without a terminating zero.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Copies the stream, because the span is only a view of bytes that the skin owns and a later load
// may replace.
std::vector<std::uint8_t> Stream(const TskCompressedStoredSkin& skin) {
    const std::span<const std::uint8_t> stream = skin.CompressedStream();
    return {stream.begin(), stream.end()};
}

// A holder that logs into `lines` instead of stderr.
struct Holder {
    TskCompressedStoredSkin skin;
    std::vector<std::string> lines;
    // The log function keeps the address of this Holder, so the Holder must stay where it was
    // constructed for as long as its skin logs.
    Holder() {
        skin.SetLog([this](const std::string& l) { lines.push_back(l); });
    }
};

// The colour grows by one with each column, so mirrored or shifted columns show up: a row of
// Picture(4, 3, 0x102030) runs from 0x102030 to 0x102033. All rows are alike.
TPixelImage Picture(int w, int h, std::uint32_t color) {
    TPixelImage p(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.SetPixel(x, y, color + static_cast<std::uint32_t>(x));
    return p;
}

// Binary mode keeps line ends and other bytes unchanged on every platform. The stream closes on
// return, so the file is complete when the test loads it.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(SkinContainer, SaveAndLoadGiveIdenticalBytes) {
    Holder a;
    a.skin.SetSkinStream(Bytes("skin stream"));
    std::vector<std::uint8_t> skn = a.skin.SaveToSknStream();
    // The version comes first in the container with its low byte in front.
    EXPECT_EQ(skn[0], 3);
    Holder b;
    ASSERT_TRUE(b.skin.LoadFromSknStream(skn).Ok());
    EXPECT_EQ(Stream(b.skin), Stream(a.skin));
    std::vector<std::uint8_t> out;
    b.skin.DecompressToStream(out);
    EXPECT_EQ(out, Bytes("skin stream"));
}

// A container is a 4-byte version, a 4-byte length N and N bytes of zlib stream. Each case breaks
// one of these, and is loaded both from memory and from a file.
TEST(SkinContainer, VersionsLengthsAndShortFiles) {
    std::vector<std::uint8_t> zlib = ZlibCompress(Bytes("x"));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        TskSkinStatus status;
    };
    std::vector<std::uint8_t> negative = MakeContainer(3, zlib);
    // Bytes 4 to 7 hold N; with all bits set it reads as -1.
    negative[4] = negative[5] = negative[6] = negative[7] = 0xFF;
    std::vector<std::uint8_t> truncated = MakeContainer(3, zlib);
    // N still counts the byte removed here, so it points one past the end of the file.
    truncated.pop_back();
    std::vector<std::uint8_t> trailing = MakeContainer(3, zlib);
    // This byte lies outside N, so the load succeeds and the held stream does not include it.
    trailing.push_back(0x77);
    // The header takes 8 bytes, which makes 7 the longest file that is too short for one. N = 0
    // has a complete header and gets a status of its own, NoSkin.
    const Case cases[] = {
        {"version 3", MakeContainer(3, zlib), TskSkinStatus::Loaded},
        {"version -1", MakeContainer(-1, zlib), TskSkinStatus::Loaded},
        {"bytes after the stream", trailing, TskSkinStatus::Loaded},
        {"version 4", MakeContainer(4, zlib), TskSkinStatus::VersionRefused},
        {"N = 0", MakeContainer(3, {}), TskSkinStatus::NoSkin},
        {"negative N", negative, TskSkinStatus::TooShort},
        {"7 bytes", std::vector<std::uint8_t>(7, 0), TskSkinStatus::TooShort},
        {"empty file", {}, TskSkinStatus::TooShort},
        {"N beyond the file", truncated, TskSkinStatus::Truncated},
    };
    // The same bytes as a ".skn" file give the same result, its message
    // naming the file.
    const auto dir = FreshTempDir("container");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Holder h;
        // Filled beforehand so that an empty holder after a failure proves that the load cleared
        // it.
        h.skin.SetSkinStream(Bytes("previous"));
        TskSkinResult r = h.skin.LoadFromSknStream(c.file);
        EXPECT_EQ(r.Status, c.status);
        const std::string path = (dir / "skin1.skn").string();
        WriteFile(path, c.file);
        Holder fromFile;
        fromFile.skin.SetSkinStream(Bytes("previous"));
        TskSkinResult f = fromFile.skin.LoadFromCompressedFile(path);
        EXPECT_EQ(f.Status, c.status);
        for (const Holder* held : {&h, &fromFile}) {
            if (c.status == TskSkinStatus::Loaded) {
                EXPECT_EQ(Stream(held->skin), zlib);
                EXPECT_TRUE(held->lines.empty());
            } else {
                EXPECT_TRUE(held->skin.IsEmpty());  // never a partial stream
                EXPECT_EQ(held->lines.size(), 1u);  // and a log line
            }
        }
        // The file variant puts the quoted path and a colon in front of the message that the same
        // bytes give from memory.
        if (c.status != TskSkinStatus::Loaded) {
            EXPECT_EQ(f.Message, "\"" + path + "\": " + r.Message);
        }
    }
}

TEST(SkinContainer, AFileReadInPlaceKeepsItsStreamThroughCopiesAndChanges) {
    const auto dir = FreshTempDir("in-place");
    const std::string path = (dir / "skin1.skn").string();
    const std::vector<std::uint8_t> zlib = ZlibCompress(Bytes("skin stream"));
    WriteFile(path, MakeContainer(3, zlib));
    Holder h;
    ASSERT_TRUE(h.skin.LoadFromCompressedFile(path).Ok());
    // Copied while both still hold the stream that came from the file; the changes to h.skin below
    // must not reach it.
    TskCompressedStoredSkin copy = h.skin;
    // A stream read in place inflates again after the first time.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(std::ranges::equal(h.skin.Inflate().Bytes(), Bytes("skin stream")));
    EXPECT_EQ(h.skin.SaveToSknStream(), MakeContainer(3, zlib));
    EXPECT_EQ(h.skin.WriteCompressedData(), zlib);
    // Its own stream read back from what it holds, then a new one: the copy keeps the file's.
    h.skin.ReadCompressedData(h.skin.CompressedStream());
    // The argument was a view of the holder's own stream, so the old bytes must not be dropped
    // before the new ones are in place.
    EXPECT_EQ(Stream(h.skin), zlib);
    h.skin.SetSkinStream(Bytes("another"));
    EXPECT_EQ(Stream(copy), zlib);
    std::vector<std::uint8_t> out;
    copy.DecompressToStream(out);
    EXPECT_EQ(out, Bytes("skin stream"));
    // A later file that cannot be read empties the holder.
    ASSERT_TRUE(copy.LoadFromCompressedFile((dir / "none.skn").string()).Status == TskSkinStatus::CannotOpen);
    // This differs from LoadFromSkinFile, which keeps the previous stream when its ini cannot be
    // opened.
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(SkinContainer, InflatingStopsAtTheEndOfTheZlibStream) {
    // Bytes after the zlib stream's end but inside the N bytes are not read.
    std::vector<std::uint8_t> zlib = ZlibCompress(Bytes("skin stream"));
    std::vector<std::uint8_t> padded = zlib;
    // MakeContainer counts the padding in N, so it is loaded as part of the stream and only the
    // zlib end mark tells where the data stops.
    padded.insert(padded.end(), 100000, 0xEE);
    Holder h;
    ASSERT_TRUE(h.skin.LoadFromSknStream(MakeContainer(3, padded)).Ok());
    // The holder keeps all N bytes, padding included; just the inflating ignores it.
    EXPECT_EQ(h.skin.CompressedStream().size(), padded.size());
    std::vector<std::uint8_t> out;
    h.skin.DecompressToStream(out);
    EXPECT_EQ(out, Bytes("skin stream"));
}

TEST(SkinContainer, EveryStreamInflatesWholeAfterWhatTheBufferHeld) {
    // Streams that pack far better or worse than pictures do, or exactly up
    // to the limit, come out whole and after the bytes already in the buffer.
    std::vector<std::uint8_t> noise(300000);
    // A fixed seed gives the same noise on every run. The unsigned arithmetic wraps at 32 bits by
    // definition, and the byte is taken from bit 16 upwards because the low bits of such a
    // generator repeat after short periods.
    std::uint32_t seed = 12345;
    for (std::uint8_t& b : noise) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    struct Case {
        const char* what;
        std::vector<std::uint8_t> stream;
        std::vector<std::uint8_t> before;
    };
    // The last case must succeed: the limit itself is still allowed, and the bytes already in the
    // buffer do not count towards it.
    const Case cases[] = {
        {"one byte", Bytes("x"), {}},
        {"incompressible", noise, {}},
        {"incompressible after bytes", noise, Bytes("kept")},
        {"thousandfold", std::vector<std::uint8_t>(8 << 20, 9), {}},
        {"exactly the limit", std::vector<std::uint8_t>(kMaxSkinStreamBytes, 0), Bytes("kept")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Holder h;
        // ReadCompressedData takes the bare zlib stream, without the container's version and
        // length.
        h.skin.ReadCompressedData(ZlibCompress(c.stream));
        std::vector<std::uint8_t> out = c.before;
        h.skin.DecompressToStream(out);
        // Must be an ASSERT: the comparisons below read `out` up to this size and would run past
        // its end if it were shorter.
        ASSERT_EQ(out.size(), c.before.size() + c.stream.size());
        EXPECT_TRUE(std::equal(c.before.begin(), c.before.end(), out.begin()));
        EXPECT_TRUE(std::equal(c.stream.begin(), c.stream.end(), out.begin() + c.before.size()));
        // Inflate returns a buffer of its own, which holds the stream alone and nothing of
        // `before`.
        const TskSkinStreamBuffer own = h.skin.Inflate();
        EXPECT_TRUE(std::ranges::equal(own.Bytes(), c.stream)) << "in room of its own";
    }
}

TEST(SkinContainer, MissingFileIsNoSkinWithALogLine) {
    Holder h;
    TskSkinResult r = h.skin.LoadFromCompressedFile("/nonexistent/SkinRes\\Default\\skin1.skn");
    EXPECT_EQ(r.Status, TskSkinStatus::CannotOpen);
    EXPECT_TRUE(h.skin.IsEmpty());
    EXPECT_EQ(h.lines.size(), 1u);
}

TEST(SkinContainer, CorruptAndBombStreamsAreCompressionErrors) {
    Holder corrupt;
    // Handing over bytes that are not zlib raises no error yet; that comes when they are inflated.
    corrupt.skin.ReadCompressedData(Bytes("not a zlib stream at all"));
    std::vector<std::uint8_t> out;
    EXPECT_THROW(corrupt.skin.DecompressToStream(out), EskSkinError);

    Holder cut;  // a zlib stream without its end
    std::vector<std::uint8_t> zlib = ZlibCompress(std::vector<std::uint8_t>(1000, 7));
    // Half the stream inflates without a fault until the input runs out before the end mark.
    zlib.resize(zlib.size() / 2);
    cut.skin.ReadCompressedData(zlib);
    out.clear();
    EXPECT_THROW(cut.skin.DecompressToStream(out), EskSkinError);

    Holder mismatched;  // whole, but its checksum does not match what it inflates to
    zlib = ZlibCompress(std::vector<std::uint8_t>(1000, 7));
    // A zlib stream ends with the checksum of its data, so flipping a bit in the last byte leaves
    // the data readable and breaks only the final check.
    zlib.back() ^= 0x01;
    mismatched.skin.ReadCompressedData(zlib);
    out.clear();
    EXPECT_THROW(mismatched.skin.DecompressToStream(out), EskSkinError);
    EXPECT_TRUE(out.empty()) << "nothing of a stream that failed stays in the buffer";

    // A small stream that inflates far beyond any skin stops at the limit.
    z_stream z{};
    // Built piece by piece with one 1 MiB block of zeros, so the 80 MiB never have to be in memory
    // at once.
    ASSERT_EQ(deflateInit(&z, 9), Z_OK);
    std::vector<std::uint8_t> zeros(1 << 20, 0);
    std::vector<std::uint8_t> bomb(1 << 20);
    std::size_t total = 0;
    for (int i = 0; i < 80; ++i) {  // 80 MiB of zeros
        z.next_in = zeros.data();
        z.avail_in = static_cast<uInt>(zeros.size());
        // Only the last of the 80 rounds finishes the stream; the earlier ones let zlib hold
        // output back.
        int flush = i == 79 ? Z_FINISH : Z_NO_FLUSH;
        int rc = Z_OK;
        // Repeats until the block is used up and, in the last round, until zlib reports the end of
        // the stream. Output continues at `total`, which is recomputed from the space left in the
        // whole buffer.
        do {
            z.next_out = bomb.data() + total;
            z.avail_out = static_cast<uInt>(bomb.size() - total);
            rc = deflate(&z, flush);
            total = bomb.size() - z.avail_out;
        } while (z.avail_in > 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    }
    deflateEnd(&z);
    bomb.resize(total);
    // Zeros shrink about a thousandfold, so some 80 KB are expected. The check makes sure the
    // stream really is small for what it unpacks to.
    ASSERT_LT(bomb.size(), 200000u);
    Holder h;
    // Loading succeeds because the size limit applies when the stream is inflated, not here.
    ASSERT_TRUE(h.skin.LoadFromSknStream(MakeContainer(3, bomb)).Ok());
    out.clear();
    // Written out instead of EXPECT_THROW because the message is checked too.
    try {
        h.skin.DecompressToStream(out);
        ADD_FAILURE() << "no error";
    } catch (const EskSkinError& e) {
        EXPECT_NE(std::string(e.what()).find("compression error"), std::string::npos);
    }
    EXPECT_LE(out.size(), kMaxSkinStreamBytes);
}

TEST(SkinStream, WriteThenReadGivesTheSameSkin) {
    TskSkinStream s;
    s.Picture = Picture(4, 3, 0x102030);
    s.Mask = Picture(4, 3, 0);
    s.ActivePictures.push_back(Picture(2, 2, 0x445566));
    // Differs in size and colour depth from the picture before it, so each numbered picture must
    // carry its own format.
    s.ActivePictures.push_back(TPixelImage(3, 1, 32));
    s.IniText = "[VERSION]\r\nskinname=x\r\n";
    std::vector<std::uint8_t> bytes = WriteSkinStream(s);
    TskSkinStream back;
    ASSERT_TRUE(ReadSkinStream(bytes, back));
    EXPECT_EQ(back.Version, 3);
    EXPECT_TRUE(SamePixels(back.Picture, s.Picture));
    // Never set in `s`, so the stream has to record that this picture is absent.
    EXPECT_TRUE(back.InActivePicture.Empty());
    EXPECT_TRUE(SamePixels(back.Mask, s.Mask));
    ASSERT_EQ(back.ActivePictures.size(), 2u);
    EXPECT_TRUE(SamePixels(back.ActivePictures[1], s.ActivePictures[1]));
    EXPECT_EQ(back.IniText, s.IniText);
}

// A stream is a 4-byte version, one flag byte for each unnumbered picture, a 4-byte count, the
// numbered pictures and then the ini text up to the end. Flag 0 means that a BMP follows at once;
// the other values used here, 1, 5 and 9, mean that there is none.
TEST(SkinStream, VersionTwoFlagsAndCounts) {
    TPixelImage pic = Picture(2, 1, 0xAABBCC);
    std::vector<std::uint8_t> bmp = EncodeBmp(pic);
    ByteWriter w;
    w.I32(2);
    w.U8(0x05);                // no main picture; the next byte is the next item
    w.U8(0).Bytes(bmp);        // inactive picture
    w.U8(1);                   // no mask
    w.U8(0).Bytes(bmp).U8(9);  // version 2: two more, dropped
    w.I32(1).Bytes(bmp);       // one numbered picture
    w.Bytes(Bytes("[a]\r\nb=c"));
    TskSkinStream s;
    ASSERT_TRUE(ReadSkinStream(w.Buffer(), s));
    EXPECT_TRUE(s.Picture.Empty());
    EXPECT_TRUE(SamePixels(s.InActivePicture, pic));
    EXPECT_TRUE(s.Mask.Empty());
    // The extra version 2 picture must be skipped in full: if it were not, the count would be read
    // from the wrong place.
    ASSERT_EQ(s.ActivePictures.size(), 1u);
    EXPECT_EQ(s.IniText, "[a]\r\nb=c");

    ByteWriter none;  // C = 0 (and C < 0): the ini starts right after the count
    none.I32(3).U8(1).U8(1).U8(1).I32(-5).Bytes(Bytes("[x]"));
    TskSkinStream n;
    ASSERT_TRUE(ReadSkinStream(none.Buffer(), n));
    EXPECT_TRUE(n.ActivePictures.empty());
    EXPECT_EQ(n.IniText, "[x]");

    ByteWriter newer;
    // The flag promises a picture that is not there, which would throw. The version is checked
    // first, and a newer one gives false instead of an exception.
    newer.I32(4).U8(0);
    TskSkinStream v4;
    EXPECT_FALSE(ReadSkinStream(newer.Buffer(), v4));
}

TEST(SkinStream, TruncatedOrLyingStreamsAreErrors) {
    TskSkinStream s;
    s.Picture = Picture(3, 3, 0x123456);
    s.ActivePictures.push_back(Picture(2, 2, 0x445566));
    // IniText is empty, so the stream ends with the last picture and every shorter length cuts
    // into the header or a picture.
    std::vector<std::uint8_t> bytes = WriteSkinStream(s);
    // Cutting anywhere inside the pictures is an error, never a partial read.
    std::size_t iniStart = bytes.size();
    for (std::size_t n = 0; n < iniStart; ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        TskSkinStream out;
        EXPECT_THROW(ReadSkinStream(cut, out), EskSkinError) << n;
    }
    ByteWriter huge;
    // The count must be refused before room is made for it: the test wants EskSkinError, and a
    // std::bad_alloc would fail it.
    huge.I32(3).U8(1).U8(1).U8(1).I32(0x7FFFFFFF);
    TskSkinStream out;
    EXPECT_THROW(ReadSkinStream(huge.Buffer(), out), EskSkinError);
    ByteWriter many;  // a count within range but beyond the data
    // One picture is present, so the other 999 would have to come from beyond the end.
    many.I32(3).U8(1).U8(1).U8(1).I32(1000).Bytes(EncodeBmp(Picture(1, 1, 0)));
    EXPECT_THROW(ReadSkinStream(many.Buffer(), out), EskSkinError);
}

TEST(SkinStream, PicturesBeyondTheBudgetAreRefusedBeforeTheyAreDecoded) {
    // Three 8 x 8 pictures take 3 x 192 bytes decoded.
    const std::vector<std::uint8_t> bytes = OneBitPictureStream(3, 8);
    TskSkinStream fits;
    EXPECT_TRUE(ReadSkinStream(bytes, fits, 3 * 192));
    EXPECT_EQ(fits.ActivePictures.size(), 3u);
    TskSkinStream over;
    try {
        ReadSkinStream(bytes, over, 3 * 192 - 1);
        ADD_FAILURE() << "no refusal";
    } catch (const EskSkinError& e) {
        // Pictures are counted from 0. The first two take 384 bytes, and the third brings the sum
        // to 576, one more than allowed, so it is the one named.
        EXPECT_STREQ(e.what(), "picture 2: the pictures of the skin take more than 575 bytes");
    }
    // The whole stream is checked before any picture is decoded.
    EXPECT_TRUE(over.ActivePictures.empty()) << "no picture is decoded";
    static_assert(kMaxSkinPictureBytes >= 64u << 20, "room for the largest real skins");
}

TEST(SkinStream, TheBudgetFollowsTheStoredSizeUpToItsCeiling) {
    struct Case {
        std::size_t Compressed;
        std::uint64_t Budget;
    };
    // The budget is 16 MiB plus 64 times the stored size, up to the ceiling: 10 KiB adds 640 KiB.
    // For 4 MiB the sum would be 272 MiB, so the ceiling applies. The last case makes the stored
    // size very large, where the result must still be the ceiling and not a wrapped product.
    const Case cases[] = {{0, 16u << 20},
                          {10 * 1024, (16u << 20) + 640 * 1024},
                          {154 * 1024, (16u << 20) + 64 * 154 * 1024},  // our first skin
                          {4u << 20, kMaxSkinPictureBytes},
                          {std::size_t{1} << 40, kMaxSkinPictureBytes}};
    for (const Case& c : cases)
        EXPECT_EQ(SkinPictureBudget(c.Compressed), c.Budget) << c.Compressed;
}

TEST(SkinBuilder, BuildsFromTheTestSkinFolder) {
    Holder h;
    TskSkinResult r = h.skin.LoadFromSkinFile(SkinDataDir() + "testskin/skin.ini");
    ASSERT_TRUE(r.Ok()) << r.Message;
    std::vector<std::uint8_t> out;
    h.skin.DecompressToStream(out);
    TskSkinStream s;
    ASSERT_TRUE(ReadSkinStream(out, s));
    EXPECT_EQ(s.Picture.Width(), 40);
    EXPECT_EQ(s.InActivePicture.Height(), 30);
    EXPECT_TRUE(s.Mask.Empty());
    ASSERT_EQ(s.ActivePictures.size(), 5u);
    EXPECT_EQ(s.ActivePictures[0].BitsPerPixel(), 32);
    EXPECT_EQ(s.ActivePictures[4].Width(), 9);  // "MONO1.bmp" found as mono1.bmp
    std::vector<std::uint8_t> ini;
    ASSERT_TRUE(ReadSkinFileBytes(SkinDataDir() + "testskin/skin.ini", ini));
    // The ini file is carried into the stream byte for byte, line ends included.
    EXPECT_EQ(s.IniText, std::string(ini.begin(), ini.end()));
}

TEST(SkinBuilder, RefusedIniKeepsTheHolderAndBadPicturesEmptyIt) {
    auto dir = FreshTempDir("builder");
    // Four of the five sections that the other files here have; SKINCONTROLS is absent.
    WriteFile(dir / "partial.ini", Bytes("[VERSION]\r\n[PICTURES]\r\n[FORMINFO]\r\n[SKINOBJECTS]\r\n"));
    WriteFile(dir / "missing.ini",
              Bytes("[VERSION]\r\n[PICTURES]\r\nactivepicturescount=1\r\n0=nothere.bmp\r\n[FORMINFO]\r\n"
                    "[SKINOBJECTS]\r\n[SKINCONTROLS]\r\n"));
    // Starts with the two letters of a BMP file, so looking at the signature alone would not
    // reject it.
    WriteFile(dir / "bad.bmp", Bytes("BM but not a bitmap"));
    WriteFile(dir / "bad.ini", Bytes("[VERSION]\r\n[PICTURES]\r\npicture=bad.bmp\r\n[FORMINFO]\r\n["
                                     "SKINOBJECTS]\r\n[SKINCONTROLS]\r\n"));
    // The count fits in 32 bits but is far too large. It is reported as a bad ini, not as a bad
    // picture.
    WriteFile(
        dir / "huge.ini",
        Bytes("[VERSION]\r\n[PICTURES]\r\nactivepicturescount=2000000000\r\n[FORMINFO]\r\n[SKINOBJECTS]\r\n"
              "[SKINCONTROLS]\r\n"));

    Holder h;
    h.skin.SetSkinStream(Bytes("previous"));
    std::vector<std::uint8_t> previous = Stream(h.skin);
    EXPECT_EQ(h.skin.LoadFromSkinFile((dir / "partial.ini").string()).Status, TskSkinStatus::SectionsMissing);
    // An ini that cannot be opened or lacks a section is refused before the holder is touched.
    // Failures found later, while building, empty it.
    EXPECT_EQ(Stream(h.skin), previous);
    EXPECT_EQ(h.lines.size(), 1u);
    EXPECT_EQ(h.skin.LoadFromSkinFile((dir / "none.ini").string()).Status, TskSkinStatus::CannotOpen);
    EXPECT_EQ(Stream(h.skin), previous);

    const std::pair<const char*, TskSkinStatus> failing[] = {{"missing.ini", TskSkinStatus::BadPicture},
                                                             {"bad.ini", TskSkinStatus::BadPicture},
                                                             {"huge.ini", TskSkinStatus::BadIni}};
    for (const auto& [file, status] : failing) {
        // Refilled for each file, because the failure before has emptied the holder and a second
        // empty result would prove nothing.
        h.skin.SetSkinStream(Bytes("previous"));
        TskSkinResult r = h.skin.LoadFromSkinFile((dir / file).string());
        EXPECT_EQ(r.Status, status) << file;
        EXPECT_TRUE(h.skin.IsEmpty()) << file;
        EXPECT_FALSE(r.Message.empty());
    }
    std::filesystem::remove_all(dir);
}
