#include "tests/support/Skin/TestSkinBuilder.h"

#include <algorithm>
#include <cstdio>

#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinStream.h"

namespace corvane::test {

std::string Pt(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::string Rc(int left, int top, int right, int bottom) {
    return Pt(left, top) + "," + Pt(right, bottom);
}

std::string Col(TTestColor color) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", color & 0xFFFFFFu);
    return text;
}

int TTestSkinBuilder::AddPicture(int width, int height, TTestColor background) {
    pictures_.emplace_back(width, height, 24);
    Fill(static_cast<int>(pictures_.size()) - 1, 0, 0, width, height, background);
    return static_cast<int>(pictures_.size()) - 1;
}

void TTestSkinBuilder::Fill(int picture, int left, int top, int right, int bottom, TTestColor fill) {
    TPixelImage& p = pictures_[std::size_t(picture)];
    for (int y = std::max(0, top); y < std::min(bottom, p.Height()); ++y)
        for (int x = std::max(0, left); x < std::min(right, p.Width()); ++x)
            p.SetPixel(x, y, fill);
}

void TTestSkinBuilder::PaintState(int picture, int left, int top, int right, int bottom, TTestColor fill,
                                  TTestColor marker) {
    Fill(picture, left, top, right, bottom, marker);
    Fill(picture, left + 1, top + 1, right - 1, bottom - 1, fill);
}

void TTestSkinBuilder::AddControl(const std::string& name, const std::string& type, const TKeys& keys) {
    RemoveControl(name);
    elements_.push_back({name, type, keys});
}

void TTestSkinBuilder::RemoveControl(const std::string& name) {
    std::erase_if(elements_, [&](const TElement& e) { return e.name == name; });
}

void TTestSkinBuilder::SetSkinColor(const std::string& key, TTestColor color) {
    std::erase_if(colors_, [&](const auto& kv) { return kv.first == key; });
    colors_.emplace_back(key, Col(color));
}

void TTestSkinBuilder::AddObject(const std::string& name, const std::string& type, const TKeys& keys) {
    objects_.push_back({name, type, keys});
}

void TTestSkinBuilder::SetSection(const std::string& section, const TKeys& keys) {
    sections_.emplace_back(section, keys);
}

std::string TTestSkinBuilder::IniText() const {
    std::string ini = "[VERSION]\r\nskinname=test\r\n[PICTURES]\r\npicture=\r\ninactivepicture=\r\nmask=\r\n";
    ini += "activepicturescount=" + std::to_string(pictures_.size()) + "\r\n";
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        ini += std::to_string(i) + "=picture" + std::to_string(i) + ".bmp\r\n";
    auto section = [this](const std::string& name) {
        std::string text = "[" + name + "]\r\n";
        for (const auto& [sectionName, keys] : sections_)
            if (sectionName == name)
                for (const auto& [key, value] : keys)
                    text += key + "=" + value + "\r\n";
        return text;
    };
    ini += "[FORMINFO]\r\n" + section("POPUPWINDOW") + section("HINTWINDOW") +
           "[LAYERFRAME]\r\npictureindex=-1\r\n[SKINCOLORS]\r\n";
    for (const auto& [key, value] : colors_)
        ini += key + "=" + value + "\r\n";
    ini += "[SKINOBJECTS]\r\ncount=" + std::to_string(objects_.size()) + "\r\n";
    for (std::size_t i = 0; i < objects_.size(); ++i)
        ini += std::to_string(i) + "=" + objects_[i].name + ":" + objects_[i].type + "\r\n";
    ini += "[SKINCONTROLS]\r\ncount=" + std::to_string(elements_.size()) + "\r\n";
    for (std::size_t i = 0; i < elements_.size(); ++i)
        ini += std::to_string(i) + "=" + elements_[i].name + ":" + elements_[i].type + "\r\n";
    for (const TElement& e : objects_) {
        ini += "[" + e.name + "]\r\n";
        for (const auto& [key, value] : e.keys)
            ini += key + "=" + value + "\r\n";
    }
    for (const TElement& e : elements_) {
        ini += "[" + e.name + "]\r\n";
        for (const auto& [key, value] : e.keys)
            ini += key + "=" + value + "\r\n";
    }
    return ini;
}

std::vector<std::uint8_t> TTestSkinBuilder::SkinStream() const {
    TskSkinStream stream;
    stream.ActivePictures = pictures_;
    stream.IniText = IniText();
    return WriteSkinStream(stream);
}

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
    for (int i = 0; i < 5; ++i)
        b.PaintState(picture, i * 30, top, i * 30 + 30, top + 20, fills[i], tskin::Marker);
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

TTestSkinBuilder StandardTestSkin() {
    TTestSkinBuilder b;
    b.SetSkinColor("cbtnface", tskin::BtnFace);
    b.SetSkinColor("cbtnshadow", tskin::BtnShadow);
    b.SetSkinColor("cbtnhighlight", tskin::BtnHighlight);
    b.SetSkinColor("cbtntext", tskin::BtnText);

    // Picture 0: the buttons (row 0) and tool buttons (row 20).
    const int buttons = b.AddPicture(160, 40, 0x000000);
    b.AddControl("button", "button", ButtonStates(b, buttons, 0));
    b.AddControl("toolbutton", "button", ButtonStates(b, buttons, 20));

    // Picture 1: the panel (0..40), the status bar (40..80, gripper 80..88)
    // and the caption's check pictures.
    const int panels = b.AddPicture(120, 40, 0x000000);
    b.PaintState(panels, 0, 0, 40, 40, tskin::Normal, tskin::Marker);
    b.PaintState(panels, 40, 0, 80, 20, tskin::Normal, tskin::Marker);
    b.PaintState(panels, 80, 0, 88, 8, tskin::Gripper, tskin::Gripper);
    b.PaintState(panels, 90, 0, 100, 10, tskin::Check, tskin::Marker);
    b.PaintState(panels, 100, 0, 110, 10, tskin::UnCheck, tskin::Marker);
    b.AddControl("panel", "panel",
                 {{"pictureindex", std::to_string(panels)},
                  {"skinrect", Rc(0, 0, 40, 40)},
                  {"lefttoppoint", Pt(5, 5)},
                  {"righttoppoint", Pt(35, 5)},
                  {"leftbottompoint", Pt(5, 35)},
                  {"rightbottompoint", Pt(35, 35)},
                  {"clientrect", Rc(5, 5, 35, 35)},
                  {"captionrect", Rc(5, 0, 35, 5)},
                  {"checkimagerect", Rc(90, 0, 100, 10)},
                  {"uncheckimagerect", Rc(100, 0, 110, 10)},
                  {"fontcolor", Col(0x000000)}});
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
    b.AddControl("checkbox", "checkradio", boxKeys);
    b.AddControl("radiobox", "checkradio", boxKeys);

    b.AddControl("stdlabel", "stdlabel", {{"fontcolor", Col(tskin::LabelText)}, {"fontheight", "16"}});
    b.AddControl("bevel", "bevel",
                 {{"lightcolor", Col(tskin::BevelLight)}, {"darkcolor", Col(tskin::BevelDark)}});

    // Picture 3: splitters (a 30 x 3 strip and a 3 x 30 one, gripper 6 x 3)
    // and the element kinds.
    const int misc = b.AddPicture(200, 60, 0x000000);
    b.PaintState(misc, 0, 0, 30, 3, tskin::Normal, tskin::Marker);
    b.PaintState(misc, 30, 0, 33, 30, tskin::Normal, tskin::Marker);
    b.Fill(misc, 40, 0, 46, 3, tskin::Gripper);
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
    b.AddControl("plain", "panel", {{"pictureindex", std::to_string(misc)}, {"skinrect", Rc(50, 0, 70, 10)}});
    b.PaintState(misc, 70, 0, 100, 20, tskin::Normal, tskin::Marker);
    b.AddControl("nine", "panel",
                 {{"pictureindex", std::to_string(misc)},
                  {"skinrect", Rc(70, 0, 100, 20)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(27, 3)},
                  {"leftbottompoint", Pt(3, 17)},
                  {"rightbottompoint", Pt(27, 17)},
                  {"clientrect", Rc(3, 3, 27, 17)}});
    b.PaintState(misc, 100, 0, 130, 12, tskin::Normal, tskin::Marker);
    b.AddControl("hthree", "panel",
                 {{"pictureindex", std::to_string(misc)},
                  {"skinrect", Rc(100, 0, 130, 12)},
                  {"lefttoppoint", Pt(4, 0)},
                  {"righttoppoint", Pt(26, 0)},
                  {"clientrect", Rc(4, 0, 26, 12)}});
    b.PaintState(misc, 130, 0, 142, 30, tskin::Normal, tskin::Marker);
    b.AddControl("vthree", "panel",
                 {{"pictureindex", std::to_string(misc)},
                  {"skinrect", Rc(130, 0, 142, 30)},
                  {"lefttoppoint", Pt(0, 4)},
                  {"leftbottompoint", Pt(0, 26)},
                  {"clientrect", Rc(0, 4, 12, 26)}});
    b.AddControl("empty", "panel", {{"pictureindex", std::to_string(misc)}, {"skinrect", Rc(0, 0, 0, 0)}});
    return b;
}

}  // namespace corvane::test
