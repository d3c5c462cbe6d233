/*
 * Builds the boxes' test skin in memory, on top of the standard one. Each helper first paints the
 * state parts of its elements into a picture and then registers the elements with keys that name
 * the same rectangles, so a painted area and its key must change together. BoxTestSkin adds the
 * two pictures and hands their indexes to the helpers, which write them out as "pictureindex".
 * State rectangles are in picture coordinates, whereas points, client rectangles and the resting
 * button of the edits and combo box count from the element's own top left corner.
 */
#include "BoxTestSkin.h"

#include <string>

namespace corvane::test {

namespace {

// The resting pair is painted as one 40 x 20 block, so the marker border runs round both buttons
// and not round each. Both hot keys name the same 40..60 part, so a hot up button and a hot down
// button look alike.
void AddUpDown(TTestSkinBuilder& b, int pic) {
    b.PaintState(pic, 0, 0, 40, 20, tskin::Normal, tskin::Marker);
    b.PaintState(pic, 40, 0, 60, 20, tskin::Active, tskin::Marker);
    b.PaintState(pic, 60, 0, 80, 20, tskin::Down, tskin::Marker);
    b.AddControl("hupdown", "updown",
                 {{"pictureindex", std::to_string(pic)},
                  {"skinrect", Rc(0, 0, 40, 20)},
                  {"clientrect", Rc(5, 5, 35, 15)},
                  {"upbuttonrect", Rc(20, 0, 40, 20)},
                  {"activeupbuttonrect", Rc(40, 0, 60, 20)},
                  {"downupbuttonrect", Rc(60, 0, 80, 20)},
                  {"downbuttonrect", Rc(0, 0, 20, 20)},
                  {"activedownbuttonrect", Rc(40, 0, 60, 20)}});
}

// The two points give ends 3 wide (60 - 57 = 3 on the right), and an edit 150 wide has 144 between
// them. There are no bottom points, so the height isn't divided; the 24 rows from 20 to 44 are
// boxskin::EditHeight.
TTestSkinBuilder::TKeys EditKeys(int pic) {
    return {{"pictureindex", std::to_string(pic)},
            {"skinrect", Rc(0, 20, 60, 44)},
            {"activeskinrect", Rc(60, 20, 120, 44)},
            {"lefttoppoint", Pt(3, 3)},
            {"righttoppoint", Pt(57, 3)},
            {"clientrect", Rc(3, 3, 57, 21)},
            {"fontcolor", Col(boxskin::EditText)},
            {"activefontcolor", Col(boxskin::EditActiveText)},
            {"disabledfontcolor", Col(boxskin::EditDisabledText)}};
}

void AddEdits(TTestSkinBuilder& b, int pic) {
    b.PaintState(pic, 0, 20, 60, 44, tskin::Normal, tskin::Marker);
    b.PaintState(pic, 60, 20, 120, 44, tskin::Active, tskin::Marker);
    b.AddControl("edit", "edit", EditKeys(pic));

    // The button edit: the frame's right end holds the button at rest.
    b.PaintState(pic, 0, 44, 80, 68, tskin::Normal, tskin::Marker);
    // Drawn after the frame, which would otherwise paint over it. In picture coordinates this is
    // the "buttonrect" below, 60,2,78,22, moved down by the element's top: 44 + 2 = 46 and 44 + 22
    // = 66.
    b.Fill(pic, 60, 46, 78, 66, tskin::Gripper);
    b.PaintState(pic, 120, 44, 138, 64, tskin::Active, tskin::Marker);
    b.PaintState(pic, 140, 44, 158, 64, tskin::Down, tskin::Marker);
    b.PaintState(pic, 160, 44, 178, 64, tskin::Disabled, tskin::Marker);
    // The right end starts at 58 and so holds the whole button, 60..78, with 2 to spare on either
    // side. It keeps its 22 pixels in a wider edit: at 110 wide the end starts at 88 and the
    // button lies at 90..108. The three state parts are 18 x 20 like the resting button, so they
    // cover it exactly. There is no "activeskinrect", hence no hot picture for the frame.
    TTestSkinBuilder::TKeys keys = {{"pictureindex", std::to_string(pic)},
                                    {"skinrect", Rc(0, 44, 80, 68)},
                                    {"lefttoppoint", Pt(3, 3)},
                                    {"righttoppoint", Pt(58, 3)},
                                    {"clientrect", Rc(3, 3, 57, 21)},
                                    {"fontcolor", Col(boxskin::EditText)},
                                    {"activefontcolor", Col(boxskin::EditActiveText)},
                                    {"disabledfontcolor", Col(boxskin::EditDisabledText)},
                                    {"buttonrect", Rc(60, 2, 78, 22)},
                                    {"activebuttonrect", Rc(120, 44, 138, 64)},
                                    {"downbuttonrect", Rc(140, 44, 158, 64)},
                                    {"unenabledbuttonrect", Rc(160, 44, 178, 64)}};
    b.AddControl("buttonedit", "edit", keys);
}

// All four corner points are given, so this element can grow both ways: corners of 2 x 2 round a
// 16 x 16 middle, which is also the client rectangle.
void AddResizeButton(TTestSkinBuilder& b, int pic) {
    b.PaintState(pic, 0, 68, 20, 88, tskin::Normal, tskin::Marker);
    b.PaintState(pic, 20, 68, 40, 88, tskin::Active, tskin::Marker);
    b.PaintState(pic, 40, 68, 60, 88, tskin::Down, tskin::Marker);
    b.AddControl("resizebutton", "button",
                 {{"pictureindex", std::to_string(pic)},
                  {"skinrect", Rc(0, 68, 20, 88)},
                  {"activeskinrect", Rc(20, 68, 40, 88)},
                  {"downskinrect", Rc(40, 68, 60, 88)},
                  {"lefttoppoint", Pt(2, 2)},
                  {"righttoppoint", Pt(18, 2)},
                  {"leftbottompoint", Pt(2, 18)},
                  {"rightbottompoint", Pt(18, 18)},
                  {"clientrect", Rc(2, 2, 18, 18)},
                  {"fontcolor", Col(0x000000)},
                  {"activefontcolor", Col(0x0000FF)},
                  {"downfontcolor", Col(0xFFFFFF)}});
}

// The client rectangle is just the part inside the 4 pixel corners, 32 x 22 at rest. The two
// background colours differ from each other, so a test that reads a plain background can tell rest
// from hot.
void AddMemo(TTestSkinBuilder& b, int pic) {
    b.PaintState(pic, 0, 88, 40, 118, tskin::Normal, tskin::Marker);
    b.PaintState(pic, 40, 88, 80, 118, tskin::Active, tskin::Marker);
    b.AddControl("memo", "memo",
                 {{"pictureindex", std::to_string(pic)},
                  {"skinrect", Rc(0, 88, 40, 118)},
                  {"activeskinrect", Rc(40, 88, 80, 118)},
                  {"lefttoppoint", Pt(4, 4)},
                  {"righttoppoint", Pt(36, 4)},
                  {"leftbottompoint", Pt(4, 26)},
                  {"rightbottompoint", Pt(36, 26)},
                  {"clientrect", Rc(4, 4, 36, 26)},
                  {"fontcolor", Col(boxskin::EditText)},
                  {"activefontcolor", Col(boxskin::EditActiveText)},
                  {"bgcolor", Col(boxskin::MemoBG)},
                  {"activebgcolor", Col(boxskin::MemoActiveBG)}});
}

void AddComboBox(TTestSkinBuilder& b, int pic) {
    b.PaintState(pic, 0, 0, 60, 20, tskin::Normal, tskin::Marker);
    // Stops one pixel short of the top, right and bottom, so the outermost line of the frame stays
    // visible round the button. It has to follow the frame's own paint.
    b.Fill(pic, 40, 1, 59, 19, tskin::Gripper);
    b.PaintState(pic, 60, 0, 120, 20, tskin::Active, tskin::Marker);
    b.PaintState(pic, 120, 0, 140, 20, tskin::Active, tskin::Marker);
    b.PaintState(pic, 140, 0, 160, 20, tskin::Down, tskin::Marker);
    b.PaintState(pic, 160, 0, 180, 20, tskin::Disabled, tskin::Marker);
    b.PaintState(pic, 0, 20, 40, 36, boxskin::ItemRest, tskin::Marker);
    b.PaintState(pic, 40, 20, 80, 36, boxskin::ItemHot, tskin::Marker);
    b.PaintState(pic, 80, 20, 120, 36, boxskin::ItemFocused, tskin::Marker);
    // The right end starts at 40, where the button starts, so the button is the end and stays 20
    // wide at any width. The item keys name rows of 40 x 16 in the picture, but "itemtextrect"
    // counts from the row itself and leaves 2 pixels free at each side. "listboxname" must match
    // the name AddItemList registers.
    b.AddControl("combobox", "combobox",
                 {{"pictureindex", std::to_string(pic)},
                  {"skinrect", Rc(0, 0, 60, 20)},
                  {"activeskinrect", Rc(60, 0, 120, 20)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(40, 3)},
                  {"clientrect", Rc(3, 2, 38, 18)},
                  {"buttonrect", Rc(40, 0, 60, 20)},
                  {"activebuttonrect", Rc(120, 0, 140, 20)},
                  {"downbuttonrect", Rc(140, 0, 160, 20)},
                  {"unenabledbuttonrect", Rc(160, 0, 180, 20)},
                  {"itemrect", Rc(0, 20, 40, 36)},
                  {"activeitemrect", Rc(40, 20, 80, 36)},
                  {"focusitemrect", Rc(80, 20, 120, 36)},
                  {"itemleftoffset", "2"},
                  {"itemrightoffset", "2"},
                  {"itemtextrect", Rc(2, 0, 38, 16)},
                  {"fontcolor", Col(boxskin::ItemText)},
                  {"activefontcolor", Col(boxskin::ItemHotText)},
                  {"focusfontcolor", Col(boxskin::ItemFocusText)},
                  {"listboxname", "itemlist"}});
}

void AddItemList(TTestSkinBuilder& b, int pic) {
    b.PaintState(pic, 0, 40, 40, 80, tskin::Normal, tskin::Marker);
    b.PaintState(pic, 40, 40, 100, 58, boxskin::ItemRest, tskin::Marker);
    b.PaintState(pic, 100, 40, 160, 58, boxskin::ItemSelected, tskin::Marker);
    b.PaintState(pic, 40, 60, 100, 78, boxskin::ItemFocused, tskin::Marker);
    // Here "activeitemrect" is the selected row and "focusitemrect" the selected row of a focused
    // list. The three parts are all 60 x 18, which is boxskin::ListItemHeight, and the text keeps
    // 4 pixels clear at each end.
    b.AddControl("itemlist", "listbox",
                 {{"pictureindex", std::to_string(pic)},
                  {"skinrect", Rc(0, 40, 40, 80)},
                  {"lefttoppoint", Pt(2, 2)},
                  {"righttoppoint", Pt(38, 2)},
                  {"leftbottompoint", Pt(2, 38)},
                  {"rightbottompoint", Pt(38, 38)},
                  {"clientrect", Rc(2, 2, 38, 38)},
                  {"itemrect", Rc(40, 40, 100, 58)},
                  {"activeitemrect", Rc(100, 40, 160, 58)},
                  {"focusitemrect", Rc(40, 60, 100, 78)},
                  {"itemleftoffset", "3"},
                  {"itemrightoffset", "3"},
                  {"itemtextrect", Rc(4, 0, 56, 18)},
                  {"fontcolor", Col(boxskin::ItemText)},
                  {"activefontcolor", Col(boxskin::ItemHotText)},
                  {"focusfontcolor", Col(boxskin::ItemFocusText)}});
}

}  // namespace

// Returns a fresh builder on each call, so a caller may add to its copy without touching another
// test's skin.
TTestSkinBuilder BoxTestSkin() {
    TTestSkinBuilder b = StandardTestSkin();
    const int pic = b.AddPicture(200, 120, 0x000000);
    AddUpDown(b, pic);
    AddEdits(b, pic);
    AddResizeButton(b, pic);
    AddMemo(b, pic);
    // The lists need a picture of their own, because the combo box starts at (0, 0) just as the
    // up-down does in the first. Its 80 rows are used to the last one by the item list, so further
    // parts need a taller picture.
    const int lists = b.AddPicture(200, 80, 0x000000);
    AddComboBox(b, lists);
    AddItemList(b, lists);
    return b;
}

}  // namespace corvane::test
