#pragma once
// What a top-level form tells the window manager of its size: the smallest
// size it may be given (the window manager's own resizing and maximising
// respect it, as our own size-move loop respects WM_GETMINMAXINFO).

namespace corvane {

class TCustomForm;

// `width` x `height` of the whole window; 0 x 0 lifts the limit.
void SetWindowMinimumSize(TCustomForm& form, int width, int height);

}  // namespace corvane
