#pragma once
// Messages and styles of the platform's edit controls, kept numerically.
// Positions and lengths in these messages count characters of the text
// (WM_GETTEXTLENGTH too, so a selection end compares with it); the text
// limit counts GBK bytes, as the system's edits count bytes.

#include <cstdint>

namespace corvane {

// clang-format off
enum : std::uint32_t {
    WM_GETTEXTLENGTH = 0x000E,
    // An input method ended a composition; what it committed is in the text already.
    WM_IME_ENDCOMPOSITION = 0x010E,

    // WParam and LParam, when not 0, point at ints that get the selection's
    // start and end; the result packs both (start low, end high).
    EM_GETSEL = 0x00B0,
    // WParam the anchor, LParam the caret; anchor -1 removes the selection,
    // 0 and -1 select everything.
    EM_SETSEL = 0x00B1,
    // The formatting rectangle (client coordinates): LParam points at a TRect.
    // EM_SETRECT and EM_SETRECTNP set it (null: back to the default); the
    // text is laid out and clipped inside it.
    EM_GETRECT = 0x00B2, EM_SETRECT = 0x00B3, EM_SETRECTNP = 0x00B4,
    // WParam characters to the right, LParam lines down (multi-line only).
    EM_LINESCROLL = 0x00B6,
    EM_SCROLLCARET = 0x00B7,
    EM_GETMODIFY = 0x00B8, EM_SETMODIFY = 0x00B9,
    EM_GETLINECOUNT = 0x00BA,
    // WParam a line (-1: the caret's); the index of its first character, -1
    // beyond the last line.
    EM_LINEINDEX = 0x00BB,
    // WParam a character index; the length of its line.
    EM_LINELENGTH = 0x00C1,
    // WParam: whether the replacement can be undone; LParam: UTF-8 text. The
    // text limit applies, as for typing.
    EM_REPLACESEL = 0x00C2,
    // WParam: the limit in GBK bytes, 0 for none. EM_SETLIMITTEXT is the same.
    EM_LIMITTEXT = 0x00C5, EM_SETLIMITTEXT = 0x00C5,
    EM_CANUNDO = 0x00C6, EM_UNDO = 0x00C7,
    // WParam a character index (-1: the caret's line); the line it is on.
    EM_LINEFROMCHAR = 0x00C9,
    // WParam: the character shown instead of each character, 0 for none.
    EM_SETPASSWORDCHAR = 0x00CC,
    EM_EMPTYUNDOBUFFER = 0x00CD,
    // First visible line (a single-line edit: first visible character).
    EM_GETFIRSTVISIBLELINE = 0x00CE,
    // WParam: the platform's read-only style on or off.
    EM_SETREADONLY = 0x00CF,
    EM_GETPASSWORDCHAR = 0x00D2,
    // WParam EC_LEFTMARGIN and/or EC_RIGHTMARGIN; LParam left (low word)
    // and right (high word) margin inside the formatting rectangle.
    EM_SETMARGINS = 0x00D3, EM_GETMARGINS = 0x00D4,
    EM_GETLIMITTEXT = 0x00D5,
    // WParam a character index; client point of its top-left (x low, y high).
    EM_POSFROMCHAR = 0x00D6,
    // LParam a client point; the nearest character (low word) and its line
    // (high word).
    EM_CHARFROMPOS = 0x00D7,
};

// Margins of EM_SETMARGINS.
enum : std::uint32_t { EC_LEFTMARGIN = 0x1, EC_RIGHTMARGIN = 0x2 };

// Edit styles (the low word of an edit window's style).
enum : std::uint32_t {
    ES_LEFT = 0x0000, ES_CENTER = 0x0001, ES_RIGHT = 0x0002, ES_MULTILINE = 0x0004, ES_PASSWORD = 0x0020,
    ES_READONLY = 0x0800,
};
// clang-format on

}  // namespace corvane
