#pragma once
// Records the list box, list view and header windows pass with their
// messages (through LParam), and the drawing states the component library
// hands to item-drawing events.

#include <cstdint>

#include "Platform/Base/ListMessages.h"
#include "Platform/Gui/Messages.h"
#include "Platform/Gui/Types.h"

namespace corvane {

// WM_DRAWITEM / CN_DRAWITEM: one item to draw into hDC at rcItem.
struct TDrawItemStruct {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;  // ODS_*
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    TRect rcItem;
    std::uintptr_t itemData = 0;
};

// Header of every WM_NOTIFY record.
struct TNMHdr {
    HWND hwndFrom = nullptr;
    std::uintptr_t idFrom = 0;
    int code = 0;
};

// A header item's changeable fields (HDI_WIDTH: cxy).
constexpr UINT HDI_WIDTH = 0x1;
struct THDItem {
    UINT mask = 0;
    int cxy = 0;
};

// HDN_* notifications.
struct TNMHeader {
    TNMHdr hdr;
    int iItem = -1;
    int iButton = 0;
    THDItem* pitem = nullptr;
};

// HDM_HITTEST (in: pt, out: flags HHT_*, iItem or -1).
struct THDHitTestInfo {
    TPoint pt;
    UINT flags = 0;
    int iItem = -1;
};

// HDM_LAYOUT: in, the rectangle the header's parent offers; out, the header's
// place (pwpos) and the rectangle left for the parent's content (prc).
struct THDLayout {
    TRect* prc = nullptr;
    TWindowPos* pwpos = nullptr;
};

// LVM_HITTEST (in: pt, out: flags LVHT_*, iItem or -1, iSubItem).
struct TLVHitTestInfo {
    TPoint pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};

// State of an owner-drawn item: the ODS_* bits.
using TOwnerDrawState = UINT;
constexpr TOwnerDrawState odSelected = ODS_SELECTED, odGrayed = ODS_GRAYED, odDisabled = ODS_DISABLED,
                          odChecked = ODS_CHECKED, odFocused = ODS_FOCUS;

// State of a custom-drawn list view item (the platform's CDIS_* bits).
using TCustomDrawState = UINT;
constexpr TCustomDrawState cdsSelected = 0x1, cdsGrayed = 0x2, cdsDisabled = 0x4, cdsChecked = 0x8,
                           cdsFocused = 0x10, cdsDefault = 0x20, cdsHot = 0x40;
enum TCustomDrawStage { cdPrePaint, cdPostPaint, cdPreErase, cdPostErase };

}  // namespace corvane
