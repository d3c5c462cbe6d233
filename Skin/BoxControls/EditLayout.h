#pragma once
// The skinned edit's layout, as pure functions of its size and its element:
// the client area inside the frame, the text and edit button in the window,
// the side images in the client area and the edit's own height.
//
// Skinned, the element's client part keeps its borders: it grows with the
// width (and with the height when the edit does not take the element's font
// and height), and an edit button in the element's fixed right end moves
// with that end. Plain, the frame is two pixels and the button, as wide as
// the edit is high, stands at the right outside it.

#include "Platform/Base/Geometry.h"

namespace corvane {

// What the layout needs of the edit's element; not Skinned: the plain look.
struct TskEditMetrics {
    bool Skinned = false;
    // The element's part of its picture.
    TRect SkinRect;
    // The text's part and the edit button, in the element.
    TRect ClientRect;
    TRect ButtonRect;
    // The width of the element's fixed right end.
    int RightOffset = 0;
};

// The client area inside the window rectangle `window`; a plain edit's
// button is `buttonWidth` wide.
TRect EditClientArea(TRect window, const TskEditMetrics& m, bool buttonMode, int buttonWidth);

struct TskEditRects {
    TRect Text;
    // Empty without the button in the plain look.
    TRect Button;
};

// The text and the button in a width x height window.
TskEditRects EditRects(int width, int height, const TskEditMetrics& m, bool buttonMode, bool useSkinFont);

struct TskEditSideImages {
    // Empty where there is no image.
    TRect Left;
    TRect Right;
    // What is left for the text: two pixels kept from each image.
    TRect Text;
};

// Images of `imageWidth` at the left and the right of the client area.
TskEditSideImages EditSideImages(const TRect& client, int imageWidth, bool left, bool right);

// The height of an edit with text of `textHeight` and images of `imageHeight` (0: none).
int EditHeight(int textHeight, int imageHeight, const TskEditMetrics& m);

}  // namespace corvane
