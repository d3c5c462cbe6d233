#pragma once
// Skin data built in memory from generated pictures: every state rectangle
// is one flat colour inside a one-pixel marker border, so a pixel test
// samples a known point (a corner: the marker; the middle: the state's
// colour) and learns which picture part was drawn.
//
//   TTestSkinBuilder skin = StandardTestSkin();
//   TskSkinData data;
//   skin.LoadInto(data);

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane::test {

// Colours in the platform's 0x00BBGGRR form.
using TTestColor = std::uint32_t;

class TTestSkinBuilder {
public:
    using TKeys = std::vector<std::pair<std::string, std::string>>;

    // A new numbered picture filled with `background`; its index.
    int AddPicture(int width, int height, TTestColor background);
    // Rectangle `r` of a picture: `fill` inside a one-pixel `marker` border.
    void PaintState(int picture, int left, int top, int right, int bottom, TTestColor fill,
                    TTestColor marker);
    // Fills a rectangle without border.
    void Fill(int picture, int left, int top, int right, int bottom, TTestColor fill);
    // An element of SKINCONTROLS: its name, type ("button", "panel" ...) and keys.
    void AddControl(const std::string& name, const std::string& type, const TKeys& keys);
    // Drops an element (a second skin without it).
    void RemoveControl(const std::string& name);
    // The form frame: the main picture, the inactive one and the mask (an
    // empty picture is absent), and the keys of the FORMINFO section.
    void SetFramePictures(TPixelImage picture, TPixelImage inActive = {}, TPixelImage mask = {});
    void SetFormInfo(const TKeys& keys);
    // The keys of the LAYERFRAME section (none: the skin has no layered border).
    void SetLayerFrame(const TKeys& keys);
    // An entry of SKINOBJECTS: its name, type ("stdbutton", "caption" ...) and keys.
    void AddObject(const std::string& name, const std::string& type, const TKeys& keys);
    // Keys of one of the fixed sections ("POPUPWINDOW", "HINTWINDOW").
    void SetSection(const std::string& section, const TKeys& keys);
    // A key of the SKINCOLORS section ("cbtnface" ...).
    void SetSkinColor(const std::string& key, TTestColor color);
    const TPixelImage& Picture(int index) const { return pictures_[std::size_t(index)]; }

    std::string IniText() const;
    std::vector<std::uint8_t> SkinStream() const;
    // Loads the skin into `data` as a skin file would be.
    void LoadInto(TskSkinData& data) const;

private:
    struct TElement {
        std::string name;
        std::string type;
        TKeys keys;
    };
    std::vector<TPixelImage> pictures_;
    std::vector<TElement> elements_;
    std::vector<TElement> objects_;
    TPixelImage framePicture_, inActivePicture_, mask_;
    TKeys formInfo_;
    std::vector<std::pair<std::string, TKeys>> sections_;
    TKeys layerFrame_;
    TKeys colors_;
};

// "x,y" and "l,t,r,b" as the skin ini writes them; colours as "0xBBGGRR".
std::string Pt(int x, int y);
std::string Rc(int left, int top, int right, int bottom);
std::string Col(TTestColor color);

// The colours of the standard test skin.
namespace tskin {
constexpr TTestColor Marker = 0xFF00FF;
constexpr TTestColor Normal = 0x30A030;    // normal state of every element
constexpr TTestColor Active = 0x30A0F0;    // mouse over
constexpr TTestColor Down = 0x3030C0;      // pressed
constexpr TTestColor Disabled = 0x909090;  // disabled
constexpr TTestColor Focused = 0xC0C030;   // focused
constexpr TTestColor Check = 0x20D0D0;     // check picture (checked)
constexpr TTestColor UnCheck = 0xD0D020;   // check picture (unchecked)
constexpr TTestColor Gripper = 0x6060F0;
constexpr TTestColor Thumb = 0x2080D0;    // scroll-bar and track-bar thumbs
constexpr TTestColor BtnFace = 0xB0C8D8;  // skin colours
constexpr TTestColor BtnShadow = 0x506070;
constexpr TTestColor BtnHighlight = 0xF0F8FF;
constexpr TTestColor BtnText = 0x102030;
constexpr TTestColor LabelText = 0x1020E0;
constexpr TTestColor BevelLight = 0x80F0F0;
constexpr TTestColor BevelDark = 0x204080;
constexpr TTestColor ListText = 0x402010;
constexpr TTestColor ListBack = 0xE0F0F8;
}  // namespace tskin

// A skin with every element of the standard controls and one element of
// each kind: "button" and "toolbutton" (nine-part 30 x 20, corners 3, states
// side by side: normal, active, down, disabled, focused), "panel" (nine-part
// 40 x 40, corners 5, caption rect 5,0,35,5), "statusbar", "checkbox" and
// "radiobox" (framed 60 x 20, check area at the left, check pictures 10 x 10),
// "stdlabel", "hsplitter" (3 high) and "vsplitter" (3 wide) with a gripper,
// "bevel", and "plain" (20 x 10), "nine" (30 x 20), "hthree" (30 x 12,
// ends 4), "vthree" (12 x 30, ends 4) and "empty" for the element kinds;
// "hscrollbar" (60 x 15), "vscrollbar" (15 x 60) and "bothhscrollbar";
// "htrackbar" (60 x 16) and "trackbar" (16 x 60) with a filled groove;
// "gauge" (60 x 14) and "vgauge" (14 x 60); "listview", its header
// "resizetoolbutton" (the button's pictures) and "lvitem" (list item
// selections); "expanel" (the roll-up panel, 40 x 40, caption buttons 10 x 10);
// "slider" (rulers 6 across, thumbs 11 x 14 and 14 x 11).
TTestSkinBuilder StandardTestSkin();

}  // namespace corvane::test
