#pragma once
// Message and notification numbers of the platform's list box, list view and
// header windows, kept numerically so that code comparing or forwarding them
// keeps working. Qt-free: the records these messages carry live with the
// window layer (Platform/Gui/ListRecords.h).

#include <cstdint>

namespace corvane {

// clang-format off
enum : std::uint32_t {
    // Owner drawing and notifications a control sends its parent; the
    // component library reflects them back to the control as CN_BASE + msg.
    WM_DRAWITEM = 0x002B, WM_MEASUREITEM = 0x002C, WM_NOTIFY = 0x004E,
    CN_BASE = 0xBC00,
    CN_DRAWITEM = CN_BASE + WM_DRAWITEM, CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM,
    CN_COMMAND = CN_BASE + 0x0111, CN_NOTIFY = CN_BASE + WM_NOTIFY,

    // List box.
    LB_ADDSTRING = 0x0180, LB_INSERTSTRING = 0x0181, LB_DELETESTRING = 0x0182,
    LB_RESETCONTENT = 0x0184, LB_SETSEL = 0x0185, LB_SETCURSEL = 0x0186, LB_GETSEL = 0x0187,
    LB_GETCURSEL = 0x0188, LB_GETTEXT = 0x0189, LB_GETTEXTLEN = 0x018A, LB_GETCOUNT = 0x018B,
    LB_GETTOPINDEX = 0x018E, LB_FINDSTRING = 0x018F, LB_GETSELCOUNT = 0x0190,
    LB_SETCOLUMNWIDTH = 0x0195, LB_SETTOPINDEX = 0x0197, LB_GETITEMRECT = 0x0198,
    LB_GETITEMDATA = 0x0199, LB_SETITEMDATA = 0x019A, LB_SELITEMRANGE = 0x019B,
    LB_SETANCHORINDEX = 0x019C, LB_GETANCHORINDEX = 0x019D, LB_SETCARETINDEX = 0x019E,
    LB_GETCARETINDEX = 0x019F, LB_SETITEMHEIGHT = 0x01A0, LB_GETITEMHEIGHT = 0x01A1,
    LB_FINDSTRINGEXACT = 0x01A2, LB_ITEMFROMPOINT = 0x01A9,

    // List view.
    LVM_FIRST = 0x1000,
    LVM_GETITEMCOUNT = LVM_FIRST + 4, LVM_DELETEITEM = LVM_FIRST + 8, LVM_DELETEALLITEMS = LVM_FIRST + 9,
    LVM_GETNEXTITEM = LVM_FIRST + 12, LVM_GETITEMRECT = LVM_FIRST + 14, LVM_HITTEST = LVM_FIRST + 18,
    LVM_ENSUREVISIBLE = LVM_FIRST + 19, LVM_SCROLL = LVM_FIRST + 20, LVM_GETCOLUMNWIDTH = LVM_FIRST + 29,
    LVM_SETCOLUMNWIDTH = LVM_FIRST + 30, LVM_GETHEADER = LVM_FIRST + 31, LVM_GETVIEWRECT = LVM_FIRST + 34,
    LVM_GETTOPINDEX = LVM_FIRST + 39, LVM_GETCOUNTPERPAGE = LVM_FIRST + 40, LVM_GETORIGIN = LVM_FIRST + 41,
    LVM_SETITEMSTATE = LVM_FIRST + 43, LVM_GETITEMSTATE = LVM_FIRST + 44,
    LVM_GETSELECTEDCOUNT = LVM_FIRST + 50, LVM_GETITEMSPACING = LVM_FIRST + 51,
    LVM_SETICONSPACING = LVM_FIRST + 53, LVM_GETSUBITEMRECT = LVM_FIRST + 56,

    // Header.
    HDM_FIRST = 0x1200,
    HDM_GETITEMCOUNT = HDM_FIRST + 0, HDM_LAYOUT = HDM_FIRST + 5, HDM_HITTEST = HDM_FIRST + 6,
    HDM_GETITEMRECT = HDM_FIRST + 7,
};
// clang-format on

constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;

// List box notifications (high word of WM_COMMAND's WParam).
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;

// Owner drawing: what is drawn and in which state.
constexpr std::uint32_t ODT_HEADER = 100;
constexpr std::uint32_t ODT_LISTBOX = 2;
constexpr std::uint32_t ODA_DRAWENTIRE = 1;
constexpr std::uint32_t ODA_SELECT = 2;
constexpr std::uint32_t ODA_FOCUS = 4;
constexpr std::uint32_t ODS_SELECTED = 0x1;
constexpr std::uint32_t ODS_GRAYED = 0x2;
constexpr std::uint32_t ODS_DISABLED = 0x4;
constexpr std::uint32_t ODS_CHECKED = 0x8;
constexpr std::uint32_t ODS_FOCUS = 0x10;

// List view item rectangles (LVM_GETITEMRECT: the code in the rectangle's Left).
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_ICON = 1;
constexpr int LVIR_LABEL = 2;
constexpr int LVIR_SELECTBOUNDS = 3;

// List view item states and the next-item search.
constexpr std::uint32_t LVIS_FOCUSED = 0x1;
constexpr std::uint32_t LVIS_SELECTED = 0x2;
constexpr std::uint32_t LVIS_STATEIMAGEMASK = 0xF000;
constexpr std::uint32_t LVNI_ALL = 0x0;
constexpr std::uint32_t LVNI_FOCUSED = 0x1;
constexpr std::uint32_t LVNI_SELECTED = 0x2;

// List view hit-test flags.
constexpr std::uint32_t LVHT_NOWHERE = 0x1;
constexpr std::uint32_t LVHT_ONITEMICON = 0x2;
constexpr std::uint32_t LVHT_ONITEMLABEL = 0x4;
constexpr std::uint32_t LVHT_ONITEMSTATEICON = 0x8;
constexpr std::uint32_t LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
constexpr std::uint32_t LVHT_ABOVE = 0x8;
constexpr std::uint32_t LVHT_BELOW = 0x10;
constexpr std::uint32_t LVHT_TORIGHT = 0x20;
constexpr std::uint32_t LVHT_TOLEFT = 0x40;

// Header hit-test flags.
constexpr std::uint32_t HHT_NOWHERE = 0x1;
constexpr std::uint32_t HHT_ONHEADER = 0x2;
constexpr std::uint32_t HHT_ONDIVIDER = 0x4;
constexpr std::uint32_t HHT_ABOVE = 0x100;
constexpr std::uint32_t HHT_BELOW = 0x200;
constexpr std::uint32_t HHT_TORIGHT = 0x400;
constexpr std::uint32_t HHT_TOLEFT = 0x800;

// WM_NOTIFY codes: common, header and list view.
constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int HDN_ITEMCHANGED = -301;
constexpr int HDN_ITEMCLICK = -302;
constexpr int HDN_BEGINTRACK = -306;
constexpr int HDN_ENDTRACK = -307;
constexpr int HDN_TRACK = -308;

// Lines a wheel notch scrolls, and the delta of one notch.
constexpr int WHEEL_DELTA = 120;
constexpr int WHEEL_SCROLL_LINES = 3;

}  // namespace corvane
