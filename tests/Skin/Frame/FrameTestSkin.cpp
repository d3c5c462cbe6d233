/*
 * Builds the skin that the frame tests share: a 100 by 60 frame picture with its mask, a strip of
 * button faces and the objects that use them. Flat colours fill each part, so a test can tell from
 * one pixel which part was painted there. FrameTestSkin makes the base, and the other builders
 * start from it and set the form keys again with additions. Picture, mask and keys describe the
 * same geometry and have to be changed together.
 */
#include "tests/Skin/Frame/FrameTestSkin.h"

#include "Skin/Engine/Data/SkinData.h"

namespace corvane::test {

namespace {

// The right and bottom edges are exclusive, so neighbouring fills can share a coordinate without
// overlapping.
void FillImage(TPixelImage& image, int l, int t, int r, int b, TTestColor c) {
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x)
            image.SetPixel(x, y, c);
}

// Nine parts tile the picture with no gaps: a top band 25 high, a bottom band 5 high, and between
// them sides 5 wide. The corners are 10 wide, so they reach past the sides.
TPixelImage FramePicture() {
    TPixelImage p(100, 60, 24);
    using namespace fskin;
    FillImage(p, 0, 0, 10, 25, CornerTL);
    FillImage(p, 10, 0, 90, 25, TopEdge);
    FillImage(p, 90, 0, 100, 25, CornerTR);
    FillImage(p, 0, 25, 5, 55, LeftEdge);
    FillImage(p, 95, 25, 100, 55, RightEdge);
    FillImage(p, 5, 25, 95, 55, Client);
    FillImage(p, 0, 55, 10, 60, CornerBL);
    FillImage(p, 10, 55, 90, 60, BottomEdge);
    FillImage(p, 90, 55, 100, 60, CornerBR);
    return p;
}

// Black is the shape; the three pixels at each top corner are cut away.
TPixelImage FrameMask() {
    TPixelImage m(100, 60, 24);
    FillImage(m, 0, 0, 100, 60, 0x000000);
    for (TPoint p : {TPoint{0, 0}, TPoint{1, 0}, TPoint{0, 1}, TPoint{99, 0}, TPoint{98, 0}, TPoint{99, 1}})
        m.SetPixel(p.X, p.Y, 0xFFFFFF);
    return m;
}

// The four corner points are where the picture's corners meet its edges, and clientrect is exactly
// the Client fill. The mask's cut pixels lie outside maskrectarea, in the 3-pixel border around
// it.
TTestSkinBuilder::TKeys FormInfoKeys() {
    return {{"lefttoppoint", Pt(10, 25)},
            {"righttoppoint", Pt(90, 25)},
            {"leftbottompoint", Pt(10, 55)},
            {"rightbottompoint", Pt(90, 55)},
            {"clientrect", Rc(5, 25, 95, 55)},
            {"captionrect", Rc(10, 4, 90, 22)},
            {"buttonsoffset", "2"},
            {"borderwidth", "3"},
            {"maskrectarea", Rc(3, 3, 97, 57)},
            {"hittestlefttoppoint", Pt(10, 10)},
            {"hittestrighttoppoint", Pt(90, 10)},
            {"hittestleftbottompoint", Pt(10, 50)},
            {"hittestrightbottompoint", Pt(90, 50)}};
}

}  // namespace

// Passes the full key list again with two more entries, rather than the two alone, so the geometry
// stays in the form info. The word goes through unchecked as the value of inactiveeffect.
TTestSkinBuilder FrameTestSkinWithInactiveEffect(const char* word) {
    TTestSkinBuilder b = FrameTestSkin();
    TTestSkinBuilder::TKeys keys = FormInfoKeys();
    keys.emplace_back("autorenderinginactiveimage", "1");
    keys.emplace_back("inactiveeffect", word);
    b.SetFormInfo(keys);
    return b;
}

TTestSkinBuilder FrameTestSkin() {
    TTestSkinBuilder b = StandardTestSkin();
    b.SetFramePictures(FramePicture(), {}, FrameMask());
    b.SetFormInfo(FormInfoKeys());
    using namespace fskin;
    // One strip holds five faces of 16 by 14 side by side, so face n starts at x = 16 * n.
    const int buttons = b.AddPicture(80, 14, 0x000000);
    b.Fill(buttons, 0, 0, 16, 14, CloseNormal);
    b.Fill(buttons, 16, 0, 32, 14, CloseHot);
    b.Fill(buttons, 32, 0, 48, 14, MaxNormal);
    b.Fill(buttons, 48, 0, 64, 14, MaxRestore);
    b.Fill(buttons, 64, 0, 80, 14, Custom);
    const std::string pic = std::to_string(buttons);
    // The rectangles are cells of the strip, not places on the frame. This is the one button with
    // a separate active face, and the one with morphing set.
    b.AddObject("closebutton", "stdbutton",
                {{"skinrectinapicture", "1"},
                 {"activepictureindex", pic},
                 {"skinrect", Rc(0, 0, 16, 14)},
                 {"activeskinrect", Rc(16, 0, 32, 14)},
                 {"morphing", "1"},
                 {"morphkind", "mkdefault"},
                 {"command", "cmclose"}});
    // Has a restorerect for its second face and no activeskinrect, so MaxRestore is the only other
    // picture it names.
    b.AddObject("maxbutton", "stdbutton",
                {{"skinrectinapicture", "1"},
                 {"activepictureindex", pic},
                 {"skinrect", Rc(32, 0, 48, 14)},
                 {"restorerect", Rc(48, 0, 64, 14)},
                 {"command", "cmmaximize"}});
    // Despite its name it carries cmdefault and the Custom face, so tests must not expect a
    // minimise command from it.
    b.AddObject("minimizebutton", "stdbutton",
                {{"skinrectinapicture", "1"},
                 {"activepictureindex", pic},
                 {"skinrect", Rc(64, 0, 80, 14)},
                 {"command", "cmdefault"}});
    // textrect is relative to the caption: it starts at 0, 0 and has the same 80 by 18 size as
    // skinrect.
    b.AddObject("caption", "caption",
                {{"skinrect", Rc(10, 4, 90, 22)},
                 {"textrect", Rc(0, 0, 80, 18)},
                 {"fontcolor", Col(0x000000)},
                 {"activefontcolor", Col(0xFFFFFF)}});
    return b;
}

// Loads the skin through the real loader and returns the form info by value, so the result
// outlives the local data.
TskFormInfo FrameTestFormInfo() {
    TskSkinData data;
    FrameTestSkin().LoadInto(data);
    return data.FormInfo();
}

// The extra keys go after the base ones, which stay in the list even when a name repeats.
TTestSkinBuilder FrameTestSkinWithFormInfo(const TTestSkinBuilder::TKeys& extra) {
    TTestSkinBuilder b = FrameTestSkin();
    TTestSkinBuilder::TKeys keys = FormInfoKeys();
    keys.insert(keys.end(), extra.begin(), extra.end());
    b.SetFormInfo(keys);
    return b;
}

}  // namespace corvane::test
