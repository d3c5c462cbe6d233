/*
 * Maps each kind of skin object to the keys of its ini section. Loading runs the virtual
 * VisitFields with a reader and then AfterLoad, which derives values the section left out; saving
 * erases the section and runs the same VisitFields with a writer. Derived classes extend the list
 * by calling their parent's first, except the user object, which has a list of its own. A field
 * added to VisitFields is therefore both loaded and saved.
 */
#include "Skin/Engine/Data/SkinDataObject.h"

namespace corvane {
namespace {

// An empty restore hint of a maximize, minimize or roll-up button reads "Restore".
std::string RestoreHintFor(const std::string& hint, TskSkinCommand command, const std::string& restoreHint) {
    // A hint given by the skin always wins.
    if (!restoreHint.empty())
        return restoreHint;
    // Both the hint text and the command must match, and the comparison is case-sensitive. "Roll
    // Up" with the RollUp command gives "Restore"; "maximize" in lower case, or a translated hint,
    // leaves the restore hint empty.
    if ((hint == "Maximize" && command == TskSkinCommand::Maximize) ||
        (hint == "Minimize" && command == TskSkinCommand::Minimize) ||
        ((hint == "RollUp" || hint == "Roll Up") && command == TskSkinCommand::RollUp))
        return "Restore";
    return restoreHint;
}

// If the normal rectangle is empty too, the active one simply stays empty.
void TakeIfEmpty(TskRect& active, const TskRect& normal) {
    if (active.IsEmpty())
        active = normal;
}

}  // namespace

void TskDataSkinObject::LoadFromIni(const TskSkinIni& ini) {
    TskIniFieldReader reader(ini, IDName);
    VisitFields(reader);
    // Runs only once all fields are in, because the derived values depend on several of them
    // together.
    AfterLoad();
}

void TskDataSkinObject::SaveToIni(TskSkinIni& ini) {
    // Erasing first removes keys that the class does not write, which would otherwise linger in
    // the section. Values filled in by AfterLoad are saved as if the skin had given them.
    ini.EraseSection(IDName);
    TskIniFieldWriter writer(ini, IDName);
    VisitFields(writer);
}

// The key strings are part of the skin format: respelling one here would make skins that use it
// fall back to the default for that field.
void TskDataSkinObject::VisitFields(TskFieldVisitor& v) {
    v.String("hint", Hint, "");
    v.Boolean("skinrectinapicture", SkinRectInAPicture);
    v.Rect("skinrect", SkinRect);
    v.Rect("activeskinrect", ActiveSkinRect);
    // The picture indices default to -1 because 0 already addresses the first numbered picture;
    // ActivePicture answers -1 with nullptr.
    v.Integer("activepictureindex", ActivePictureIndex, -1);
    v.Integer("activemaskpictureindex", ActiveMaskPictureIndex, -1);
    v.Rect("inactiveskinrect", InActiveSkinRect);
    v.Boolean("morphing", Morphing);
    v.MorphKind("morphkind", MorphKind);
    v.Integer("glowlayerpictureindex", GlowLayerPictureIndex, -1);
    v.Integer("glowlayermaskpictureindex", GlowLayerMaskPictureIndex, -1);
    v.Integer("glowlayeroffsetx", GlowLayerOffsetX, 0);
    v.Integer("glowlayeroffsety", GlowLayerOffsetY, 0);
    v.Integer("glowlayeralphablendvalue", GlowLayerAlphaBlendValue, 255);
}

// Does not call the common field list, so only skinrect is read. On a save the erased section
// comes back with that single key.
void TskDataUserObject::VisitFields(TskFieldVisitor& v) {
    v.Rect("skinrect", SkinRect);
}

void TskDataSkinButton::VisitFields(TskFieldVisitor& v) {
    TskDataSkinObject::VisitFields(v);
    v.Rect("downrect", DownRect);
    v.Rect("disableskinrsect", DisableSkinRsect);
    v.Integer("alphamaskpictureindex", AlphaMaskPictureIndex, -1);
    v.Integer("alphamaskactivepictureindex", AlphaMaskActivePictureIndex, -1);
    v.Integer("alphamaskinactivepictureindex", AlphaMaskInActivePictureIndex, -1);
}

// Fields come in three layers: those of every object, then the button's, then the command and the
// restore rectangles.
void TskDataSkinStdButton::VisitFields(TskFieldVisitor& v) {
    TskDataSkinButton::VisitFields(v);
    v.Command("command", Command);
    v.String("restorehint", RestoreHint, "");
    v.Rect("restorerect", RestoreRect);
    v.Rect("restoreactiverect", RestoreActiveRect);
    v.Rect("restoredownrect", RestoreDownRect);
    v.Rect("restoreinactiverect", RestoreInActiveRect);
}

// Hint, Command and RestoreHint are read independently, so the substitution has to wait until the
// whole section is loaded.
void TskDataSkinStdButton::AfterLoad() {
    RestoreHint = RestoreHintFor(Hint, Command, RestoreHint);
}

void TskDataSkinAnimate::VisitFields(TskFieldVisitor& v) {
    TskDataSkinObject::VisitFields(v);
    // Here the keys are countframes and timerinterval, with defaults 1 and 50. The menu items and
    // the caption use framecount and animateinterval, with 0 and 25, so the two sets are not
    // interchangeable in a skin.
    v.Integer("countframes", CountFrames, 1);
    v.Boolean("cycle", Cycle);
    v.Boolean("buttonstyle", ButtonStyle);
    v.Integer("timerinterval", TimerInterval, 50);
    v.Command("command", Command);
    v.Rect("downskinrect", DownSkinRect);
    v.String("restorehint", RestoreHint, "");
    v.Rect("restorerect", RestoreRect);
    v.Rect("restoreactiverect", RestoreActiveRect);
    v.Rect("restoredownrect", RestoreDownRect);
    v.Rect("restoreinactiverect", RestoreInActiveRect);
}

// Applies the same rule as the standard button, through the shared helper, so both kinds of button
// show the same restore hint.
void TskDataSkinAnimate::AfterLoad() {
    RestoreHint = RestoreHintFor(Hint, Command, RestoreHint);
}

void TskDataSkinMenuItem::VisitFields(TskFieldVisitor& v) {
    TskDataSkinObject::VisitFields(v);
    v.Rect("dividerrect", DividerRect);
    v.Integer("dividerleftoffset", DividerLeftOffset, 0);
    v.Integer("dividerrightoffset", DividerRightOffset, 0);
    v.Integer("itemleftoffset", ItemLeftOffset, 0);
    v.Integer("itemrightoffset", ItemRightOffset, 0);
    // Font name and height fall back to Arial and 14, here as in the main menu item and the
    // caption, so a section without font keys still yields a usable font.
    v.String("fontname", FontName, "Arial");
    v.Integer("fontheight", FontHeight, 14);
    v.FontStyles("fontstyle", FontStyle);
    v.Color("unenabledfontcolor", UnEnabledFontColor, 0);
    v.Color("fontcolor", FontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Rect("textrect", TextRect);
    v.Rect("imagerect", ImageRect);
    v.Boolean("useimagecolor", UseImageColor);
    v.Color("imagecolor", ImageColor, 0);
    v.Color("activeimagecolor", ActiveImageColor, 0);
    v.Boolean("stretcheffect", StretchEffect);
    v.Boolean("dividerstretcheffect", DividerStretchEffect);
    v.Boolean("inactivestretcheffect", InActiveStretchEffect);
    v.Rect("animateskinrect", AnimateSkinRect);
    v.Integer("framecount", FrameCount, 0);
    v.Integer("animateinterval", AnimateInterval, 25);
    v.Boolean("inactiveanimation", InActiveAnimation);
    v.Boolean("inactivetransparent", InActiveTransparent);
    v.Rect("checkimagerect", CheckImageRect);
    v.Rect("activecheckimagerect", ActiveCheckImageRect);
    v.Rect("radioimagerect", RadioImageRect);
    v.Rect("activeradioimagerect", ActiveRadioImageRect);
    v.Rect("arrowimagerect", ArrowImageRect);
    v.Rect("activearrowimagerect", ActiveArrowImageRect);
}

// Lets a skin give one image for both states. A 16 by 16 CheckImageRect with an empty
// ActiveCheckImageRect makes the active one equal to it, while an active rectangle that is not
// empty is kept.
void TskDataSkinMenuItem::AfterLoad() {
    TakeIfEmpty(ActiveCheckImageRect, CheckImageRect);
    TakeIfEmpty(ActiveRadioImageRect, RadioImageRect);
    TakeIfEmpty(ActiveArrowImageRect, ArrowImageRect);
}

// Starts from the common object fields, not from those of the pop-up menu item, so a key added
// there must be added here as well if both need it.
void TskDataSkinMainMenuItem::VisitFields(TskFieldVisitor& v) {
    TskDataSkinObject::VisitFields(v);
    v.Rect("downrect", DownRect);
    v.String("fontname", FontName, "Arial");
    v.Integer("fontheight", FontHeight, 14);
    v.FontStyles("fontstyle", FontStyle);
    v.Color("fontcolor", FontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Color("downfontcolor", DownFontColor, 0);
    v.Color("unenabledfontColor", UnEnabledFontColor, 0);
    v.Rect("textrect", TextRect);
    v.Integer("itemleftoffset", ItemLeftOffset, 0);
    v.Integer("itemrightoffset", ItemRightOffset, 0);
    v.Boolean("stretcheffect", StretchEffect);
    v.Rect("animateskinrect", AnimateSkinRect);
    v.Integer("framecount", FrameCount, 0);
    v.Integer("animateinterval", AnimateInterval, 25);
    v.Boolean("inactiveanimation", InActiveAnimation);
}

// The longest list; its font and animation keys repeat those of the menu items with the same
// defaults, but are listed separately, so a changed default has to be changed in each class.
void TskDataSkinCaption::VisitFields(TskFieldVisitor& v) {
    TskDataSkinObject::VisitFields(v);
    v.String("fontname", FontName, "Arial");
    v.Integer("fontheight", FontHeight, 14);
    v.FontStyles("fontstyle", FontStyle);
    v.Color("fontcolor", FontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Color("shadowcolor", ShadowColor, 0);
    v.Color("activeshadowcolor", ActiveShadowColor, 0);
    v.Boolean("shadow", Shadow);
    v.Alignment("alignment", Alignment);
    v.Rect("textrect", TextRect);
    v.Rect("framerect", FrameRect);
    v.Rect("activeframerect", ActiveFrameRect);
    v.Integer("frameleftoffset", FrameLeftOffset, 0);
    v.Integer("framerightoffset", FrameRightOffset, 0);
    v.Rect("frametextrect", FrameTextRect);
    v.Boolean("light", Light);
    v.Color("lightcolor", LightColor, 0);
    v.Color("activelightcolor", ActiveLightColor, 0);
    v.Boolean("stretcheffect", StretchEffect);
    v.Rect("animateskinrect", AnimateSkinRect);
    v.Integer("framecount", FrameCount, 0);
    v.Integer("animateinterval", AnimateInterval, 25);
    v.Boolean("inactiveanimation", InActiveAnimation);
    v.Boolean("fullframe", FullFrame);
    v.Boolean("gloweffect", GlowEffect);
    v.Boolean("vistagloweffect", VistaGlowEffect);
    v.Boolean("vistaglowinactiveeffect", VistaGlowInActiveEffect);
    v.Boolean("glowinactiveeffect", GlowInActiveEffect);
    v.Integer("glowsize", GlowSize, 3);
    v.Color("glowcolor", GlowColor, 0);
    v.Color("glowactivecolor", GlowActiveColor, 0);
    v.Integer("glowoffset", GlowOffset, 0);
    v.Boolean("reflectioneffect", ReflectionEffect);
    v.Color("reflactioncolor", ReflactionColor, 0);
    v.Color("reflactionactivecolor", ReflactionActiveColor, 0);
    v.Integer("reflectionoffset", ReflectionOffset, 0);
    v.Rect("dividerrect", DividerRect);
    v.Rect("inactivedividerrect", InActiveDividerRect);
    v.Boolean("dividertransparent", DividerTransparent);
    v.Color("dividertransparentcolor", DividerTransparentColor, 0);
    // Needs -1 as its default, unlike the offsets above, where 0 means no shift.
    v.Integer("quickbuttonalphamaskpictureindex", QuickButtonAlphaMaskPictureIndex, -1);
}

}  // namespace corvane
