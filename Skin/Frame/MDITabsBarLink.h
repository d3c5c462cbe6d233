#pragma once
// What the MDI main form's frame asks of the MDI tabs bar linked to it. The
// bar lives in a library above the frame's, so the frame sees it only
// through this.

namespace corvane {

class TCustomForm;

class IskMDITabsBar {
public:
    virtual ~IskMDITabsBar() = default;
    virtual void AddTab(TCustomForm* child) = 0;
    virtual void DeleteTab(TCustomForm* child) = 0;
    // The child's caption changed: its tab is drawn again.
    virtual void DrawChildTab(TCustomForm* child) = 0;
    // The active child changed.
    virtual void UpdateActiveTab() = 0;
};

}  // namespace corvane
