/*
 * Builds a small skin in memory from flat coloured rectangles and ini text, and loads it into a
 * TskSkinData. Pictures and elements are collected first; IniText then writes the sections,
 * SkinStream packs them with the pictures into stream bytes, and LoadInto passes those through a
 * compressed holder. StandardTestSkin fills such a builder with one element for each kind of
 * control under test. Each state has a plain fill colour, so a test can tell from a single pixel
 * which part of which picture was drawn. Elements refer to pictures by the index AddPicture
 * returned, so the order of those calls matters.
 */
#include "tests/support/Skin/TestSkinBuilder.h"

#include <algorithm>
#include <cstdio>

#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinStream.h"

namespace corvane::test {

std::string Pt(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// The right and bottom edges lie just outside the area, as in Fill, so the same four numbers serve
// for painting a rectangle and for naming it in a key.
std::string Rc(int left, int top, int right, int bottom) {
    return Pt(left, top) + "," + Pt(right, bottom);
}

// The mask drops everything above 24 bits, so the text is eight characters at most and fits the
// buffer. Small values are padded: 0xFF becomes "0x0000FF".
std::string Col(TTestColor color) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", color & 0xFFFFFFu);
    return text;
}

// The returned index is the picture's place in the stream and the value to write as
// "pictureindex". Pictures are only appended, so an index stays valid.
int TTestSkinBuilder::AddPicture(int width, int height, TTestColor background) {
    pictures_.emplace_back(width, height, 24);
    Fill(static_cast<int>(pictures_.size()) - 1, 0, 0, width, height, background);
    return static_cast<int>(pictures_.size()) - 1;
}

// Clips to the picture, so a rectangle that sticks out is cut and an inverted one paints nothing.
// The picture index itself is not checked and must come from AddPicture.
void TTestSkinBuilder::Fill(int picture, int left, int top, int right, int bottom, TTestColor fill) {
    TPixelImage& p = pictures_[std::size_t(picture)];
    for (int y = std::max(0, top); y < std::min(bottom, p.Height()); ++y)
        for (int x = std::max(0, left); x < std::min(right, p.Width()); ++x)
            p.SetPixel(x, y, fill);
}

// Paints the whole rectangle in the marker colour and then the inside in the fill, which leaves a
// border one pixel wide. A 30 x 20 state keeps a 28 x 18 inside; one that is two pixels or less
// across has no inside and stays all marker. Tests can thus tell an edge from a stretched middle.
void TTestSkinBuilder::PaintState(int picture, int left, int top, int right, int bottom, TTestColor fill,
                                  TTestColor marker) {
    Fill(picture, left, top, right, bottom, marker);
    Fill(picture, left + 1, top + 1, right - 1, bottom - 1, fill);
}

// A second control of the same name replaces the first and moves to the end of the list, so a test
// can start from the standard skin and swap one element.
void TTestSkinBuilder::AddControl(const std::string& name, const std::string& type, const TKeys& keys) {
    RemoveControl(name);
    elements_.push_back({name, type, keys});
}

// An unknown name changes nothing.
void TTestSkinBuilder::RemoveControl(const std::string& name) {
    std::erase_if(elements_, [&](const TElement& e) { return e.name == name; });
}

// An empty picture is allowed; its key is then written without a file name.
void TTestSkinBuilder::SetFramePictures(TPixelImage picture, TPixelImage inActive, TPixelImage mask) {
    framePicture_ = std::move(picture);
    inActivePicture_ = std::move(inActive);
    mask_ = std::move(mask);
}

void TTestSkinBuilder::SetFormInfo(const TKeys& keys) {
    formInfo_ = keys;
}

void TTestSkinBuilder::SetLayerFrame(const TKeys& keys) {
    layerFrame_ = keys;
}

// Objects replace each other by name just as controls do, but in a list of their own, so adding an
// object does not remove a control of the same name.
void TTestSkinBuilder::AddObject(const std::string& name, const std::string& type, const TKeys& keys) {
    std::erase_if(objects_, [&](const TElement& e) { return e.name == name; });
    objects_.push_back({name, type, keys});
}

// Unlike the other setters this one adds up: keys given for one section in several calls are
// written together in call order.
void TTestSkinBuilder::SetSection(const std::string& section, const TKeys& keys) {
    sections_.emplace_back(section, keys);
}

// Setting a colour again drops the old entry, so each key appears once in the colour section.
void TTestSkinBuilder::SetSkinColor(const std::string& key, TTestColor color) {
    std::erase_if(colors_, [&](const auto& kv) { return kv.first == key; });
    colors_.emplace_back(key, Col(color));
}

namespace {

// A list section ("count", then "i=name:type") and one section per entry.
std::string ListSection(const std::string& title, const auto& entries) {
    // The entries are numbered from 0 and separated from their type by a colon, so a first control
    // "panel" of type "panel" gives the line "0=panel:panel".
    std::string ini = "[" + title + "]\r\ncount=" + std::to_string(entries.size()) + "\r\n";
    for (std::size_t i = 0; i < entries.size(); ++i)
        ini += std::to_string(i) + "=" + entries[i].name + ":" + entries[i].type + "\r\n";
    return ini;
}

// Keeps the order of the keys and does not look for duplicates; a key given twice is written
// twice.
std::string KeyLines(const TTestSkinBuilder::TKeys& keys) {
    std::string ini;
    for (const auto& [key, value] : keys)
        ini += key + "=" + value + "\r\n";
    return ini;
}

// Ties the name in the ini text to whether there is a picture, so the two cannot disagree.
std::string PictureName(const TPixelImage& picture, const char* name) {
    return picture.Empty() ? std::string() : std::string(name);
}

}  // namespace

// Puts the text together in a fixed order: version, pictures, form and windows, colours, the two
// lists, and last one section per listed entry. It reads the builder's current contents each time,
// so changes made before the call are included whatever order they were made in.
std::string TTestSkinBuilder::IniText() const {
    std::string ini =
        "[VERSION]\r\nskinname=test\r\n[PICTURES]\r\npicture=" + PictureName(framePicture_, "frame.bmp") +
        "\r\ninactivepicture=" + PictureName(inActivePicture_, "inactive.bmp") +
        "\r\nmask=" + PictureName(mask_, "mask.bmp") + "\r\n";
    ini += "activepicturescount=" + std::to_string(pictures_.size()) + "\r\n";
    // The file names are made up and only fill the list; the pixels travel in the stream, in this
    // same order. Picture 2 gives "2=picture2.bmp".
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        ini += std::to_string(i) + "=picture" + std::to_string(i) + ".bmp\r\n";
    // Writes the heading even when no keys were set for the name, so both window sections are
    // present in every skin.
    auto section = [this](const std::string& name) {
        std::string text = "[" + name + "]\r\n";
        for (const auto& [sectionName, keys] : sections_)
            if (sectionName == name)
                text += KeyLines(keys);
        return text;
    };
    // A layer frame that was not set gets the index -1, which AddPicture never returns, so it
    // refers to no picture.
    ini += "[FORMINFO]\r\n" + KeyLines(formInfo_) + section("POPUPWINDOW") + section("HINTWINDOW") +
           "[LAYERFRAME]\r\n" +
           (layerFrame_.empty() ? std::string("pictureindex=-1\r\n") : KeyLines(layerFrame_)) +
           "[SKINCOLORS]\r\n";
    ini += KeyLines(colors_);
    ini += ListSection("SKINOBJECTS", objects_);
    ini += ListSection("SKINCONTROLS", elements_);
    // These section names must match the names in the lists above; both come from the same
    // entries.
    for (const TElement& e : objects_)
        ini += "[" + e.name + "]\r\n" + KeyLines(e.keys);
    for (const TElement& e : elements_)
        ini += "[" + e.name + "]\r\n" + KeyLines(e.keys);
    return ini;
}

// Works on copies of the pictures and leaves the builder unchanged, so one builder can produce
// several streams with changes in between.
std::vector<std::uint8_t> TTestSkinBuilder::SkinStream() const {
    TskSkinStream stream;
    stream.Picture = framePicture_;
    stream.InActivePicture = inActivePicture_;
    stream.Mask = mask_;
    stream.ActivePictures = pictures_;
    stream.IniText = IniText();
    return WriteSkinStream(stream);
}

// Takes the way through stream bytes and holder instead of setting fields directly, so the tests
// also run the writing and loading code.
void TTestSkinBuilder::LoadInto(TskSkinData& data) const {
    TskCompressedStoredSkin holder;
    holder.SetSkinStream(SkinStream());
    data.LoadCompressedStoredSkin(holder);
}

namespace {

// Five 30 x 20 states side by side from (0, top): normal, active, down,
// disabled, focused; the keys of a nine-part button element on them.
TTestSkinBuilder::TKeys ButtonStates(TTestSkinBuilder& b, int picture, int top) {
    const TTestColor fills[] = {tskin::Normal, tskin::Active, tskin::Down, tskin::Disabled, tskin::Focused};
    // State 2, for instance, covers 60 to 90 and gets the Down colour, which is the rectangle
    // named by "downskinrect" below.
    for (int i = 0; i < 5; ++i)
        b.PaintState(picture, i * 30, top, i * 30 + 30, top + 20, fills[i], tskin::Marker);
    // The state rectangles are positions in the picture and move with top. The corner points and
    // the client rectangle count from the corner of the state, so they are the same for both
    // button rows. The corners are 3 pixels wide and high, which leaves a middle of 24 x 14.
    return {{"pictureindex", std::to_string(picture)},
            {"skinrect", Rc(0, top, 30, top + 20)},
            {"activeskinrect", Rc(30, top, 60, top + 20)},
            {"downskinrect", Rc(60, top, 90, top + 20)},
            {"disabledskinrect", Rc(90, top, 120, top + 20)},
            {"focusedskinrect", Rc(120, top, 150, top + 20)},
            {"lefttoppoint", Pt(3, 3)},
            {"righttoppoint", Pt(27, 3)},
            {"leftbottompoint", Pt(3, 17)},
            {"rightbottompoint", Pt(27, 17)},
            {"clientrect", Rc(3, 3, 27, 17)},
            {"fontcolor", Col(0x000000)},
            {"activefontcolor", Col(0x0000FF)},
            {"downfontcolor", Col(0xFFFFFF)},
            {"disabledfontcolor", Col(0x000000)}};
}

}  // namespace

// The sizes and offsets here are what tests can compute their expected pixels from, so changing a
// rectangle means changing its painting, its keys and those expectations together. New pictures
// belong at the end, as the comments and indexes count in order of creation.
TTestSkinBuilder StandardTestSkin() {
    TTestSkinBuilder b;
    b.SetSkinColor("cbtnface", tskin::BtnFace);
    b.SetSkinColor("cbtnshadow", tskin::BtnShadow);
    b.SetSkinColor("cbtnhighlight", tskin::BtnHighlight);
    b.SetSkinColor("cbtntext", tskin::BtnText);

    // Picture 0: the buttons (row 0) and tool buttons (row 20).
    const int buttons = b.AddPicture(160, 40, 0x000000);
    b.AddControl("button", "button", ButtonStates(b, buttons, 0));
    // Same looks as the button, but cut from a row of its own 20 pixels lower, so the two elements
    // do not share pixels.
    b.AddControl("toolbutton", "button", ButtonStates(b, buttons, 20));

    // Picture 1: the panel (0..40), the status bar (40..80, gripper 80..88)
    // and the caption's check pictures. The panel's top band (22 high) holds
    // its caption, which grows with the panel's width; the other edges are 5.
    const int panels = b.AddPicture(120, 40, 0x000000);
    b.PaintState(panels, 0, 0, 40, 40, tskin::Normal, tskin::Marker);
    b.PaintState(panels, 40, 0, 80, 20, tskin::Normal, tskin::Marker);
    // Fill and marker are the same colour here, which gives a solid square without a border.
    b.PaintState(panels, 80, 0, 88, 8, tskin::Gripper, tskin::Gripper);
    b.PaintState(panels, 90, 0, 100, 10, tskin::Check, tskin::Marker);
    b.PaintState(panels, 100, 0, 110, 10, tskin::UnCheck, tskin::Marker);
    // Two kinds of coordinates meet in these keys. The check rectangles are places in the picture,
    // while the points, the client and the caption rectangle count from the corner of the skin
    // rectangle. The caption (2 to 20) lies within the top band of 22, and the client rectangle is
    // exactly the middle between the corners.
    b.AddControl("panel", "panel",
                 {{"pictureindex", std::to_string(panels)},
                  {"skinrect", Rc(0, 0, 40, 40)},
                  {"lefttoppoint", Pt(5, 22)},
                  {"righttoppoint", Pt(35, 22)},
                  {"leftbottompoint", Pt(5, 35)},
                  {"rightbottompoint", Pt(35, 35)},
                  {"clientrect", Rc(5, 22, 35, 35)},
                  {"captionrect", Rc(3, 2, 37, 20)},
                  {"checkimagerect", Rc(90, 0, 100, 10)},
                  {"uncheckimagerect", Rc(100, 0, 110, 10)},
                  {"fontcolor", Col(0x000000)}});
    // Its skin rectangle starts at 40, yet its points start again at 3, being counted from there.
    // The gripper is a separate piece of the picture, outside the skin rectangle.
    b.AddControl("statusbar", "panel",
                 {{"pictureindex", std::to_string(panels)},
                  {"skinrect", Rc(40, 0, 80, 20)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(37, 3)},
                  {"leftbottompoint", Pt(3, 17)},
                  {"rightbottompoint", Pt(37, 17)},
                  {"clientrect", Rc(3, 3, 37, 17)},
                  {"gripperrect", Rc(80, 0, 88, 8)}});

    // Picture 2: the framed check and radio boxes: normal 0..60, active
    // 60..120; check pictures at 120 and 130.
    const int boxes = b.AddPicture(150, 20, 0x000000);
    b.PaintState(boxes, 0, 0, 60, 20, tskin::Normal, tskin::Marker);
    b.PaintState(boxes, 60, 0, 120, 20, tskin::Active, tskin::Marker);
    b.PaintState(boxes, 120, 0, 130, 10, tskin::Check, tskin::Marker);
    b.PaintState(boxes, 130, 0, 140, 10, tskin::UnCheck, tskin::Marker);
    // Only the two top points are given, so the box is divided across its width alone: ends of 3
    // and a middle of 54. The check picture is 10 x 10 while its area is 20 x 20, so the area
    // leaves room around it.
    const TTestSkinBuilder::TKeys boxKeys = {{"pictureindex", std::to_string(boxes)},
                                             {"skinrect", Rc(0, 0, 60, 20)},
                                             {"activeskinrect", Rc(60, 0, 120, 20)},
                                             {"lefttoppoint", Pt(3, 0)},
                                             {"righttoppoint", Pt(57, 0)},
                                             {"clientrect", Rc(3, 0, 57, 20)},
                                             {"checkimagearea", Rc(0, 0, 20, 20)},
                                             {"textarea", Rc(20, 0, 58, 20)},
                                             {"checkimagerect", Rc(120, 0, 130, 10)},
                                             {"uncheckimagerect", Rc(130, 0, 140, 10)},
                                             {"fontcolor", Col(0x000000)},
                                             {"framefontcolor", Col(0x000000)},
                                             {"unenabledfontcolor", Col(0x808080)}};
    // Both boxes use the same keys and pictures, so a test sees the same pixels for either.
    b.AddControl("checkbox", "checkradio", boxKeys);
    b.AddControl("radiobox", "checkradio", boxKeys);

    // The label and the bevel have no picture at all, just colours and a font height.
    b.AddControl("stdlabel", "stdlabel", {{"fontcolor", Col(tskin::LabelText)}, {"fontheight", "16"}});
    b.AddControl("bevel", "bevel",
                 {{"lightcolor", Col(tskin::BevelLight)}, {"darkcolor", Col(tskin::BevelDark)}});

    // Picture 3: splitters (a 30 x 3 strip and a 3 x 30 one, gripper 6 x 3)
    // and the element kinds.
    const int misc = b.AddPicture(200, 60, 0x000000);
    // With a border on both sides, a strip 3 pixels thick keeps a single line of the fill colour
    // along its middle.
    b.PaintState(misc, 0, 0, 30, 3, tskin::Normal, tskin::Marker);
    b.PaintState(misc, 30, 0, 33, 30, tskin::Normal, tskin::Marker);
    b.Fill(misc, 40, 0, 46, 3, tskin::Gripper);
    // The ends are 2 pixels long, leaving 26 of the 30 to fill the length of a wider splitter.
    b.AddControl("hsplitter", "splitter",
                 {{"pictureindex", std::to_string(misc)},
                  {"skinrect", Rc(0, 0, 30, 3)},
                  {"lefttoppoint", Pt(2, 0)},
                  {"righttoppoint", Pt(28, 0)},
                  {"gripperrect", Rc(40, 0, 46, 3)}});
    b.AddControl("vsplitter", "splitter",
                 {{"pictureindex", std::to_string(misc)},
                  {"skinrect", Rc(30, 0, 33, 30)},
                  {"lefttoppoint", Pt(0, 2)},
                  {"leftbottompoint", Pt(0, 28)},
                  {"gripperrect", Rc(40, 0, 43, 6)}});
    b.PaintState(misc, 50, 0, 70, 10, tskin::Normal, tskin::Marker);
    // Has no corner points and no client rectangle: the element with nothing but a picture area.
    b.AddControl("plain", "panel", {{"pictureindex", std::to_string(misc)}, {"skinrect", Rc(50, 0, 70, 10)}});
    b.PaintState(misc, 70, 0, 100, 20, tskin::Normal, tskin::Marker);
    // All four corner points are given, for an element divided both ways, with 3-pixel edges on
    // every side.
    b.AddControl("nine", "panel",
                 {{"pictureindex", std::to_string(misc)},
                  {"skinrect", Rc(70, 0, 100, 20)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(27, 3)},
                  {"leftbottompoint", Pt(3, 17)},
                  {"rightbottompoint", Pt(27, 17)},
                  {"clientrect", Rc(3, 3, 27, 17)}});
    b.PaintState(misc, 100, 0, 130, 12, tskin::Normal, tskin::Marker);
    // Only the top points are given, at 4 and 26 of 30, so it is divided across its width and not
    // its height.
    b.AddControl("hthree", "panel",
                 {{"pictureindex", std::to_string(misc)},
                  {"skinrect", Rc(100, 0, 130, 12)},
                  {"lefttoppoint", Pt(4, 0)},
                  {"righttoppoint", Pt(26, 0)},
                  {"clientrect", Rc(4, 0, 26, 12)}});
    b.PaintState(misc, 130, 0, 142, 30, tskin::Normal, tskin::Marker);
    // The upright counterpart: left points alone, at 4 and 26 of 30, divide the height and not the
    // width.
    b.AddControl("vthree", "panel",
                 {{"pictureindex", std::to_string(misc)},
                  {"skinrect", Rc(130, 0, 142, 30)},
                  {"lefttoppoint", Pt(0, 4)},
                  {"leftbottompoint", Pt(0, 26)},
                  {"clientrect", Rc(0, 4, 12, 26)}});
    // Names a picture but an area of no size, for the case of an element that has nothing to draw.
    b.AddControl("empty", "panel", {{"pictureindex", std::to_string(misc)}, {"skinrect", Rc(0, 0, 0, 0)}});
    // Picture 4: the scroll bars. Horizontal element 60 x 15 (decrease
    // button 0..15, increase button 45..60), vertical 15 x 60 below it, the
    // corner variant in the Focused colour; hot and pressed buttons, thumbs
    // (12 long, 11 across) and a grip glyph to the right. The pressed
    // decrease button is left out: the hot one stands for it.
    const int bars = b.AddPicture(200, 100, 0x000000);
    // The three bars are painted as whole pieces including their end buttons; the keys below
    // divide them. The third one differs in colour alone, so a test can tell which element was
    // picked.
    b.PaintState(bars, 0, 0, 60, 15, tskin::Normal, tskin::Marker);
    b.PaintState(bars, 0, 20, 15, 80, tskin::Normal, tskin::Marker);
    b.PaintState(bars, 0, 85, 60, 100, tskin::Focused, tskin::Marker);
    b.PaintState(bars, 60, 0, 75, 15, tskin::Active, tskin::Marker);
    b.PaintState(bars, 75, 0, 90, 15, tskin::Down, tskin::Marker);
    b.PaintState(bars, 90, 0, 105, 15, tskin::Active, tskin::Marker);
    // The lying thumb is 12 x 11 and the standing one below it 11 x 12, each in the order normal,
    // hot, pressed.
    b.PaintState(bars, 110, 0, 122, 11, tskin::Thumb, tskin::Marker);
    b.PaintState(bars, 122, 0, 134, 11, tskin::Active, tskin::Marker);
    b.PaintState(bars, 134, 0, 146, 11, tskin::Down, tskin::Marker);
    b.PaintState(bars, 110, 20, 121, 32, tskin::Thumb, tskin::Marker);
    b.PaintState(bars, 121, 20, 132, 32, tskin::Active, tskin::Marker);
    b.PaintState(bars, 132, 20, 143, 32, tskin::Down, tskin::Marker);
    b.Fill(bars, 150, 0, 154, 5, tskin::Gripper);
    // The keys that the three bars have in common, all of them places in the picture. "up" names
    // the increase button at the far end and "down" the decrease button at the start, so
    // "downupbuttonrect" is the pressed increase button.
    const TTestSkinBuilder::TKeys states = {{"pictureindex", std::to_string(bars)},
                                            {"activeupbuttonrect", Rc(60, 0, 75, 15)},
                                            {"downupbuttonrect", Rc(75, 0, 90, 15)},
                                            {"activedownbuttonrect", Rc(90, 0, 105, 15)},
                                            {"glyphrect", Rc(150, 0, 154, 5)},
                                            {"thumboffset1", "3"},
                                            {"thumboffset2", "3"}};
    // Adds the lying bar's own keys to a copy of the common ones. The button and track rectangles
    // count from the bar's corner, so the same numbers fit both bars and only the skin rectangle
    // differs.
    const auto hbar = [&](const std::string& skinRect) {
        TTestSkinBuilder::TKeys keys = states;
        keys.insert(keys.end(), {{"skinrect", skinRect},
                                 {"lefttoppoint", Pt(15, 0)},
                                 {"righttoppoint", Pt(44, 0)},
                                 {"clientrect", Rc(15, 0, 45, 15)},
                                 {"trackarea", Rc(15, 0, 45, 15)},
                                 {"downbuttonrect", Rc(0, 0, 15, 15)},
                                 {"upbuttonrect", Rc(45, 0, 60, 15)},
                                 {"thumbrect", Rc(110, 0, 122, 11)},
                                 {"activethumbrect", Rc(122, 0, 134, 11)},
                                 {"downthumbrect", Rc(134, 0, 146, 11)}});
        return keys;
    };
    b.AddControl("hscrollbar", "scrollbar", hbar(Rc(0, 0, 60, 15)));
    b.AddControl("bothhscrollbar", "scrollbar", hbar(Rc(0, 85, 60, 100)));
    TTestSkinBuilder::TKeys vbar = states;
    // The positions along the bar move from x to y. The increase button at 45 to 60 counts from
    // the bar's top, which is at 20, so its pixels are at 65 to 80 in the picture.
    vbar.insert(vbar.end(), {{"skinrect", Rc(0, 20, 15, 80)},
                             {"lefttoppoint", Pt(0, 15)},
                             {"leftbottompoint", Pt(0, 44)},
                             {"clientrect", Rc(0, 15, 15, 45)},
                             {"trackarea", Rc(0, 15, 15, 45)},
                             {"downbuttonrect", Rc(0, 0, 15, 15)},
                             {"upbuttonrect", Rc(0, 45, 15, 60)},
                             {"thumbrect", Rc(110, 20, 121, 32)},
                             {"activethumbrect", Rc(121, 20, 132, 32)},
                             {"downthumbrect", Rc(132, 20, 143, 32)}});
    b.AddControl("vscrollbar", "scrollbar", vbar);
    // Picture 5: the track bars. Horizontal groove 60 x 16 (ends 4) and its
    // filled look, thumb 8 x 14; vertical groove 16 x 60, thumb 14 x 8.
    const int tracks = b.AddPicture(200, 90, 0x000000);
    b.PaintState(tracks, 0, 0, 60, 16, tskin::Normal, tskin::Marker);
    b.PaintState(tracks, 60, 0, 120, 16, tskin::Check, tskin::Marker);
    b.PaintState(tracks, 120, 0, 128, 14, tskin::Thumb, tskin::Marker);
    b.PaintState(tracks, 128, 0, 136, 14, tskin::Active, tskin::Marker);
    b.PaintState(tracks, 0, 20, 16, 80, tskin::Normal, tskin::Marker);
    b.PaintState(tracks, 20, 20, 36, 80, tskin::Check, tskin::Marker);
    b.PaintState(tracks, 40, 20, 54, 28, tskin::Thumb, tskin::Marker);
    b.PaintState(tracks, 40, 30, 54, 38, tskin::Active, tskin::Marker);
    // The filled look has the same size as the empty groove, so the points and the track area fit
    // both. The track runs from 4 to 56, which leaves 52 pixels between the ends.
    b.AddControl("htrackbar", "trackbar",
                 {{"pictureindex", std::to_string(tracks)},
                  {"skinrect", Rc(0, 0, 60, 16)},
                  {"activeskinrect", Rc(60, 0, 120, 16)},
                  {"lefttoppoint", Pt(4, 0)},
                  {"righttoppoint", Pt(56, 0)},
                  {"clientrect", Rc(4, 0, 56, 16)},
                  {"trackarea", Rc(4, 0, 56, 16)},
                  {"buttonrect", Rc(120, 0, 128, 14)},
                  {"activebuttonrect", Rc(128, 0, 136, 14)}});
    // The plain name stands for the upright bar, marked by "vertical"; its thumbs lie below each
    // other at 20 and 30 in the picture.
    b.AddControl("trackbar", "trackbar",
                 {{"pictureindex", std::to_string(tracks)},
                  {"skinrect", Rc(0, 20, 16, 80)},
                  {"activeskinrect", Rc(20, 20, 36, 80)},
                  {"lefttoppoint", Pt(0, 4)},
                  {"leftbottompoint", Pt(0, 56)},
                  {"clientrect", Rc(0, 4, 16, 56)},
                  {"trackarea", Rc(0, 4, 16, 56)},
                  {"buttonrect", Rc(40, 20, 54, 28)},
                  {"activebuttonrect", Rc(40, 30, 54, 38)},
                  {"vertical", "1"}});
    // Picture 6: the gauges. Horizontal bar 60 x 14 (ends 3), progress area
    // 3,2..57,12; vertical 14 x 60. Progress pictures: Check with 2-pixel
    // Gripper caps.
    const int gauges = b.AddPicture(200, 80, 0x000000);
    b.PaintState(gauges, 0, 0, 60, 14, tskin::Normal, tskin::Marker);
    b.PaintState(gauges, 0, 20, 14, 80, tskin::Normal, tskin::Marker);
    // The order matters: the Gripper colour goes over the full 20 x 10, then Check covers 72 to
    // 88, so that 2 pixels of Gripper stay at either end. They match the begin and end offsets of
    // 2 in the keys.
    b.Fill(gauges, 70, 0, 90, 10, tskin::Gripper);
    b.Fill(gauges, 72, 0, 88, 10, tskin::Check);
    b.Fill(gauges, 100, 0, 110, 20, tskin::Gripper);
    b.Fill(gauges, 100, 2, 110, 18, tskin::Check);
    // The progress area is 10 high, from 2 to 12, just like the progress picture, so only the
    // length has to change.
    b.AddControl("gauge", "gauge",
                 {{"pictureindex", std::to_string(gauges)},
                  {"skinrect", Rc(0, 0, 60, 14)},
                  {"lefttoppoint", Pt(3, 0)},
                  {"righttoppoint", Pt(57, 0)},
                  {"clientrect", Rc(3, 0, 57, 14)},
                  {"progressarea", Rc(3, 2, 57, 12)},
                  {"progressrect", Rc(70, 0, 90, 10)},
                  {"beginoffset", "2"},
                  {"endoffset", "2"},
                  {"fontcolor", Col(tskin::LabelText)}});
    // Here the area is 10 wide, matching the upright progress picture, and the caps are at its top
    // and bottom.
    b.AddControl("vgauge", "gauge",
                 {{"pictureindex", std::to_string(gauges)},
                  {"skinrect", Rc(0, 20, 14, 80)},
                  {"lefttoppoint", Pt(0, 3)},
                  {"leftbottompoint", Pt(0, 57)},
                  {"clientrect", Rc(0, 3, 14, 57)},
                  {"progressarea", Rc(2, 3, 12, 57)},
                  {"progressrect", Rc(100, 0, 110, 20)},
                  {"beginoffset", "2"},
                  {"endoffset", "2"},
                  {"vertical", "1"},
                  {"fontcolor", Col(tskin::LabelText)}});
    // The list view: its colours, a column header from the button pictures,
    // and picture 7 with its item selections (hot 0..30, focused 30..60).
    b.AddControl(
        "listview", "listview",
        {{"fontcolor", Col(tskin::ListText)}, {"bgcolor", Col(tskin::ListBack)}, {"fontheight", "14"}});
    // Paints row 0 a second time with the very same pixels, so the "button" element made from it
    // is unaffected.
    b.AddControl("resizetoolbutton", "button", ButtonStates(b, buttons, 0));
    const int items = b.AddPicture(100, 20, 0x000000);
    b.PaintState(items, 0, 0, 30, 16, tskin::Active, tskin::Marker);
    b.PaintState(items, 30, 0, 60, 16, tskin::Focused, tskin::Marker);
    // The skin rectangle and the active item share one area. The text rectangle counts from an
    // item's corner and serves both selections, leaving 2 pixels on each side.
    b.AddControl("lvitem", "listbox",
                 {{"pictureindex", std::to_string(items)},
                  {"skinrect", Rc(0, 0, 30, 16)},
                  {"activeitemrect", Rc(0, 0, 30, 16)},
                  {"focusitemrect", Rc(30, 0, 60, 16)},
                  {"itemtextrect", Rc(2, 2, 28, 14)},
                  {"activefontcolor", Col(0x000000)},
                  {"focusfontcolor", Col(0xFFFFFF)}});
    // Picture 8: the roll-up panel: nine-part 40 x 40 with a caption band
    // (corners 3 and 16), its rolled strips in the Focused colour and the
    // caption buttons (10 x 10: close Check, roll UnCheck, restore Disabled,
    // hot Active, pressed Down; the roll button has no pressed picture).
    const int rolls = b.AddPicture(200, 50, 0x000000);
    // The strips match the panel in the measure they keep: the first is 40 wide and as high as the
    // caption band, the second 16 wide and 40 high.
    b.PaintState(rolls, 0, 0, 40, 40, tskin::Normal, tskin::Marker);
    b.PaintState(rolls, 40, 0, 80, 16, tskin::Focused, tskin::Marker);
    b.PaintState(rolls, 80, 0, 96, 40, tskin::Focused, tskin::Marker);
    const TTestColor buttonFills[] = {tskin::Check,  tskin::Active,   tskin::Down,    tskin::UnCheck,
                                      tskin::Active, tskin::Disabled, tskin::UnCheck, tskin::Disabled};
    // Each button is a solid square, since fill and marker are the same. Entry 3 lands at 130 to
    // 140 in the UnCheck colour, the place of "vrollbuttonrect", so the order of the table must
    // follow the keys below.
    for (int i = 0; i < 8; ++i)
        b.PaintState(rolls, 100 + i * 10, 0, 110 + i * 10, 10, buttonFills[i], buttonFills[i]);
    // The strip and button rectangles are places in the picture; the caption rectangles count from
    // the corner of the panel or strip they belong to.
    b.AddControl("expanel", "expanel",
                 {{"pictureindex", std::to_string(rolls)},
                  {"skinrect", Rc(0, 0, 40, 40)},
                  {"lefttoppoint", Pt(3, 16)},
                  {"righttoppoint", Pt(37, 16)},
                  {"leftbottompoint", Pt(3, 37)},
                  {"rightbottompoint", Pt(37, 37)},
                  {"clientrect", Rc(3, 16, 37, 37)},
                  {"captionrect", Rc(3, 3, 37, 13)},
                  {"rollvskinrect", Rc(40, 0, 80, 16)},
                  {"rollleftoffset", "3"},
                  {"rollrightoffset", "3"},
                  {"rollvcaptionrect", Rc(3, 3, 37, 13)},
                  {"rollhskinrect", Rc(80, 0, 96, 40)},
                  {"rolltopoffset", "3"},
                  {"rollbottomoffset", "3"},
                  {"rollhcaptionrect", Rc(3, 3, 13, 37)},
                  {"closebuttonrect", Rc(100, 0, 110, 10)},
                  {"closebuttonactiverect", Rc(110, 0, 120, 10)},
                  {"closebuttondownrect", Rc(120, 0, 130, 10)},
                  {"vrollbuttonrect", Rc(130, 0, 140, 10)},
                  {"vrollbuttonactiverect", Rc(140, 0, 150, 10)},
                  {"vrestorebuttonrect", Rc(150, 0, 160, 10)},
                  {"hrollbuttonrect", Rc(160, 0, 170, 10)},
                  {"hrestorebuttonrect", Rc(170, 0, 180, 10)},
                  {"fontcolor", Col(0x000000)}});
    // Picture 9: the slider: rulers (20 x 6, 6 x 20, ends 2) and thumbs with
    // two states side by side (normal Thumb, pressed Down), on the marker
    // colour their transparent drawing leaves out.
    const int sliders = b.AddPicture(100, 30, tskin::Marker);
    // The ruler's rectangle is 6 high but only rows 1 to 4 are filled, so a marker line stays
    // above and below it.
    b.Fill(sliders, 0, 1, 20, 5, tskin::Normal);
    // One thumb rectangle holds both states: 22 wide means 11 for each, so the Down colour starts
    // at 31. The fill stops at 13 of 14 rows, which leaves a marker row at the bottom. The upright
    // thumb is made alike, 28 wide with 14 for each state.
    b.Fill(sliders, 20, 0, 31, 13, tskin::Thumb);
    b.Fill(sliders, 31, 0, 42, 13, tskin::Down);
    b.Fill(sliders, 51, 0, 55, 20, tskin::Normal);
    b.Fill(sliders, 60, 0, 74, 10, tskin::Thumb);
    b.Fill(sliders, 74, 0, 88, 10, tskin::Down);
    // There is no skin rectangle here, as rulers and thumbs are named separately for each
    // direction.
    b.AddControl("slider", "slider",
                 {{"pictureindex", std::to_string(sliders)},
                  {"hrulerrect", Rc(0, 0, 20, 6)},
                  {"hthumbrect", Rc(20, 0, 42, 14)},
                  {"vrulerrect", Rc(50, 0, 56, 20)},
                  {"vthumbrect", Rc(60, 0, 88, 11)},
                  {"edgesize", "2"},
                  {"bgcolor", Col(tskin::ListBack)},
                  {"pointscolor", Col(tskin::BevelDark)}});
    // Handed out by value, so each caller has a builder of its own to change before loading it.
    return b;
}

}  // namespace corvane::test
