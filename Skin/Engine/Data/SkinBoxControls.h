/*
 * Holds the values that describe one control of a skin, as plain public members with usable
 * initial values, and offers them to a visitor through a virtual call. The classes derive from
 * TskDataSkinControl or TskDataSkinCustomControl, directly or through the edit or the list box,
 * and inherit the constructors of their base. Code that handles a control through the base class
 * reaches the fields of the actual type by VisitFields, as the checker in SkinCheck.cpp does after
 * LoadFromIni. References between elements are kept as names, not pointers, so a description owns
 * nothing but its own values.
 */
#pragma once
// Descriptions of the edit, list, tab, menu-bar and other control types:
// one field per ini key. Fields ending in Name name other elements of the skin.

#include "Skin/Engine/Data/SkinDataControl.h"

namespace corvane {

// Type "updown": up and down buttons in three states.
class TskDataSkinUpDownControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    // Has to be kept in step with the members below: a member it does not hand over stays
    // invisible to every visitor.
    void VisitFields(TskFieldVisitor& v) override;
    // The view refers to a string literal, so it stays valid after the object is gone.
    std::string_view ClassName() const override { return "TskDataSkinUpDownControl"; }

    TskRect UpButtonRect;
    TskRect ActiveUpButtonRect;
    // "Down" at the front is the pressed state and the second word is the button, so
    // DownUpButtonRect belongs to the up button and DownButtonRect to the down button at rest.
    TskRect DownUpButtonRect;
    TskRect DownButtonRect;
    TskRect ActiveDownButtonRect;
    TskRect DownDownButtonRect;
};

// Type "edit": active image, font and the edit button.
class TskDataSkinEditControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinEditControl"; }

    TskRect ActiveSkinRect;
    // Repeated as the default argument in VisitFields; the two have to agree.
    std::string FontName = "Arial";
    // FontStyles carries no default in the visit, so this initialiser is the only place here where
    // the starting style is set.
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    // The braces value-initialise the colour, so it has a defined value before a visitor has run.
    TskColor FontColor{};
    TskColor DisabledFontColor{};
    TskColor ActiveFontColor{};
    TskRect ButtonRect;
    TskRect ActiveButtonRect;
    // Here "Down" means the pressed state of the one edit button, unlike in the up-down and spin
    // edit classes, where DownButtonRect is a second button.
    TskRect DownButtonRect;
    TskRect UnEnabledButtonRect;
};

// Type "memo": an edit with background colours.
class TskDataSkinMemoControl : public TskDataSkinEditControl {
public:
    using TskDataSkinEditControl::TskDataSkinEditControl;
    // Overrides the edit's version and calls it first, so the memo's visit covers the edit's
    // fields as well as the two colours.
    void VisitFields(TskFieldVisitor& v) override;
    // Needs its own override: without it a memo would report the name of the edit class.
    std::string_view ClassName() const override { return "TskDataSkinMemoControl"; }

    TskColor BGColor{};
    TskColor ActiveBGColor{};
};

// Type "spinedit".
class TskDataSkinSpinEditControl : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinSpinEditControl"; }

    // The members up to the font colours mirror those of the edit, and the six button rectangles
    // mirror those of the up-down control, yet neither class is a base, so a change there has to
    // be repeated here.
    TskRect ActiveSkinRect;
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    TskColor ActiveFontColor{};
    TskColor DisabledFontColor{};
    TskRect UpButtonRect;
    TskRect ActiveUpButtonRect;
    TskRect DownUpButtonRect;
    TskRect DownButtonRect;
    TskRect ActiveDownButtonRect;
    TskRect DownDownButtonRect;
};

// Type "listbox": items, caption, buttons and the names of its scroll bars.
class TskDataSkinListBox : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinListBox"; }

    TskRect ItemRect;
    TskRect ActiveItemRect;
    TskRect FocusItemRect;
    // Left and right offsets are separate values, and nothing in this class relates them to the
    // width of ItemRect.
    std::int32_t ItemLeftOffset = 0;
    std::int32_t ItemRightOffset = 0;
    TskRect ItemTextRect;
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    TskColor ActiveFontColor{};
    TskColor FocusFontColor{};
    TskRect CaptionRect;
    std::string CaptionFontName = "Arial";
    TskFontStyles CaptionFontStyle = 0;
    // Independent of FontHeight: changing the item font leaves the caption at 14.
    std::int32_t CaptionFontHeight = 14;
    TskColor CaptionFontColor{};
    TskRect UpButtonRect;
    TskRect ActiveUpButtonRect;
    TskRect DownUpButtonRect;
    TskRect DownButtonRect;
    TskRect ActiveDownButtonRect;
    TskRect DownDownButtonRect;
    TskRect CheckButtonRect;
    TskRect ActiveCheckButtonRect;
    TskRect DownCheckButtonRect;
    // The three scroll bar names start out filled, so a list box refers to these elements even
    // before an ini is read.
    std::string HScrollBarName = "hscrollbar";
    std::string VScrollBarName = "vscrollbar";
    std::string BothHScrollBarName = "bothhscrollbar";
    bool ShowFocus = false;
    TskRect DisabledButtonsRect;
    TskRect ButtonsArea;
};

// Type "checklistbox": a list box with check images.
class TskDataSkinCheckListBox : public TskDataSkinListBox {
public:
    using TskDataSkinListBox::TskDataSkinListBox;
    // Visits the whole list box first, so a check list box accepts every list box key in addition
    // to its own three.
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinCheckListBox"; }

    // The box images for the two states; they are separate from the CheckButtonRect group
    // inherited from the list box.
    TskRect UnCheckImageRect;
    TskRect CheckImageRect;
    TskRect ItemCheckRect;
};

// Type "combobox": items, button and the name of its drop-down list box.
class TskDataSkinComboBox : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    // Lists the item fields itself, since the combo box shares no base with the list box beyond
    // the custom control.
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinComboBox"; }

    TskRect ItemRect;
    TskRect ActiveItemRect;
    TskRect FocusItemRect;
    std::int32_t ItemLeftOffset = 0;
    std::int32_t ItemRightOffset = 0;
    TskRect ItemTextRect;
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    TskColor FocusFontColor{};
    TskColor ActiveFontColor{};
    TskRect ButtonRect;
    TskRect ActiveButtonRect;
    TskRect DownButtonRect;
    TskRect UnEnabledButtonRect;
    // Boolean has no default argument in the visit, so the starting value of each flag is set here
    // alone.
    bool ItemStretchEffect = false;
    bool FocusItemStretchEffect = false;
    TskRect ActiveSkinRect;
    // Refers to the list box by name, so the two descriptions can be created and destroyed in
    // either order.
    std::string ListBoxName = "";
    bool ShowFocus = false;
};

// Type "tab": tabs, the client frame as a nine-part frame, buttons, MDI buttons.
class TskDataSkinTabControl : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinTabControl"; }

    TskRect TabRect;
    TskRect ActiveTabRect;
    TskRect FocusTabRect;
    // The fourth tab state, under the mouse, has its own text colour in MouseInFontColor.
    TskRect MouseInTabRect;
    TskRect ClientRect;
    TskRect TabsBGRect;
    // The corner points divide the client frame, and the four side flags further down are kept per
    // side, so one side can stretch while another does not.
    TskPoint LeftTopPoint;
    TskPoint RightTopPoint;
    TskPoint LeftBottomPoint;
    TskPoint RightBottomPoint;
    std::int32_t TabLeftOffset = 0;
    std::int32_t TabRightOffset = 0;
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    TskColor ActiveFontColor{};
    TskColor FocusFontColor{};
    TskColor MouseInFontColor{};
    std::string UpDown = "";
    // -1 means no picture. Starting at 0 would name the first picture of the skin.
    std::int32_t BGPictureIndex = -1;
    bool TabStretchEffect = false;
    bool ShowFocus = false;
    std::int32_t FocusOffsetX = 0;
    std::int32_t FocusOffsetY = 0;
    bool LeftStretch = false;
    bool TopStretch = false;
    bool RightStretch = false;
    bool BottomStretch = false;
    bool StretchEffect = false;
    // StretchType is visited without a default, so Full stays in force until a visitor assigns
    // another value.
    TskStretchType StretchType = TskStretchType::Full;
    TskRect CloseButtonRect;
    TskRect CloseButtonActiveRect;
    TskRect CloseButtonDownRect;
    bool ButtonTransparent = false;
    // Kept apart from the divider's and the MDI buttons' colours, so each group has its own flag
    // and colour pair.
    TskColor ButtonTransparentColor{};
    TskRect DividerRect;
    bool DividerTransparent = false;
    TskColor DividerTransparentColor{};
    TskRect MDICloseRect;
    TskRect MDICloseActiveRect;
    TskRect MDICloseDownRect;
    TskRect MDIRestoreRect;
    TskRect MDIRestoreActiveRect;
    TskRect MDIRestoreDownRect;
    TskRect MDIMinRect;
    TskRect MDIMinActiveRect;
    TskRect MDIMinDownRect;
    bool MDIButtonsTransparent = false;
    TskColor MDIButtonsTransparentColor{};
};

// Type "grid".
class TskDataSkinGridControl : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    // The grid's visit starts at TskDataSkinControl and hands over each member below once.
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinGridControl"; }

    TskRect FixedCellRect;
    TskRect SelectCellRect;
    TskRect FocusCellRect;
    std::int32_t FixedCellLeftOffset = 0;
    std::int32_t FixedCellRightOffset = 0;
    TskRect FixedCellTextRect;
    // Ordinary cells and fixed cells have separate offsets, text rectangles and stretch flags;
    // setting one kind leaves the other at its initial value.
    std::int32_t CellLeftOffset = 0;
    std::int32_t CellRightOffset = 0;
    TskRect CellTextRect;
    TskColor LinesColor{};
    TskColor BGColor{};
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    TskColor SelectFontColor{};
    TskColor FocusFontColor{};
    std::string FixedFontName = "Arial";
    TskFontStyles FixedFontStyle = 0;
    std::int32_t FixedFontHeight = 14;
    TskColor FixedFontColor{};
    bool FixedCellStretchEffect = false;
    bool CellStretchEffect = false;
    bool ShowFocus = false;
    std::int32_t BGPictureIndex = -1;
};

// Type "mainmenubar": items rectangle and the names of its object elements.
class TskDataSkinMainMenuBar : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinMainMenuBar"; }

    TskRect ItemsRect;
    // This and the four button members hold element names, although their own names do not end in
    // Name.
    std::string MenuBarItem = "";
    std::string CloseButton = "";
    std::string MaxButton = "";
    std::string MinButton = "";
    std::string SysMenuButton = "";
    TskColor TrackMarkColor{};
    TskColor TrackMarkActiveColor{};
    bool StretchEffect = false;
    bool ItemTransparent = false;
};

// Type "controlbar".
class TskDataSkinControlBar : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinControlBar"; }

    TskRect ItemRect;
    // Separate from the inherited PictureIndex, which selects the picture that the rectangles are
    // checked against.
    std::int32_t BGPictureIndex = -1;
    TskRect HGripRect;
    TskRect VGripRect;
    std::int32_t GripOffset1 = 0;
    std::int32_t GripOffset2 = 0;
    bool ItemStretchEffect = false;
    // Must match the 3 passed in VisitFields, as must ItemOffset2.
    std::int32_t ItemOffset1 = 3;
    std::int32_t ItemOffset2 = 3;
    bool ItemTransparent = false;
    TskColor ItemTransparentColor{};
    bool GripTransparent = false;
    TskColor GripTransparentColor{};
};

// Type "appmenu": the ribbon's application menu.
class TskDataSkinAppMenu : public TskDataSkinCustomControl {
public:
    using TskDataSkinCustomControl::TskDataSkinCustomControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinAppMenu"; }

    std::int32_t BGPictureIndex = -1;
    bool BGStretchEffect = false;
    TskRect ItemRect;
    TskRect PageItemRect;
    TskRect PageItemActiveRect;
    std::int32_t ItemOffset1 = 3;
    std::int32_t ItemOffset2 = 3;
    // Page items start with offsets of 10 where plain items start with 3; both pairs are repeated
    // in VisitFields.
    std::int32_t PageItemOffset1 = 10;
    std::int32_t PageItemOffset2 = 10;
    std::int32_t PageOffset = 0;
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    // Only height and colours differ for page text; FontName and FontStyle serve both kinds.
    std::int32_t FontPageHeight = 16;
    TskColor FontColor{};
    TskColor DisabledFontColor{};
    TskColor FontPageColor{};
    TskColor ActiveFontColor{};
    TskColor ActiveFontPageColor{};
    TskRect GripperRect;
    TskColor GripperTransparentColor{};
    TskRect TopLineRect;
    std::int32_t TopLineOffset1 = 0;
    std::int32_t TopLineOffset2 = 0;
};

// Type "treeview".
class TskDataSkinTreeView : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinTreeView"; }

    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    TskColor BGColor{};
    // One rectangle for each of the two node states; both are held against the same picture by the
    // check.
    TskRect ExpandImageRect;
    TskRect NoExpandImageRect;
};

// Type "richedit".
class TskDataSkinRichEdit : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    // Visits the same five font and background keys as the tree view, without the two images.
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinRichEdit"; }

    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 14;
    TskColor FontColor{};
    TskColor BGColor{};
};

}  // namespace corvane
