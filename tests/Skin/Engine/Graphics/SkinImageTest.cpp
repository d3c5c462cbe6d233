#include "Skin/Engine/Graphics/SkinImage.h"

#include <gtest/gtest.h>

#include "Skin/Engine/Graphics/ImagePieces.h"

namespace corvane::skin {
namespace {

// A picture whose pixel (x, y) reads back as the number Code(x, y); pixels no
// piece was drawn to read 0 (the picture starts zeroed), so codes start at 1.
std::uint32_t Code(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(((y + 1) << 8) | (x + 1));
}

TPixelImage CodedPicture(int w, int h, int bits = 32) {
    TPixelImage p(w, h, bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.SetPixel(x, y, Code(x, y) & (bits == 32 ? 0xFFFFFFFFu : 0xFFFFFFu));
    return p;
}

// The source position each pixel of B came from, or (-1, -1) when undrawn.
TPoint SourceOf(const TPixelImage& b, int x, int y) {
    std::uint32_t v = b.Pixel(x, y) & 0xFFFF;
    if (v == 0)
        return Point(-1, -1);
    return Point(static_cast<int>(v & 0xFF) - 1, static_cast<int>(v >> 8) - 1);
}

std::vector<int> SourceColumns(const TPixelImage& b, int y) {
    std::vector<int> out;
    for (int x = 0; x < b.Width(); ++x)
        out.push_back(SourceOf(b, x, y).X);
    return out;
}

std::vector<int> SourceRows(const TPixelImage& b, int x) {
    std::vector<int> out;
    for (int y = 0; y < b.Height(); ++y)
        out.push_back(SourceOf(b, x, y).Y);
    return out;
}

// A 30 x 30 element: borders 5 wide, strips between 10 and 20 on every side.
TSkinGeometry Geometry(int aw, int ah) {
    TSkinGeometry g;
    g.ClRect = Rect(5, 5, 25, 25);
    g.LTPt = Point(10, 10);
    g.RTPt = Point(20, 10);
    g.LBPt = Point(10, 20);
    g.RBPt = Point(20, 20);
    int dx = aw - 30;
    int dy = ah - 30;
    g.NewClRect = Rect(5, 5, 25 + dx, 25 + dy);
    g.NewLTPt = g.LTPt;
    g.NewRTPt = Point(20 + dx, 10);
    g.NewLBPt = Point(10, 20 + dy);
    g.NewRBPt = Point(20 + dx, 20 + dy);
    return g;
}

TEST(ImagePieces, TilesAreCutAtTheEndOfTheSpan) {
    TPixelImage src = CodedPicture(10, 1);
    TPixelImage b(25, 1, 32);
    TileAcross(b, 0, 25, 0, 1, src, Rect(0, 0, 10, 1));
    std::vector<int> expected;
    for (int x = 0; x < 25; ++x)
        expected.push_back(x % 10);
    EXPECT_EQ(SourceColumns(b, 0), expected);  // pieces at 0, 10, 20, the last 5 long
    TPixelImage exact(22, 1, 32);
    TileAcross(exact, 0, 20, 0, 1, src, Rect(0, 0, 10, 1));  // third piece cut to nothing
    EXPECT_EQ(SourceOf(exact, 19, 0).X, 9);
    EXPECT_EQ(SourceOf(exact, 20, 0).X, -1);
    // A strip of length 0 is skipped, not divided by.
    TileAcross(exact, 0, 20, 0, 1, src, Rect(3, 0, 3, 1));
    TileDown(exact, 0, 1, 0, 20, src, Rect(0, 0, 10, 0));
}

TEST(ImagePieces, SourceRectanglesAreCutToThePictureNeverMirrored) {
    TPixelImage src = CodedPicture(4, 4);
    TPixelImage b(4, 4, 32);
    CopyPiece(b, Rect(0, 0, 2, 2), src, Rect(3, 3, 1, 1));      // inverted: nothing
    CopyPiece(b, Rect(0, 0, 2, 2), src, Rect(-5, -5, -3, -3));  // outside: nothing
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(SourceColumns(b, y), std::vector<int>(4, -1));
    // Partly outside: the part inside lands where it would have landed.
    CopyPiece(b, Rect(0, 0, 3, 1), src, Rect(-1, 0, 2, 1));
    EXPECT_EQ(SourceColumns(b, 0), (std::vector<int>{-1, 0, 1, -1}));
}

TEST(SkinImage, NinePartAtTheSameSizeReproducesTheElement) {
    TPixelImage sb = CodedPicture(40, 40);
    TRect r = Rect(5, 5, 35, 35);
    TPixelImage b;
    for (bool stretch : {false, true}) {
        TSkinStretch s;
        s.LeftStretch = s.TopStretch = s.RightStretch = s.BottomStretch = s.StretchEffect = stretch;
        CreateSkinImage(Geometry(30, 30), b, sb, r, 30, 30, s);
        ASSERT_EQ(b.Width(), 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(SourceOf(b, x, y), Point(x + 5, y + 5)) << x << "," << y << " stretch " << stretch;
    }
}

TEST(SkinImage, NinePartLargerTilesOrStretchesTheStrips) {
    TPixelImage sb = CodedPicture(30, 30);
    TRect r = Rect(0, 0, 30, 30);
    TPixelImage b;
    TSkinStretch tiled;
    CreateSkinImage(Geometry(45, 38), b, sb, r, 45, 38, tiled);
    // Top band, row 0: corner 0..9, strip 10..19 tiled from 10 to 35 (10, 10, 5), corner 35..44 = 20..29.
    std::vector<int> top;
    for (int x = 0; x < 10; ++x)
        top.push_back(x);
    for (int x = 10; x < 35; ++x)
        top.push_back(10 + (x - 10) % 10);
    for (int x = 35; x < 45; ++x)
        top.push_back(x - 15);
    EXPECT_EQ(SourceColumns(b, 0), top);
    // Client tiled from (5, 5) with the 20 x 20 client piece, cut at (40, 33).
    EXPECT_EQ(SourceOf(b, 5, 5), Point(5, 5));
    EXPECT_EQ(SourceOf(b, 25, 24), Point(5, 24));
    EXPECT_EQ(SourceOf(b, 39, 25), Point(19, 5));
    // Left band rows: corner 5..9, strip 10..19 tiled to 28 (10, 8), corner 28..32 = 20..24.
    std::vector<int> left = SourceRows(b, 0);
    EXPECT_EQ(left[9], 9);
    EXPECT_EQ(left[10], 10);
    EXPECT_EQ(left[20], 10);
    EXPECT_EQ(left[27], 17);
    EXPECT_EQ(left[28], 20);
    EXPECT_EQ(left[37], 29);

    TSkinStretch stretched;
    stretched.TopStretch = stretched.StretchEffect = true;
    CreateSkinImage(Geometry(45, 38), b, sb, r, 45, 38, stretched);
    // The 10-pixel top strip stretched over 25 columns: x -> 10 + (x * 9) div 24.
    for (int x = 10; x < 35; ++x)
        EXPECT_EQ(SourceOf(b, x, 0).X, 10 + (x - 10) * 9 / 24) << x;
    // Client stretched to the whole new client (StretchType 0): corners of it map to corners.
    EXPECT_EQ(SourceOf(b, 5, 5), Point(5, 5));
    EXPECT_EQ(SourceOf(b, 39, 32), Point(24, 24));
}

TEST(SkinImage, NinePartSmallerKeepsCornersAndCutsTheRest) {
    TPixelImage sb = CodedPicture(30, 30);
    TPixelImage b;
    TSkinStretch s;
    CreateSkinImage(Geometry(24, 24), b, sb, Rect(0, 0, 30, 30), 24, 24, s);
    ASSERT_EQ(b.Width(), 24);
    EXPECT_EQ(SourceOf(b, 0, 0), Point(0, 0));
    EXPECT_EQ(SourceOf(b, 23, 0), Point(29, 0));  // right corner at 14..23
    EXPECT_EQ(SourceOf(b, 14, 0), Point(20, 0));
    EXPECT_EQ(SourceOf(b, 23, 23), Point(29, 29));
    EXPECT_EQ(SourceOf(b, 10, 0), Point(10, 0));  // the strip 10..14 cut to 4
    EXPECT_EQ(SourceOf(b, 5, 5), Point(5, 5));    // client tiled 5..19
}

// Where a pixel of the composed picture may come from: the piece of the
// element that covers it at the new size (client, corner or edge strip).
struct TPieceCheck {
    TRect target;  // in B
    TRect source;  // in R
    bool exact;    // a corner: copied 1:1 from Source's top-left
};

std::vector<TPieceCheck> PiecesOf(const TSkinGeometry& g, int aw, int ah) {
    const TRect& cl = g.ClRect;
    const TRect& n = g.NewClRect;
    // Later entries win, in the builder's order: edges, corners, client.
    return {
        {Rect(g.NewLTPt.X, 0, g.NewRTPt.X, n.Top), Rect(g.LTPt.X, 0, g.RTPt.X, cl.Top), false},
        {Rect(g.NewLBPt.X, n.Bottom, g.NewRBPt.X, ah), Rect(g.LBPt.X, cl.Bottom, g.RBPt.X, 30), false},
        {Rect(0, g.NewLTPt.Y, n.Left, g.NewLBPt.Y), Rect(0, g.LTPt.Y, cl.Left, g.LBPt.Y), false},
        {Rect(n.Right, g.NewRTPt.Y, aw, g.NewRBPt.Y), Rect(cl.Right, g.RTPt.Y, 30, g.RBPt.Y), false},
        {Rect(0, 0, g.NewLTPt.X, n.Top), Rect(0, 0, g.LTPt.X, cl.Top), true},
        {Rect(0, n.Top, n.Left, g.NewLTPt.Y), Rect(0, cl.Top, cl.Left, g.LTPt.Y), true},
        {Rect(g.NewRTPt.X, 0, aw, n.Top), Rect(g.RTPt.X, 0, 30, cl.Top), true},
        {Rect(n.Right, n.Top, aw, g.NewRTPt.Y), Rect(cl.Right, cl.Top, 30, g.RTPt.Y), true},
        {Rect(0, g.NewLBPt.Y, n.Left, ah), Rect(0, g.LBPt.Y, cl.Left, 30), true},
        {Rect(n.Left, n.Bottom, g.NewLBPt.X, ah), Rect(cl.Left, cl.Bottom, g.LBPt.X, 30), true},
        {Rect(g.NewRBPt.X, n.Bottom, aw, ah), Rect(g.RBPt.X, cl.Bottom, 30, 30), true},
        {Rect(n.Right, g.NewRBPt.Y, aw, n.Bottom), Rect(cl.Right, g.RBPt.Y, 30, cl.Bottom), true},
        {n, cl, false},
    };
}

TEST(SkinImage, NinePartAtEverySizeAndStretchKind) {
    TPixelImage sb = CodedPicture(30, 30);
    struct Kind {
        const char* what;
        TSkinStretch stretch;
    };
    auto stretched = [](int type, bool edges) {
        TSkinStretch s;
        s.LeftStretch = s.TopStretch = s.RightStretch = s.BottomStretch = edges;
        s.StretchEffect = true;
        s.StretchType = type;
        return s;
    };
    const Kind kinds[] = {
        {"tiled", TSkinStretch{}},
        {"edges stretched, client stfull", stretched(0, true)},
        {"client sthorz", stretched(1, false)},
        {"client stvert", stretched(2, false)},
    };
    const int sizes[][2] = {{24, 22}, {30, 30}, {45, 38}, {31, 64}};
    for (const Kind& kind : kinds)
        for (const auto& size : sizes) {
            const int aw = size[0];
            const int ah = size[1];
            SCOPED_TRACE(testing::Message() << kind.what << " " << aw << " x " << ah);
            TSkinGeometry g = Geometry(aw, ah);
            TPixelImage b;
            CreateSkinImage(g, b, sb, Rect(0, 0, 30, 30), aw, ah, kind.stretch);
            ASSERT_EQ(b.Width(), aw);
            ASSERT_EQ(b.Height(), ah);
            const std::vector<TPieceCheck> pieces = PiecesOf(g, aw, ah);
            for (int y = 0; y < ah; ++y)
                for (int x = 0; x < aw; ++x) {
                    const TPieceCheck* owner = nullptr;
                    for (const TPieceCheck& p : pieces) {
                        if (PtInRect(p.target, Point(x, y)))
                            owner = &p;
                    }
                    ASSERT_NE(owner, nullptr) << x << "," << y;
                    TPoint from = SourceOf(b, x, y);
                    if (owner->exact) {
                        TPoint expected = Point(owner->source.Left + x - owner->target.Left,
                                                owner->source.Top + y - owner->target.Top);
                        ASSERT_EQ(from, expected) << x << "," << y;
                    } else {
                        ASSERT_TRUE(PtInRect(owner->source, from))
                            << x << "," << y << " from " << from.X << "," << from.Y;
                    }
                    if (aw == 30 && ah == 30) {  // the same size reproduces the element
                        ASSERT_EQ(from, Point(x, y)) << x << "," << y;
                    }
                }
        }
}

TEST(SkinImage, OpenRightHasNoRightEdgeAndItsClientRunsToTheEnd) {
    TPixelImage sb = CodedPicture(30, 30);
    TPixelImage b;
    CreateSkinImageOpenRight(Geometry(45, 38), b, sb, Rect(0, 0, 30, 30), 45, 38, TSkinStretch{});
    // The top strip is tiled from 10 to the last column; no right corner is copied.
    std::vector<int> top;
    for (int x = 0; x < 10; ++x)
        top.push_back(x);
    for (int x = 10; x < 45; ++x)
        top.push_back(10 + (x - 10) % 10);
    EXPECT_EQ(SourceColumns(b, 0), top);
    // The client, tiled from (5, 5), runs to the right edge.
    EXPECT_EQ(SourceOf(b, 44, 10), Point(24, 10));
    EXPECT_EQ(SourceOf(b, 25, 10), Point(5, 10));

    // Stretched to the width and repeated down, the copies stop at the client's own right side.
    TSkinStretch vert;
    vert.StretchEffect = true;
    vert.StretchType = 2;
    TPixelImage v(45, 38, 32);
    CreateSkinImageOpenRight(Geometry(45, 38), v, sb, Rect(0, 0, 30, 30), 45, 38, vert);
    EXPECT_NE(SourceOf(v, 39, 10), Point(-1, -1));
    EXPECT_EQ(SourceOf(v, 41, 10), Point(-1, -1));  // right of NewClRect (40): not drawn
}

TEST(SkinImage, ClientStretchTypesRepeatAcrossAndDown) {
    // Client piece 8 wide; new client 20 wide: copies at 0, 8 and 16, the third cut to 4.
    TPixelImage sb = CodedPicture(12, 12);
    TSkinGeometry g;
    g.ClRect = Rect(2, 2, 10, 10);
    g.LTPt = Point(2, 2);
    g.RTPt = Point(10, 2);
    g.LBPt = Point(2, 10);
    g.RBPt = Point(10, 10);
    g.NewClRect = Rect(2, 2, 22, 14);
    g.NewLTPt = Point(2, 2);
    g.NewRTPt = Point(22, 2);
    g.NewLBPt = Point(2, 14);
    g.NewRBPt = Point(22, 14);
    TSkinStretch s;
    s.StretchEffect = true;
    s.StretchType = 1;
    TPixelImage b;
    CreateSkinImage(g, b, sb, Rect(0, 0, 12, 12), 24, 16, s);
    std::vector<int> row;
    for (int x = 2; x < 22; ++x)
        row.push_back(SourceOf(b, x, 2).X);
    EXPECT_EQ(row, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5}));
    // Stretched to the client's 12 rows from 8: y -> 2 + (y * 7) div 11.
    EXPECT_EQ(SourceOf(b, 2, 13).Y, 9);
    EXPECT_EQ(SourceOf(b, 2, 8).Y, 2 + 6 * 7 / 11);

    s.StretchType = 2;  // stretched to the width, repeated down from the top: 8, 4
    CreateSkinImage(g, b, sb, Rect(0, 0, 12, 12), 24, 16, s);
    std::vector<int> column;
    for (int y = 2; y < 14; ++y)
        column.push_back(SourceOf(b, 2, y).Y);
    EXPECT_EQ(column, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5}));
    EXPECT_EQ(SourceOf(b, 21, 2).X, 9);

    s.StretchType = 7;  // unknown: no client
    TPixelImage none;
    CreateSkinImage(g, none, sb, Rect(0, 0, 12, 12), 24, 16, s);
    EXPECT_EQ(SourceOf(none, 10, 8), Point(-1, -1));
}

TEST(SkinImage, DegenerateGeometryOrPictureLeavesTheResultSizedAndUndrawn) {
    TPixelImage sb = CodedPicture(30, 30);
    TSkinGeometry g = Geometry(40, 40);
    g.RBPt.X = g.LTPt.X;
    TPixelImage b;
    CreateSkinImage(g, b, sb, Rect(0, 0, 30, 30), 40, 40, TSkinStretch{});
    EXPECT_EQ(b.Width(), 40);
    EXPECT_EQ(b.Height(), 40);
    EXPECT_EQ(SourceOf(b, 0, 0), Point(-1, -1));
    TPixelImage empty;
    CreateSkinImage(Geometry(40, 40), b, empty, Rect(0, 0, 30, 30), 40, 40, TSkinStretch{});
    EXPECT_EQ(SourceOf(b, 0, 0), Point(-1, -1));
}

TEST(SkinImage, AnEmptyClientRectangleIsSkippedNotDividedBy) {
    TPixelImage sb = CodedPicture(30, 30);
    TSkinGeometry g = Geometry(50, 50);
    g.ClRect = Rect(5, 5, 5, 5);  // an empty "clientrect"
    TPixelImage b;
    for (int type = 0; type < 3; ++type)
        for (bool effect : {false, true}) {
            TSkinStretch s;
            s.StretchEffect = effect;
            s.StretchType = type;
            CreateSkinImage(g, b, sb, Rect(0, 0, 30, 30), 50, 50, s);
            CreateSkinBGImage(g.ClRect, g.NewClRect, b, sb, Rect(0, 0, 30, 30), 50, 50, effect, type);
        }
    EXPECT_EQ(b.Width(), 50);
}

TEST(SkinImage, ElementOutsideItsPictureDrawsOnlyWhatLiesInside) {
    // A skin whose rectangle runs past the picture's right and bottom edges.
    TPixelImage sb = CodedPicture(20, 20);
    TPixelImage b;
    CreateSkinImage(Geometry(30, 30), b, sb, Rect(0, 0, 30, 30), 30, 30, TSkinStretch{});
    EXPECT_EQ(SourceOf(b, 0, 0), Point(0, 0));
    EXPECT_EQ(SourceOf(b, 19, 19), Point(19, 19));
    EXPECT_EQ(SourceOf(b, 25, 0), Point(-1, -1));  // the top-right corner lies outside
    // A rectangle at negative coordinates draws nothing rather than mirrored pixels.
    TPixelImage c;
    CreateSkinImage(Geometry(30, 30), c, sb, Rect(-40, -40, -10, -10), 30, 30, TSkinStretch{});
    for (int y = 0; y < 30; ++y)
        ASSERT_EQ(SourceColumns(c, y), std::vector<int>(30, -1));
}

TEST(SkinImage, StretchSkinImageAtTheSameSizeReproducesR) {
    TPixelImage sb = CodedPicture(20, 20);
    TPixelImage b(12, 10, 32);
    CreateStretchSkinImage(b, sb, Rect(4, 6, 16, 16), Rect(3, 3, 9, 7), true);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(SourceOf(b, x, y), Point(x + 4, y + 6));
    TPixelImage wide(20, 10, 32);
    CreateStretchSkinImage(wide, sb, Rect(4, 6, 16, 16), Rect(3, 3, 9, 7), true);
    EXPECT_EQ(SourceOf(wide, 19, 0), Point(15, 6));  // right border kept
    EXPECT_EQ(SourceOf(wide, 2, 0), Point(6, 6));
}

TEST(SkinImage, ThreePartBuilders) {
    TPixelImage sb = CodedPicture(10, 4);
    TPixelImage b;
    CreateHSkinImage(0, 0, b, sb, Rect(0, 0, 10, 4), 25, 99, false);  // both offsets 0: R tiled
    EXPECT_EQ(b.Height(), 4);
    std::vector<int> expected;
    for (int x = 0; x < 25; ++x)
        expected.push_back(x % 10);
    EXPECT_EQ(SourceColumns(b, 0), expected);

    CreateHSkinImage(2, 3, b, sb, Rect(0, 0, 10, 4), 20, 0, false);
    std::vector<int> withEnds = {0, 1};
    for (int x = 2; x < 17; ++x)
        withEnds.push_back(2 + (x - 2) % 5);
    withEnds.insert(withEnds.end(), {7, 8, 9});
    EXPECT_EQ(SourceColumns(b, 0), withEnds);

    CreateHSkinImageOpenRight(2, 3, b, sb, Rect(0, 0, 10, 4), 12, 0, true);
    EXPECT_EQ(SourceOf(b, 11, 0).X, 6);  // the middle 2..6 stretched to 2..11
    EXPECT_EQ(SourceOf(b, 2, 0).X, 2);

    CreateVSkinImage(1, 1, b, CodedPicture(3, 6), Rect(0, 0, 3, 6), 0, 11, false);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(SourceRows(b, 0), (std::vector<int>{0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 5}));

    // A nil or empty picture draws nothing but still sizes the result.
    TPixelImage empty;
    TPixelImage h;
    CreateHSkinImage(2, 3, h, empty, Rect(0, 0, 10, 4), 20, 0, false);
    EXPECT_EQ(h.Width(), 20);
    EXPECT_EQ(h.Height(), 4);
    CreateVSkinImage(1, 1, h, empty, Rect(0, 0, 3, 6), 0, 11, true);
    EXPECT_EQ(h.Height(), 11);
    EXPECT_EQ(SourceOf(h, 0, 0), Point(-1, -1));
    CreateVSkinImage(2, 2, h, CodedPicture(3, 4), Rect(0, 0, 3, 4), 0, 9, false);  // middle of height 0
    EXPECT_EQ(SourceRows(h, 0), (std::vector<int>{0, 1, -1, -1, -1, -1, -1, 2, 3}));
}

TEST(SkinImage, BackgroundImage) {
    TPixelImage sb = CodedPicture(10, 10);
    TPixelImage b;
    CreateSkinBGImage(Rect(2, 2, 6, 6), Rect(0, 0, 0, 5), b, sb, Rect(0, 0, 10, 10), 8, 8, false, 0);
    EXPECT_EQ(b.Width(), 8);
    EXPECT_EQ(SourceOf(b, 0, 0), Point(-1, -1));
    // Tiled from B's origin over an area of the new client's size.
    CreateSkinBGImage(Rect(2, 2, 6, 6), Rect(3, 3, 9, 8), b, sb, Rect(0, 0, 10, 10), 10, 10, false, 0);
    EXPECT_EQ(SourceOf(b, 0, 0), Point(2, 2));
    EXPECT_EQ(SourceOf(b, 5, 4), Point(3, 2));
    EXPECT_EQ(SourceOf(b, 6, 0), Point(-1, -1));
}

TEST(SkinImage, BorderImages) {
    TPixelImage sb = CodedPicture(30, 30);
    TSkinGeometry g = Geometry(40, 36);
    TPixelImage left, top, right, bottom;
    TSkinStretch s;
    CreateSkinBorderImages(g, left, top, right, bottom, sb, Rect(0, 0, 30, 30), 40, 36, s);
    EXPECT_EQ(top.Width(), 40);
    EXPECT_EQ(top.Height(), 5);
    EXPECT_EQ(bottom.Height(), 5);
    EXPECT_EQ(left.Width(), 5);
    EXPECT_EQ(left.Height(), 26);
    EXPECT_EQ(right.Width(), 5);
    EXPECT_EQ(SourceOf(top, 0, 0), Point(0, 0));
    EXPECT_EQ(SourceOf(top, 39, 4), Point(29, 4));
    EXPECT_EQ(SourceOf(top, 30, 0), Point(20, 0));  // right corner from NewRTPt.X = 30
    EXPECT_EQ(SourceOf(bottom, 0, 0), Point(0, 25));
    // Left: the strip 10..19 tiled from row 0, then the fixed end pieces 5..9 on
    // top and 20..24 at the bottom.
    EXPECT_EQ(SourceRows(left, 0)[0], 5);
    EXPECT_EQ(SourceRows(left, 0)[5], 15);
    EXPECT_EQ(SourceRows(left, 0)[20], 10);
    EXPECT_EQ(SourceRows(left, 0)[25], 24);
    EXPECT_EQ(SourceOf(right, 4, 0), Point(29, 5));
}

}  // namespace
}  // namespace corvane::skin
