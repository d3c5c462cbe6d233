/*
 * Hands the fields of the edit, list, tab, grid, menu and other control descriptions to a visitor,
 * each by reference under its lower-case ini key. Each method first runs the visit of its base
 * class, so inherited fields come before its own, and then takes its members in the order in which
 * the header declares them. Integers, strings and colours also carry a default that agrees with
 * the member's initialiser; the other kinds carry none. What happens to a field is up to the
 * visitor: the collector in SkinCheck.cpp, for one, copies rectangles and picture indexes and
 * changes nothing.
 */
#include "Skin/Engine/Data/SkinBoxControls.h"

namespace corvane {

void TskDataSkinUpDownControl::VisitFields(TskFieldVisitor& v) {
    // Without this call a visitor would not meet the fields that the base class hands over, and
    // the bounds check would pass over them too.
    TskDataSkinCustomControl::VisitFields(v);
    // A Rect call has no default argument, so a visitor that finds no value for the key has only
    // what the field already holds to fall back on.
    v.Rect("upbuttonrect", UpButtonRect);
    v.Rect("activeupbuttonrect", ActiveUpButtonRect);
    v.Rect("downupbuttonrect", DownUpButtonRect);
    v.Rect("downbuttonrect", DownButtonRect);
    v.Rect("activedownbuttonrect", ActiveDownButtonRect);
    v.Rect("downdownbuttonrect", DownDownButtonRect);
}

void TskDataSkinEditControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("activeskinrect", ActiveSkinRect);
    // The default stands here and again at the member in the header. Change both together, or a
    // fresh object and one filled from the visitor's defaults will differ.
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("disabledfontcolor", DisabledFontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Rect("buttonrect", ButtonRect);
    v.Rect("activebuttonrect", ActiveButtonRect);
    v.Rect("downbuttonrect", DownButtonRect);
    // The key is the name used in the skin's ini, so its spelling belongs to the format and cannot
    // be tidied up on its own.
    v.Rect("unenabledbuttonrect", UnEnabledButtonRect);
}

void TskDataSkinMemoControl::VisitFields(TskFieldVisitor& v) {
    // Goes through the edit's method, which in turn runs the custom control's. Calling the latter
    // directly would drop the font and button fields of the edit.
    TskDataSkinEditControl::VisitFields(v);
    v.Color("bgcolor", BGColor, 0);
    v.Color("activebgcolor", ActiveBGColor, 0);
}

void TskDataSkinSpinEditControl::VisitFields(TskFieldVisitor& v) {
    // The spin edit does not derive from the edit, so keys common to both, such as "fontname" and
    // "activeskinrect", are listed again; a default changed for the edit does not reach this
    // class.
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("activeskinrect", ActiveSkinRect);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Color("disabledfontcolor", DisabledFontColor, 0);
    v.Rect("upbuttonrect", UpButtonRect);
    v.Rect("activeupbuttonrect", ActiveUpButtonRect);
    v.Rect("downupbuttonrect", DownUpButtonRect);
    v.Rect("downbuttonrect", DownButtonRect);
    v.Rect("activedownbuttonrect", ActiveDownButtonRect);
    v.Rect("downdownbuttonrect", DownDownButtonRect);
}

void TskDataSkinListBox::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("itemrect", ItemRect);
    v.Rect("activeitemrect", ActiveItemRect);
    v.Rect("focusitemrect", FocusItemRect);
    // Offsets go through the same Integer call as picture indexes. The collector in SkinCheck.cpp
    // tells them apart by the end of the key, so a new picture index needs a key ending in
    // "pictureindex" to be range-checked.
    v.Integer("itemleftoffset", ItemLeftOffset, 0);
    v.Integer("itemrightoffset", ItemRightOffset, 0);
    v.Rect("itemtextrect", ItemTextRect);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Color("focusfontcolor", FocusFontColor, 0);
    v.Rect("captionrect", CaptionRect);
    // The caption has a font of its own: nothing is taken over from "fontname" or "fontheight"
    // when the caption keys are left out.
    v.String("captionfontname", CaptionFontName, "Arial");
    v.FontStyles("captionfontstyle", CaptionFontStyle);
    v.Integer("captionfontheight", CaptionFontHeight, 14);
    v.Color("captionfontcolor", CaptionFontColor, 0);
    v.Rect("upbuttonrect", UpButtonRect);
    v.Rect("activeupbuttonrect", ActiveUpButtonRect);
    v.Rect("downupbuttonrect", DownUpButtonRect);
    v.Rect("downbuttonrect", DownButtonRect);
    v.Rect("activedownbuttonrect", ActiveDownButtonRect);
    v.Rect("downdownbuttonrect", DownDownButtonRect);
    v.Rect("checkbuttonrect", CheckButtonRect);
    v.Rect("activecheckbuttonrect", ActiveCheckButtonRect);
    v.Rect("downcheckbuttonrect", DownCheckButtonRect);
    // These names have defaults that are real element names, so a list box whose ini section is
    // silent about them still refers to "hscrollbar" and "vscrollbar".
    v.String("hscrollbarname", HScrollBarName, "hscrollbar");
    v.String("vscrollbarname", VScrollBarName, "vscrollbar");
    v.String("bothhscrollbarname", BothHScrollBarName, "bothhscrollbar");
    v.Boolean("showfocus", ShowFocus);
    v.Rect("disabledbuttonsrect", DisabledButtonsRect);
    v.Rect("buttonsarea", ButtonsArea);
}

void TskDataSkinCheckListBox::VisitFields(TskFieldVisitor& v) {
    TskDataSkinListBox::VisitFields(v);
    // Visited after all list box fields, so the check reports a bad "itemrect" before a bad
    // "checkimagerect".
    v.Rect("uncheckimagerect", UnCheckImageRect);
    v.Rect("checkimagerect", CheckImageRect);
    v.Rect("itemcheckrect", ItemCheckRect);
}

void TskDataSkinComboBox::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    // The item keys match those of the list box but fill separate members: the combo box carries
    // its own copy of the item look and does not read it from the list box it names.
    v.Rect("itemrect", ItemRect);
    v.Rect("activeitemrect", ActiveItemRect);
    v.Rect("focusitemrect", FocusItemRect);
    v.Integer("itemleftoffset", ItemLeftOffset, 0);
    v.Integer("itemrightoffset", ItemRightOffset, 0);
    v.Rect("itemtextrect", ItemTextRect);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("focusfontcolor", FocusFontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Rect("buttonrect", ButtonRect);
    v.Rect("activebuttonrect", ActiveButtonRect);
    v.Rect("downbuttonrect", DownButtonRect);
    v.Rect("unenabledbuttonrect", UnEnabledButtonRect);
    v.Boolean("itemstretcheffect", ItemStretchEffect);
    v.Boolean("focusitemstretcheffect", FocusItemStretchEffect);
    v.Rect("activeskinrect", ActiveSkinRect);
    // Only the name is handed over; no list box is looked up here.
    v.String("listboxname", ListBoxName, "");
    v.Boolean("showfocus", ShowFocus);
}

void TskDataSkinTabControl::VisitFields(TskFieldVisitor& v) {
    // The base is TskDataSkinControl, not the custom control, so fields that the custom control
    // adds are not part of a tab description.
    TskDataSkinControl::VisitFields(v);
    v.Rect("tabrect", TabRect);
    v.Rect("activetabrect", ActiveTabRect);
    v.Rect("focustabrect", FocusTabRect);
    v.Rect("mouseintabrect", MouseInTabRect);
    v.Rect("clientrect", ClientRect);
    v.Rect("tabsbgrect", TabsBGRect);
    // The four points go through Point, which the collector in SkinCheck.cpp does not override, so
    // they are not among the values compared with the picture size.
    v.Point("lefttoppoint", LeftTopPoint);
    v.Point("righttoppoint", RightTopPoint);
    v.Point("leftbottompoint", LeftBottomPoint);
    v.Point("rightbottompoint", RightBottomPoint);
    v.Integer("tableftoffset", TabLeftOffset, 0);
    v.Integer("tabrightoffset", TabRightOffset, 0);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Color("focusfontcolor", FocusFontColor, 0);
    v.Color("mouseinfontcolor", MouseInFontColor, 0);
    v.String("updown", UpDown, "");
    // The check takes -1 as "no picture". Any other value must be a valid position: with 4
    // pictures, 3 passes and 4 is reported.
    v.Integer("bgpictureindex", BGPictureIndex, -1);
    v.Boolean("tabstretcheffect", TabStretchEffect);
    v.Boolean("showfocus", ShowFocus);
    v.Integer("focusoffsetx", FocusOffsetX, 0);
    v.Integer("focusoffsety", FocusOffsetY, 0);
    v.Boolean("leftstretch", LeftStretch);
    v.Boolean("topstretch", TopStretch);
    v.Boolean("rightstretch", RightStretch);
    v.Boolean("bottomstretch", BottomStretch);
    v.Boolean("stretcheffect", StretchEffect);
    v.StretchType("stretchtype", StretchType);
    v.Rect("closebuttonrect", CloseButtonRect);
    v.Rect("closebuttonactiverect", CloseButtonActiveRect);
    v.Rect("closebuttondownrect", CloseButtonDownRect);
    // Flag and colour are independent keys: the colour is visited whether or not the flag is set.
    v.Boolean("buttontransparent", ButtonTransparent);
    v.Color("buttontransparentcolor", ButtonTransparentColor, 0);
    v.Rect("dividerrect", DividerRect);
    v.Boolean("dividertransparent", DividerTransparent);
    v.Color("dividertransparentcolor", DividerTransparentColor, 0);
    v.Rect("mdicloserect", MDICloseRect);
    v.Rect("mdicloseactiverect", MDICloseActiveRect);
    v.Rect("mdiclosedownrect", MDICloseDownRect);
    v.Rect("mdirestorerect", MDIRestoreRect);
    v.Rect("mdirestoreactiverect", MDIRestoreActiveRect);
    v.Rect("mdirestoredownrect", MDIRestoreDownRect);
    v.Rect("mdiminrect", MDIMinRect);
    v.Rect("mdiminactiverect", MDIMinActiveRect);
    v.Rect("mdimindownrect", MDIMinDownRect);
    v.Boolean("mdibuttonstransparent", MDIButtonsTransparent);
    v.Color("mdibuttonstransparentcolor", MDIButtonsTransparentColor, 0);
}

void TskDataSkinGridControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinControl::VisitFields(v);
    v.Rect("fixedcellrect", FixedCellRect);
    v.Rect("selectcellrect", SelectCellRect);
    v.Rect("focuscellrect", FocusCellRect);
    v.Integer("fixedcellleftoffset", FixedCellLeftOffset, 0);
    v.Integer("fixedcellrightoffset", FixedCellRightOffset, 0);
    // A text rectangle is visited by the same Rect call as an image rectangle, so the check holds
    // it against the picture size as well: in a picture 60 wide a right edge of 61 is reported.
    v.Rect("fixedcelltextrect", FixedCellTextRect);
    v.Integer("cellleftoffset", CellLeftOffset, 0);
    v.Integer("cellrightoffset", CellRightOffset, 0);
    v.Rect("celltextrect", CellTextRect);
    v.Color("linescolor", LinesColor, 0);
    v.Color("bgcolor", BGColor, 0);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("selectfontcolor", SelectFontColor, 0);
    v.Color("focusfontcolor", FocusFontColor, 0);
    // The fixed cells repeat the four font keys under the prefix "fixed", with the same defaults
    // but no link to the font of the ordinary cells.
    v.String("fixedfontname", FixedFontName, "Arial");
    v.FontStyles("fixedfontstyle", FixedFontStyle);
    v.Integer("fixedfontheight", FixedFontHeight, 14);
    v.Color("fixedfontcolor", FixedFontColor, 0);
    v.Boolean("fixedcellstretcheffect", FixedCellStretchEffect);
    v.Boolean("cellstretcheffect", CellStretchEffect);
    v.Boolean("showfocus", ShowFocus);
    v.Integer("bgpictureindex", BGPictureIndex, -1);
}

void TskDataSkinMainMenuBar::VisitFields(TskFieldVisitor& v) {
    TskDataSkinControl::VisitFields(v);
    v.Rect("itemsrect", ItemsRect);
    // The menu bar refers to its item and buttons by element name alone, so this visit does not
    // descend into their descriptions.
    v.String("menubaritem", MenuBarItem, "");
    v.String("closebutton", CloseButton, "");
    v.String("maxbutton", MaxButton, "");
    v.String("minbutton", MinButton, "");
    v.String("sysmenubutton", SysMenuButton, "");
    v.Color("trackmarkcolor", TrackMarkColor, 0);
    v.Color("trackmarkactivecolor", TrackMarkActiveColor, 0);
    v.Boolean("stretcheffect", StretchEffect);
    v.Boolean("itemtransparent", ItemTransparent);
}

void TskDataSkinControlBar::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("itemrect", ItemRect);
    v.Integer("bgpictureindex", BGPictureIndex, -1);
    // The check compares the grip rectangles with the picture chosen by PictureIndex, not with the
    // one chosen by "bgpictureindex" above.
    v.Rect("hgriprect", HGripRect);
    v.Rect("vgriprect", VGripRect);
    v.Integer("gripoffset1", GripOffset1, 0);
    v.Integer("gripoffset2", GripOffset2, 0);
    v.Boolean("itemstretcheffect", ItemStretchEffect);
    // The default is 3, not 0, so leaving the key out and writing 0 give different results.
    v.Integer("itemoffset1", ItemOffset1, 3);
    v.Integer("itemoffset2", ItemOffset2, 3);
    v.Boolean("itemtransparent", ItemTransparent);
    v.Color("itemtransparentcolor", ItemTransparentColor, 0);
    v.Boolean("griptransparent", GripTransparent);
    v.Color("griptransparentcolor", GripTransparentColor, 0);
}

void TskDataSkinAppMenu::VisitFields(TskFieldVisitor& v) {
    TskDataSkinCustomControl::VisitFields(v);
    v.Integer("bgpictureindex", BGPictureIndex, -1);
    v.Boolean("bgstretcheffect", BGStretchEffect);
    v.Rect("itemrect", ItemRect);
    v.Rect("pageitemrect", PageItemRect);
    v.Rect("pageitemactiverect", PageItemActiveRect);
    v.Integer("itemoffset1", ItemOffset1, 3);
    v.Integer("itemoffset2", ItemOffset2, 3);
    // Page items have wider default offsets than the plain items: 10 against 3.
    v.Integer("pageitemoffset1", PageItemOffset1, 10);
    v.Integer("pageitemoffset2", PageItemOffset2, 10);
    v.Integer("pageoffset", PageOffset, 0);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    // Page text has its own height, 16 by default against 14, while name and style come from the
    // single pair of font keys above.
    v.Integer("fontpageheight", FontPageHeight, 16);
    v.Color("fontcolor", FontColor, 0);
    v.Color("disabledfontcolor", DisabledFontColor, 0);
    v.Color("fontpagecolor", FontPageColor, 0);
    v.Color("activefontcolor", ActiveFontColor, 0);
    v.Color("activefontpagecolor", ActiveFontPageColor, 0);
    v.Rect("gripperrect", GripperRect);
    v.Color("grippertransparentcolor", GripperTransparentColor, 0);
    v.Rect("toplinerect", TopLineRect);
    v.Integer("toplineoffset1", TopLineOffset1, 0);
    v.Integer("toplineoffset2", TopLineOffset2, 0);
}

void TskDataSkinTreeView::VisitFields(TskFieldVisitor& v) {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("bgcolor", BGColor, 0);
    // The two image rectangles are all that the tree view visits beyond the five font and
    // background keys it has in common with the rich edit.
    v.Rect("expandimagerect", ExpandImageRect);
    v.Rect("noexpandimagerect", NoExpandImageRect);
}

void TskDataSkinRichEdit::VisitFields(TskFieldVisitor& v) {
    // Derives from the plain control like the tree view, so those common keys are repeated here
    // and must be edited in both places.
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Color("bgcolor", BGColor, 0);
}

}  // namespace corvane
