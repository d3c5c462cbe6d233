/*
 * Holds the settings of skinned controls as public fields with initial values, one class per
 * control type. VisitFields takes a TskFieldVisitor to the fields and ClassName names the concrete
 * class, so code that holds only a base pointer can work with either. Constructors are inherited,
 * so a new object carries the initialisers written here until something stores into it. The
 * unframed label, list view, bevel and slider derive from TskDataSkinControl, the menu button from
 * the button, and the others from TskDataSkinCustomControl.
 */
#pragma once
// Descriptions of the standard skinned controls (buttons, panels, boxes,
// gauges, bars, labels, list view, bevel, slider): one field per ini key.

#include "Skin/Engine/Data/SkinDataControl.h"

namespace corvane {

// Type "panel": background, caption, check images, frame, gripper, caption button.
class TskDataSkinPanelControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    // Not const, so a visitor can store into the fields as well as read them. A field added to
    // this class also has to be handed over in the override, or visitors never see it.
    void VisitFields(TskFieldVisitor& v) override;
    // The view refers to a string literal, so it stays valid after the object is gone.
    std::string_view ClassName() const override { return "TskDataSkinPanelControl"; }

    TskRect CaptionRect;
    // Center is also what AlignmentValue gives for a missing key, so an object never read and one
    // read without the key agree.
    TskAlignment Alignment = TskAlignment::Center;
    std::string FontName = "Arial";
    // A set of TskFontStyle bits, 0 for none: bold and italic together are 1 | 2 = 3.
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    // An empty TskColor holds the stored value 0, which is black and a valid colour. It cannot
    // serve as a mark for "not set".
    TskColor FontColor{};
    // -1 can match no position in a list that counts from 0, so test for it before using this as
    // an index.
    std::int32_t BGPictureIndex = -1;
    TskRect CheckImageRect;
    TskRect UnCheckImageRect;
    TskRect MarkFrameRect;
    TskRect FrameRect;
    std::int32_t FrameLeftOffset = 0;
    std::int32_t FrameRightOffset = 0;
    TskRect FrameTextRect;
    TskRect GripperRect;
    // The flag decides whether the colour below it counts, because the colour's initial 0 is
    // itself a real colour.
    bool GripperTransparent = false;
    TskColor GripperTransparentColor{};
    TskRect ButtonRect;
    TskRect ButtonActiveRect;
    TskRect ButtonDownRect;
    bool ButtonTransparent = false;
    TskColor ButtonTransparentColor{};
};

// Type "expanel": the roll-up panel's rolled images and its buttons.
class TskDataSkinExPanelControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    // Takes in the fields of both roll directions, H and V, and of the whole button set.
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinExPanelControl"; }

    // The H and V fields are separate sets, and neither falls back on the other here.
    TskRect RollHSkinRect;
    TskRect RollVSkinRect;
    std::int32_t RollLeftOffset = 0;
    std::int32_t RollRightOffset = 0;
    std::int32_t RollTopOffset = 0;
    std::int32_t RollBottomOffset = 0;
    TskRect RollVCaptionRect;
    TskRect RollHCaptionRect;
    // The buttons come in threes: plain, active and down image. A rectangle with no width or
    // height means that state has no image, so a drawer needs an answer for each missing one.
    TskRect CloseButtonRect;
    TskRect CloseButtonActiveRect;
    TskRect CloseButtonDownRect;
    TskRect HRollButtonRect;
    TskRect HRollButtonActiveRect;
    TskRect HRollButtonDownRect;
    TskRect HRestoreButtonRect;
    TskRect HRestoreButtonActiveRect;
    TskRect HRestoreButtonDownRect;
    TskRect VRollButtonRect;
    TskRect VRollButtonActiveRect;
    TskRect VRollButtonDownRect;
    TskRect VRestoreButtonRect;
    TskRect VRestoreButtonActiveRect;
    TskRect VRestoreButtonDownRect;
    TskRect CaptionRect;
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    // One flag and one colour serve the whole button set; there is no pair for a single button.
    bool ButtonsTransparent = false;
    TskColor ButtonsTransparentColor{};
};

// Type "button": state images, fonts, morphing, animation, menu marker, glow layer.
class TskDataSkinButtonControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinButtonControl"; }

    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    // The four font colours are independent and start at black; nothing in this class copies the
    // plain one into a state that was left out.
    TskColor FontColor{};
    TskColor ActiveFontColor{};
    TskColor DownFontColor{};
    TskColor DisabledFontColor{};
    TskRect ActiveSkinRect;
    TskRect DownSkinRect;
    TskRect DisabledSkinRect;
    TskRect FocusedSkinRect;
    bool Morphing = false;
    // Default stands both for a missing key and for an unknown word (see MorphKindValue), so it
    // does not show what the ini held.
    TskMorphKind MorphKind = TskMorphKind::Default;
    TskRect AnimateSkinRect;
    // Zero until set, so test it before using it as a divisor. The interval below starts at 25 all
    // the same and does not tell whether there is an animation.
    std::int32_t FrameCount = 0;
    std::int32_t AnimateInterval = 25;
    bool ShowFocus = false;
    TskRect MenuMarkerFlatRect;
    TskRect MenuMarkerRect;
    TskRect MenuMarkerActiveRect;
    TskRect MenuMarkerDownRect;
    // Has no flag beside it, unlike the transparent colours of the panel, gauge and track bar.
    TskColor MenuMarkerTransparentColor{};
    // Picture and mask are separate indexes, and either can still be -1 when the other is set.
    std::int32_t GlowLayerPictureIndex = -1;
    std::int32_t GlowLayerMaskPictureIndex = -1;
    std::int32_t GlowLayerOffsetLeft = 0;
    std::int32_t GlowLayerOffsetRight = 0;
    std::int32_t GlowLayerOffsetTop = 0;
    std::int32_t GlowLayerOffsetBottom = 0;
    std::int32_t GlowLayerShowOffsetX = 0;
    std::int32_t GlowLayerShowOffsetY = 0;
    // 255 is full opacity for a one-byte alpha. The field is a 32-bit integer, so its type does
    // not keep a value within 0 to 255.
    std::int32_t GlowLayerAlphaBlendValue = 255;
};

// Type "menubutton": a button with a track (drop-down) part.
class TskDataSkinMenuButtonControl : public TskDataSkinButtonControl {
public:
    using TskDataSkinButtonControl::TskDataSkinButtonControl;
    // Replaces the button's override for this class, so the inherited button fields reach a
    // visitor only if this one passes them on as well.
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinMenuButtonControl"; }

    TskRect TrackButtonRect;
};

// Type "checkradio": check and radio boxes.
class TskDataSkinCheckRadioControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinCheckRadioControl"; }

    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    TskColor ActiveFontColor{};
    // Spelled differently from the button's DisabledFontColor, so code written for both classes
    // cannot share the field name.
    TskColor UnEnabledFontColor{};
    TskRect ActiveSkinRect;
    TskRect CheckImageArea;
    TskRect TextArea;
    // Checked and unchecked images exist in plain, active and unenabled form, but the grayed image
    // only in plain and active form. Code that picks by state has to allow for that gap.
    TskRect CheckImageRect;
    TskRect UnCheckImageRect;
    TskRect ActiveCheckImageRect;
    TskRect ActiveUnCheckImageRect;
    TskRect UnEnabledCheckImageRect;
    TskRect UnEnabledUnCheckImageRect;
    TskRect GrayedCheckImageRect;
    TskRect ActiveGrayedCheckImageRect;
    bool Morphing = false;
    TskMorphKind MorphKind = TskMorphKind::Default;
    TskColor FrameFontColor{};
};

// Type "gauge": progress bar with its animations.
class TskDataSkinGaugeControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinGaugeControl"; }

    TskRect ProgressArea;
    TskRect ProgressRect;
    // False until set, so a gauge that says nothing about its direction is not vertical.
    bool Vertical = false;
    std::int32_t BeginOffset = 0;
    std::int32_t EndOffset = 0;
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    bool ProgressTransparent = false;
    TskColor ProgressTransparentColor{};
    bool ProgressStretch = false;
    TskRect AnimationSkinRect;
    // Two animations are kept apart, each with its own rectangle, frame count and interval. Both
    // intervals start at 0, not at the button's 25, so check them before starting a timer.
    std::int32_t AnimationCountFrames = 0;
    std::int32_t AnimationTimerInterval = 0;
    TskRect ProgressAnimationSkinRect;
    std::int32_t ProgressAnimationCountFrames = 0;
    std::int32_t ProgressAnimationTimerInterval = 0;
    std::int32_t AnimationBeginOffset = 0;
    std::int32_t AnimationEndOffset = 0;
};

// Type "splitter": the gripper image.
class TskDataSkinSplitterControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinSplitterControl"; }

    TskRect GripperRect;
    // Same pairing as in the panel: the colour means something only while the flag is set.
    bool GripperTransparent = false;
    TskColor GripperTransparentColor{};
};

// Type "trackbar": track area and thumb.
class TskDataSkinTrackBarControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinTrackBarControl"; }

    TskRect ActiveSkinRect;
    TskRect TrackArea;
    TskRect ButtonRect;
    TskRect ActiveButtonRect;
    bool Vertical = false;
    // Covers both button images above, plain and active; there is no second flag for the active
    // one.
    bool ButtonTransparent = false;
    TskColor ButtonTransparentColor{};
};

// Type "label": a framed label with a font.
class TskDataSkinLabelControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinLabelControl"; }

    // Repeats the font defaults of the other classes with a font. They are written out in each
    // class, so a new default has to be changed in all of them.
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
};

// Type "stdlabel": font and hot colour of an unframed label.
class TskDataSkinStdLabelControl : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinStdLabelControl"; }

    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    // Stored colours are 0x00BBGGRR, so 0xFF0000 has blue 255, green 0 and red 0: pure blue, not
    // red. The top byte is 0, so it is not taken for a system colour.
    TskColor ActiveFontColor = SkinColorFromValue(0xFF0000);
};

// Type "scrollbar": track, buttons, thumb and glyphs.
class TskDataSkinScrollBarControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinScrollBarControl"; }

    TskRect TrackArea;
    // A leading Down names the pressed state, the later word the button: DownUpButtonRect is the
    // pressed up button, DownButtonRect the plain down button, and DownDownButtonRect the pressed
    // down button.
    TskRect UpButtonRect;
    TskRect ActiveUpButtonRect;
    TskRect DownUpButtonRect;
    TskRect DownButtonRect;
    TskRect ActiveDownButtonRect;
    TskRect DownDownButtonRect;
    TskRect ThumbRect;
    TskRect ActiveThumbRect;
    TskRect DownThumbRect;
    std::int32_t ThumbOffset1 = 0;
    std::int32_t ThumbOffset2 = 0;
    TskRect GlyphRect;
    TskRect ActiveGlyphRect;
    TskRect DownGlyphRect;
    bool GlyphTransparent = false;
    TskColor GlyphTransparentColor{};
    bool ThumbTransparent = false;
    TskColor ThumbTransparentColor{};
    bool ThumbStretchEffect = false;
    // Both minimums start at 0, which sets no lower limit.
    std::int32_t ThumbMinSize = 0;
    std::int32_t ThumbMinPageSize = 0;
};

// Type "scrollbox".
class TskDataSkinScrollBoxControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinScrollBoxControl"; }

    // Starts at -1 like the panel's index and needs the same test before use.
    std::int32_t BGPictureIndex = -1;
};

// Type "listview": font and background colour.
class TskDataSkinListView : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    void VisitFields(TskFieldVisitor& v) override;
    // This name, like those of the bevel and slider, does not end in "Control", so do not rely on
    // that suffix.
    std::string_view ClassName() const override { return "TskDataSkinListView"; }

    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    TskColor BGColor{};
};

// Type "bevel": light and dark line colours.
class TskDataSkinBevel : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinBevel"; }

    // Both line colours start at 0, so light and dark look the same until they are set.
    TskColor LightColor{};
    TskColor DarkColor{};
};

// Type "slider": rulers, thumbs and colours.
class TskDataSkinSlider : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinSlider"; }

    // Horizontal and vertical images are separate fields, and there is no flag here that chooses
    // between them.
    TskRect HRulerRect;
    TskRect HThumbRect;
    TskRect VRulerRect;
    TskRect VThumbRect;
    std::int32_t EdgeSize = 0;
    TskColor BGColor{};
    TskColor PointsColor{};
};

}  // namespace corvane
