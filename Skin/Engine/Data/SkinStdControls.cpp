/*
 * Maps the data classes of the standard skin controls to the keys that describe them. Each
 * VisitFields first hands the visitor to its base class, then passes its own fields one by one,
 * each under a key that is the member's name in lower case. Nothing here reads or writes a skin
 * itself: what happens to a field is up to the visitor, and the calls are made without conditions,
 * so a class presents its own keys in the same order every time. Strings, integers and colours
 * travel with a constant, while rectangles, booleans, alignments, font styles and morph kinds
 * travel without one.
 */
#include "Skin/Engine/Data/SkinStdControls.h"

namespace corvane {

// The base call is qualified on purpose: a plain VisitFields(v) would call this method again and
// recurse without end. The keys are literals, so renaming a member leaves its key as it was, and
// changing a key changes what the visitor is asked for.
void TskDataSkinPanelControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("captionrect", CaptionRect);
    v.Alignment("alignment", Alignment);
    // These four font keys and their constants (Arial, 14, 0) are written out again in each class
    // here that has a font of its own, so a change to one of them has to be repeated in the
    // others.
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    // The constant is -1 because 0 can be a position in a list and -1 cannot.
    v.Integer("bgpictureindex", BGPictureIndex, -1);
    v.Rect("checkimagerect", CheckImageRect);
    v.Rect("uncheckimagerect", UnCheckImageRect);
    v.Rect("markframerect", MarkFrameRect);
    v.Rect("framerect", FrameRect);
    v.Integer("frameleftoffset", FrameLeftOffset, 0);
    v.Integer("framerightoffset", FrameRightOffset, 0);
    v.Rect("frametextrect", FrameTextRect);
    v.Rect("gripperrect", GripperRect);
    // The flag and its colour are passed independently: the colour goes to the visitor even when
    // the flag is false.
    v.Boolean("grippertransparent", GripperTransparent);
    v.Color("grippertransparentcolor", GripperTransparentColor, 0);
    v.Rect("buttonrect", ButtonRect);
    v.Rect("buttonactiverect", ButtonActiveRect);
    v.Rect("buttondownrect", ButtonDownRect);
    v.Boolean("buttontransparent", ButtonTransparent);
    v.Color("buttontransparentcolor", ButtonTransparentColor, 0);
}

// Has no key for a frame, a gripper or check images, although it shares the caption and font keys
// with the panel above. The rolled state has its own rectangles and offsets, split by an h or v in
// the key.
void TskDataSkinExPanelControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("rollhskinrect", RollHSkinRect);
    v.Rect("rollvskinrect", RollVSkinRect);
    v.Integer("rollleftoffset", RollLeftOffset, 0);
    v.Integer("rollrightoffset", RollRightOffset, 0);
    v.Integer("rolltopoffset", RollTopOffset, 0);
    v.Integer("rollbottomoffset", RollBottomOffset, 0);
    v.Rect("rollvcaptionrect", RollVCaptionRect);
    v.Rect("rollhcaptionrect", RollHCaptionRect);
    v.Rect("closebuttonrect", CloseButtonRect);
    v.Rect("closebuttonactiverect", CloseButtonActiveRect);
    v.Rect("closebuttondownrect", CloseButtonDownRect);
    // Twelve rectangles follow, one for each mix of h or v, roll or restore, and plain, active or
    // down. The close button has only the last three, with no h or v form.
    v.Rect("hrollbuttonrect", HRollButtonRect);
    v.Rect("hrollbuttonactiverect", HRollButtonActiveRect);
    v.Rect("hrollbuttondownrect", HRollButtonDownRect);
    v.Rect("hrestorebuttonrect", HRestoreButtonRect);
    v.Rect("hrestorebuttonactiverect", HRestoreButtonActiveRect);
    v.Rect("hrestorebuttondownrect", HRestoreButtonDownRect);
    v.Rect("vrollbuttonrect", VRollButtonRect);
    v.Rect("vrollbuttonactiverect", VRollButtonActiveRect);
    v.Rect("vrollbuttondownrect", VRollButtonDownRect);
    v.Rect("vrestorebuttonrect", VRestoreButtonRect);
    v.Rect("vrestorebuttonactiverect", VRestoreButtonActiveRect);
    v.Rect("vrestorebuttondownrect", VRestoreButtonDownRect);
    v.Rect("captionrect", CaptionRect);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    // The key is plural here, "buttonstransparent", one flag and one colour for the whole class;
    // the panel above uses the singular "buttontransparent", so the two are not interchangeable.
    v.Boolean("buttonstransparent", ButtonsTransparent);
    v.Color("buttonstransparentcolor", ButtonsTransparentColor, 0);
}

// Also serves as the base step of the menu button below, so a key added here reaches that class
// too and must not clash with a key it adds itself.
void TskDataSkinButtonControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Color("downfontcolor", DownFontColor, 0);
    v.Color("disabledfontcolor", DisabledFontColor, 0);
    v.Rect("activeskinrect", ActiveSkinRect);
    v.Rect("downskinrect", DownSkinRect);
    v.Rect("disabledskinrect", DisabledSkinRect);
    v.Rect("focusedskinrect", FocusedSkinRect);
    v.Boolean("morphing", Morphing);
    v.MorphKind("morphkind", MorphKind);
    v.Rect("animateskinrect", AnimateSkinRect);
    v.Integer("framecount", FrameCount, 0);
    // The constant is 25 here, whereas the gauge's two timer intervals use 0.
    v.Integer("animateinterval", AnimateInterval, 25);
    v.Boolean("showfocus", ShowFocus);
    v.Rect("menumarkerflatrect", MenuMarkerFlatRect);
    v.Rect("menumarkerrect", MenuMarkerRect);
    v.Rect("menumarkeractiverect", MenuMarkerActiveRect);
    v.Rect("menumarkerdownrect", MenuMarkerDownRect);
    v.Color("menumarkertransparentcolor", MenuMarkerTransparentColor, 0);
    // Both the picture and its mask use -1, like the background picture index of the panel, while
    // the offsets after them use 0.
    v.Integer("glowlayerpictureindex", GlowLayerPictureIndex, -1);
    v.Integer("glowlayermaskpictureindex", GlowLayerMaskPictureIndex, -1);
    v.Integer("glowlayeroffsetleft", GlowLayerOffsetLeft, 0);
    v.Integer("glowlayeroffsetright", GlowLayerOffsetRight, 0);
    v.Integer("glowlayeroffsettop", GlowLayerOffsetTop, 0);
    v.Integer("glowlayeroffsetbottom", GlowLayerOffsetBottom, 0);
    v.Integer("glowlayershowoffsetx", GlowLayerShowOffsetX, 0);
    v.Integer("glowlayershowoffsety", GlowLayerShowOffsetY, 0);
    // Unlike the offsets before it, this field carries 255 rather than 0.
    v.Integer("glowlayeralphablendvalue", GlowLayerAlphaBlendValue, 255);
}

// Goes through the button class rather than the custom control, so the visitor receives the base
// keys, then every button key, then this one. Calling the custom control directly would drop all
// the button's keys.
void TskDataSkinMenuButtonControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinButtonControl::VisitFields(v);
    v.Rect("trackbuttonrect", TrackButtonRect);
}

void TskDataSkinCheckRadioControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    // The key says "unenabled" where the button class says "disabled"; a key copied from one class
    // to the other would name a different entry.
    v.Color("unenabledfontcolor", UnEnabledFontColor, 0);
    v.Rect("activeskinrect", ActiveSkinRect);
    v.Rect("checkimagearea", CheckImageArea);
    v.Rect("textarea", TextArea);
    // The plain, active and unenabled states each have a check and an uncheck rectangle, and the
    // grayed image has a plain and an active one.
    v.Rect("checkimagerect", CheckImageRect);
    v.Rect("uncheckimagerect", UnCheckImageRect);
    v.Rect("activecheckimagerect", ActiveCheckImageRect);
    v.Rect("activeuncheckimagerect", ActiveUnCheckImageRect);
    v.Rect("unenabledcheckimagerect", UnEnabledCheckImageRect);
    v.Rect("unenableduncheckimagerect", UnEnabledUnCheckImageRect);
    v.Rect("grayedcheckimagerect", GrayedCheckImageRect);
    v.Rect("activegrayedcheckimagerect", ActiveGrayedCheckImageRect);
    v.Boolean("morphing", Morphing);
    v.MorphKind("morphkind", MorphKind);
    v.Color("framefontcolor", FrameFontColor, 0);
}

// Progress area and progress rectangle are separate keys, and the flag for vertical layout is
// passed like any other field: the same keys are visited for both directions.
void TskDataSkinGaugeControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("progressarea", ProgressArea);
    v.Rect("progressrect", ProgressRect);
    v.Boolean("vertical", Vertical);
    v.Integer("beginoffset", BeginOffset, 0);
    v.Integer("endoffset", EndOffset, 0);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Boolean("progresstransparent", ProgressTransparent);
    v.Color("progresstransparentcolor", ProgressTransparentColor, 0);
    v.Boolean("progressstretch", ProgressStretch);
    // Two animation sets with the same three parts follow, told apart only by the "progress"
    // prefix: "animationskinrect" and "progressanimationskinrect" are different keys.
    v.Rect("animationskinrect", AnimationSkinRect);
    v.Integer("animationcountframes", AnimationCountFrames, 0);
    v.Integer("animationtimerinterval", AnimationTimerInterval, 0);
    v.Rect("progressanimationskinrect", ProgressAnimationSkinRect);
    v.Integer("progressanimationcountframes", ProgressAnimationCountFrames, 0);
    v.Integer("progressanimationtimerinterval", ProgressAnimationTimerInterval, 0);
    v.Integer("animationbeginoffset", AnimationBeginOffset, 0);
    v.Integer("animationendoffset", AnimationEndOffset, 0);
}

// The gripper keys are spelled as in the panel class, with the same constant for the colour.
void TskDataSkinSplitterControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("gripperrect", GripperRect);
    v.Boolean("grippertransparent", GripperTransparent);
    v.Color("grippertransparentcolor", GripperTransparentColor, 0);
}

void TskDataSkinTrackBarControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("activeskinrect", ActiveSkinRect);
    v.Rect("trackarea", TrackArea);
    v.Rect("buttonrect", ButtonRect);
    // The state comes first in this key, "activebuttonrect", while the panel class writes
    // "buttonactiverect".
    v.Rect("activebuttonrect", ActiveButtonRect);
    v.Boolean("vertical", Vertical);
    v.Boolean("buttontransparent", ButtonTransparent);
    v.Color("buttontransparentcolor", ButtonTransparentColor, 0);
}

void TskDataSkinLabelControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
}

// Starts from TskDataSkinControl, not TskDataSkinCustomControl as the label above does, so keys
// that only the custom control adds are not visited for it.
void TskDataSkinStdLabelControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    // The one colour in these classes whose constant is not 0; the button and the check control
    // pass 0 for the same key.
    v.Color("activefontcolor", ActiveFontColor, 0xFF0000);
}

void TskDataSkinScrollBarControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("trackarea", TrackArea);
    // In these keys "down" is both a button and a state. "downbuttonrect" is the plain down
    // button, "downupbuttonrect" the up button in its down state, and "downdownbuttonrect" the
    // down button in its down state.
    v.Rect("upbuttonrect", UpButtonRect);
    v.Rect("activeupbuttonrect", ActiveUpButtonRect);
    v.Rect("downupbuttonrect", DownUpButtonRect);
    v.Rect("downbuttonrect", DownButtonRect);
    v.Rect("activedownbuttonrect", ActiveDownButtonRect);
    v.Rect("downdownbuttonrect", DownDownButtonRect);
    v.Rect("thumbrect", ThumbRect);
    v.Rect("activethumbrect", ActiveThumbRect);
    v.Rect("downthumbrect", DownThumbRect);
    v.Integer("thumboffset1", ThumbOffset1, 0);
    v.Integer("thumboffset2", ThumbOffset2, 0);
    v.Rect("glyphrect", GlyphRect);
    v.Rect("activeglyphrect", ActiveGlyphRect);
    v.Rect("downglyphrect", DownGlyphRect);
    v.Boolean("glyphtransparent", GlyphTransparent);
    v.Color("glyphtransparentcolor", GlyphTransparentColor, 0);
    v.Boolean("thumbtransparent", ThumbTransparent);
    v.Color("thumbtransparentcolor", ThumbTransparentColor, 0);
    v.Boolean("thumbstretcheffect", ThumbStretchEffect);
    v.Integer("thumbminsize", ThumbMinSize, 0);
    v.Integer("thumbminpagesize", ThumbMinPageSize, 0);
}

// Adds one key to those of the custom control, with the same name and constant as in the panel
// class.
void TskDataSkinScrollBoxControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Integer("bgpictureindex", BGPictureIndex, -1);
}

// Takes the shorter base like the standard label, and has a background colour rather than a
// picture index.
void TskDataSkinListView::VisitFields(TskFieldVisitor& v) {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("bgcolor", BGColor, 0);
}

void TskDataSkinBevel::VisitFields(TskFieldVisitor& v) {
    TskDataSkinControl::VisitFields(v);
    v.Color("lightcolor", LightColor, 0);
    v.Color("darkcolor", DarkColor, 0);
}

// The horizontal and vertical rectangles are both visited each time, so no "vertical" key is
// needed to choose between them as in the track bar and the gauge.
void TskDataSkinSlider::VisitFields(TskFieldVisitor& v) {
    TskDataSkinControl::VisitFields(v);
    v.Rect("hrulerrect", HRulerRect);
    v.Rect("hthumbrect", HThumbRect);
    v.Rect("vrulerrect", VRulerRect);
    v.Rect("vthumbrect", VThumbRect);
    v.Integer("edgesize", EdgeSize, 0);
    v.Color("bgcolor", BGColor, 0);
    v.Color("pointscolor", PointsColor, 0);
}

}  // namespace corvane
