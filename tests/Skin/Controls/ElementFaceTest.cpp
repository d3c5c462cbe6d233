/*
 * Checks how a skin element is classified, sized and composed into a picture of another size, and
 * how areas within it move along. An element's corner points decide its kind; the kind then
 * decides which sides may grow, how the picture is put together and where a caption area ends up.
 * The tests take these steps one by one on a small element with known corners, and the composing
 * tests read back single pixels of a picture painted in known colours.
 */
#include "Skin/Controls/SkinElementFace.h"

#include <gtest/gtest.h>

#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {
namespace {

// A 30 x 20 element at (0, 0) with corners of 3 and the given corner points.
TskElementGeometry Element(skin::TPoint rt, skin::TPoint lb, skin::TPoint rb, int w = 30, int h = 20) {
    // The client area lies 3 pixels in from each side whatever corner points are passed: (3, 3) to
    // (27, 17) for the default size.
    TskElementGeometry g;
    g.SkinRect = skin::Rect(0, 0, w, h);
    g.LeftTopPoint = skin::Point(3, 3);
    g.RightTopPoint = rt;
    g.LeftBottomPoint = lb;
    g.RightBottomPoint = rb;
    g.SkinClientRect = skin::Rect(3, 3, w - 3, h - 3);
    return g;
}

TEST(ElementFace, KindFollowsTheCornerPoints) {
    // Empty braces give a point at (0, 0), which counts as not set. A width of 0 makes the element
    // empty even though its corner points would make nine parts.
    EXPECT_EQ(ElementKindOf(Element({27, 3}, {3, 17}, {27, 17})), ekNinePart);
    EXPECT_EQ(ElementKindOf(Element({27, 0}, {}, {})), ekHorzThreePart);
    EXPECT_EQ(ElementKindOf(Element({}, {0, 17}, {})), ekVertThreePart);
    EXPECT_EQ(ElementKindOf(Element({}, {}, {})), ekPlain);
    EXPECT_EQ(ElementKindOf(Element({27, 3}, {3, 17}, {27, 17}, 0, 20)), ekEmpty);
    // One coordinate of the right-bottom point is not enough for nine parts.
    EXPECT_EQ(ElementKindOf(Element({27, 3}, {}, {27, 0})), ekHorzThreePart);
}

// The requested size goes in; the expected size and client area are what must come out for that
// kind.
struct TSizeCase {
    const char* name;
    TskElementKind kind;
    int requestW, requestH;
    int expectW, expectH;
    skin::TRect newClient;
};

class ElementSize : public ::testing::TestWithParam<TSizeCase> {};

// The geometry is the same nine-part element in each case and only the kind passed in differs, so
// the results show the rule of the kind itself. CalcElementSize changes w and h in place.
TEST_P(ElementSize, FollowsTheKind) {
    const TSizeCase& c = GetParam();
    TskElementGeometry g = Element({27, 3}, {3, 17}, {27, 17});
    int w = c.requestW, h = c.requestH;
    TskElementLayout l;
    CalcElementSize(g, c.kind, w, h, l);
    EXPECT_EQ(w, c.expectW);
    EXPECT_EQ(h, c.expectH);
    EXPECT_EQ(l.NewClientRect, c.newClient);
}

// The margins of the client area stay fixed. For 50 x 40 in nine parts, the right margin is 30 -
// 27 = 3 and the bottom one 20 - 17 = 3, so the client ends at (47, 37). A three-part element
// keeps its own size across its length, and a plain one ignores the request altogether.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ElementSize,
    ::testing::Values(TSizeCase{"PlainLarger", ekPlain, 50, 40, 30, 20, {3, 3, 27, 17}},
                      TSizeCase{"PlainSmaller", ekPlain, 10, 5, 30, 20, {3, 3, 27, 17}},
                      TSizeCase{"NineLarger", ekNinePart, 50, 40, 50, 40, {3, 3, 47, 37}},
                      TSizeCase{"NineEqual", ekNinePart, 30, 20, 30, 20, {3, 3, 27, 17}},
                      TSizeCase{"NineSmaller", ekNinePart, 10, 8, 10, 8, {3, 3, 7, 5}},
                      TSizeCase{"HorzKeepsHeight", ekHorzThreePart, 50, 40, 50, 20, {3, 3, 47, 17}},
                      TSizeCase{"VertKeepsWidth", ekVertThreePart, 50, 40, 30, 40, {3, 3, 27, 37}},
                      TSizeCase{"EmptyChangesNothing", ekEmpty, 50, 40, 50, 40, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ElementFace, ComposesCornersEdgesAndClientAtAnySize) {
    TTestSkinBuilder b;
    const int p = b.AddPicture(30, 20, 0);
    b.PaintState(p, 0, 0, 30, 20, tskin::Normal, tskin::Marker);
    const TskElementGeometry g = Element({27, 3}, {3, 17}, {27, 17});
    // A size below, equal to and above the element's own. Even 10 x 8 leaves a middle of 4 x 2
    // between corners of 3, so the centre pixel (5, 4) still lies in the client part.
    for (auto [w, h] : {std::pair{10, 8}, std::pair{30, 20}, std::pair{75, 44}}) {
        TskElementLayout l;
        // CalcElementSize writes to its size arguments, so it gets copies, and w and h remain the
        // sizes to check against.
        int cw = w, ch = h;
        CalcElementSize(g, ekNinePart, cw, ch, l);
        TPixelImage out;
        ComposeElementImage(g, ekNinePart, l, out, b.Picture(p), g.SkinRect, w, h);
        ASSERT_EQ(out.Width(), w);
        ASSERT_EQ(out.Height(), h);
        // The mask drops the alpha byte, so that only the colour is compared.
        EXPECT_EQ(out.Pixel(0, 0) & 0xFFFFFF, tskin::Marker) << w;
        EXPECT_EQ(out.Pixel(w - 1, h - 1) & 0xFFFFFF, tskin::Marker) << w;
        EXPECT_EQ(out.Pixel(w - 1, h / 2) & 0xFFFFFF, tskin::Marker) << w;
        EXPECT_EQ(out.Pixel(w / 2, h / 2) & 0xFFFFFF, tskin::Normal) << w;
    }
}

TEST(ElementFace, ThreePartKeepsItsEnds) {
    TTestSkinBuilder b;
    const int p = b.AddPicture(30, 12, 0);
    b.PaintState(p, 0, 0, 30, 12, tskin::Normal, tskin::Marker);
    // The fill stops at column 4, where the left end stops too, and leaves the outermost pixels in
    // the border's colour.
    b.Fill(p, 1, 1, 4, 11, tskin::Active);  // the left end has its own colour
    TskElementGeometry g = Element({26, 0}, {}, {}, 30, 12);
    g.LeftTopPoint = skin::Point(4, 0);
    TskElementLayout l;
    TPixelImage out;
    // The layout is passed as constructed, without CalcElementSize. The right end is 30 - 26 = 4
    // pixels wide, so in the output of 80 it takes columns 76 to 79, and column 79 must show the
    // border.
    ComposeElementImage(g, ekHorzThreePart, l, out, b.Picture(p), g.SkinRect, 80, 12);
    ASSERT_EQ(out.Width(), 80);
    EXPECT_EQ(out.Pixel(2, 6) & 0xFFFFFF, tskin::Active);
    EXPECT_EQ(out.Pixel(40, 6) & 0xFFFFFF, tskin::Normal);
    EXPECT_EQ(out.Pixel(79, 6) & 0xFFFFFF, tskin::Marker);
}

TEST(ElementFace, TranslatesCaptionAreasWithTheCornerTheyLieIn) {
    // The target of 50 x 40 is 20 larger both ways than the element, so an edge tied to the right
    // side moves by 20: 29 becomes 49 below, while the left edge at 1 stays.
    const TskElementGeometry g = Element({27, 3}, {3, 17}, {27, 17});
    // Spanning the top from the left corner to the right corner: widened.
    EXPECT_EQ(TranslateSkinRect(g, ekNinePart, skin::Rect(1, 0, 29, 3), 50, 40), skin::Rect(1, 0, 49, 3));
    // Inside the right-top corner: moved.
    EXPECT_EQ(TranslateSkinRect(g, ekNinePart, skin::Rect(28, 0, 30, 2), 50, 40), skin::Rect(48, 0, 50, 2));
    // Inside the left-top corner: unchanged.
    EXPECT_EQ(TranslateSkinRect(g, ekNinePart, skin::Rect(0, 0, 2, 2), 50, 40), skin::Rect(0, 0, 2, 2));
    // Horizontal three-part: past the right point it moves.
    TskElementGeometry h = Element({26, 0}, {}, {});
    // The area starts at 27, past the right point at 26, so both its edges move by 50 - 30 = 20.
    // The height is unchanged, and so are the top and the bottom.
    EXPECT_EQ(TranslateSkinRect(h, ekHorzThreePart, skin::Rect(27, 0, 29, 5), 50, 20),
              skin::Rect(47, 0, 49, 5));
}

}  // namespace
}  // namespace corvane::test
