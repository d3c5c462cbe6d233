#pragma once
// The frame's MDI side. A maximised child's frame drops its non-client area
// and fills the main form's MDI client area; the main form's frame then
// carries the child's caption and tells its menu bar to show the child's
// buttons. Each shown child gets an item in the main form's window menu,
// linked to that child, and a tab on the MDI tabs bar. The main form's frame
// holds the MDI client window while the frame lives.

#include <string>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/Messages.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/Form.h"

namespace corvane {

class IskMDITabsBar;
class IskRibbon;
class TCustomForm;
class TskMDIClientHook;
class TskSkinFrame;

class TskFrameMDI {
public:
    explicit TskFrameMDI(TskSkinFrame& frame);
    ~TskFrameMDI();
    TskFrameMDI(const TskFrameMDI&) = delete;
    TskFrameMDI& operator=(const TskFrameMDI&) = delete;

    IskMDITabsBar* TabsBar() const { return tabsBar_; }
    void SetTabsBar(IskMDITabsBar* value) { tabsBar_ = value; }
    IskRibbon* Ribbon() const { return ribbon_; }
    void SetRibbon(IskRibbon* value) { ribbon_ = value; }
    bool ChildMaximized() const { return childMaximized_; }

    // The form is a child inside an MDI client window.
    bool IsChildForm() const;
    // The main form's frame, for a child's frame.
    TskSkinFrame* MainFormFrame() const;
    std::string FrameCaption() const;
    TPoint WindowOrigin() const;
    void GetClientArea(TRect& r) const;
    void RealignChildren();
    void ApplyChildState(TWindowState value);

    // Messages before the frame's own handling (true: answered) and the
    // child's notifications to the main form's frame after it.
    bool HookMessage(TMessage& m);
    void AfterMessage(TMessage& m);
    void ChildGone(TCustomForm* child);
    void ClientWndProc(TMessage& m);
    // The MDI client gets its own procedure back.
    void ReleaseClient();
    // An owned component freed from elsewhere is only let go of.
    void ComponentRemoved(TComponent* component);

    void AddChildMenuItem(TCustomForm* child);
    void RemoveChildMenuItem(TCustomForm* child);
    void RenameChildMenuItem(TCustomForm* child);
    void CheckChildMenuItems();
    void AddChildTab(TCustomForm* child);
    void RemoveChildTab(TCustomForm* child);
    void RedrawChildTab(TCustomForm* child);
    void RefreshMenuBar();
    void RefreshTabsBar();

private:
    void InstallClientHook();
    // The child's bounds filling the main form's client area left by its aligned controls.
    void FillClientArea();
    // A minimised child's size, and its place in the row of minimised ones.
    TSize MinimizedSize() const;
    TRect IconSlot(TSize size) const;

    TskSkinFrame& frame_;
    IskMDITabsBar* tabsBar_ = nullptr;
    IskRibbon* ribbon_ = nullptr;
    bool childMaximized_ = false;
    TComponentPtr<TskMDIClientHook> hook_;
};

}  // namespace corvane
