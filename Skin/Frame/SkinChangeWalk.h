#pragma once
// The control side of a skin reload, run by a form's frame over its control
// tree (child controls, recursively into every windowed control) when the
// skin messages arrive. A null skin reaches every skinned control.

namespace corvane {

class TskSkinData;
class TWinControl;

// Before the load: only windowed skinned controls forget their element.
void NotifyBeforeChangeSkinData(TskSkinData* skin, TWinControl* root);
// After the load: windowed and windowless skinned controls, edits, memos,
// labels, list views, page controls, link labels, splitters and bevels
// re-read their elements and repaint.
void NotifyChangeSkinData(TskSkinData* skin, TWinControl* root);
// The skin object is going away: every control bound to it drops it and
// shows its plain look.
void NotifySkinDataFreed(TskSkinData* skin, TWinControl* root);

}  // namespace corvane
