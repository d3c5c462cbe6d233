#pragma once
// The client window of an MDI main form: the form's MDI children live in it
// as child windows. It keeps them in the order they came, knows the active
// one (the one last pressed, shown or activated), tells the children of an
// activation change with WM_NCACTIVATE, tiles or cascades them, keeps the
// minimised ones along its bottom edge, and closes the active one on Ctrl+F4.

#include <functional>
#include <vector>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

class TCustomForm;

// Asked of an MDI child by its client before an arrangement: the answer is
// the child's window state (a skinned frame keeps its own).
constexpr UINT CM_MDICHILDSTATE = CM_BASE + 60;

class TMDIClient : public TWinControl {
public:
    explicit TMDIClient(TCustomForm& form);
    ~TMDIClient() override;

    TCustomForm& Form() const { return form_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    TCustomForm* Children(int index) const;
    // The active child: visible, or null when none is.
    TCustomForm* ActiveChild() const { return active_; }

    // A child joins (it becomes a child window of the client) or leaves.
    void AddChild(TCustomForm* child);
    void RemoveChild(TCustomForm* child);
    // The child comes to the front and becomes the active one.
    void ActivateChild(TCustomForm* child);
    // A child was shown or hidden: shown ones become active, a hidden
    // active one passes the activation to the next visible child.
    void ChildVisibilityChanged(TCustomForm* child);
    // Side by side in a grid filling the client (above the row of minimised
    // children), or stepped from the top left. A maximised child is restored
    // first; minimised ones keep their places.
    void Tile();
    void Cascade();
    // The next visible child after the active one becomes active.
    void Next();
    // The minimised children in rows along the bottom edge, from the left,
    // in the order they had there (the client does it whenever it is sized,
    // so that none is left out of sight).
    void ArrangeIcons();

    // After every change of the active child (also to none).
    std::function<void()> OnActiveChildChange;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void WMSize(TMessage& m) override;

private:
    bool PressHook(HWND wnd, const TMessage& m);
    // The platform's MDI keys, before the focused window sees them: Ctrl+F4
    // closes the active child (WM_SYSCOMMAND, SC_CLOSE).
    bool KeyHook(HWND wnd, const TMessage& m);
    TCustomForm* ChildOf(HWND wnd) const;
    void SetActive(TCustomForm* child);
    std::vector<TCustomForm*> VisibleChildren() const;
    // The visible children that take part in an arrangement, a maximised one
    // restored; `iconsTop` becomes the top of the minimised ones' row.
    std::vector<TCustomForm*> ArrangedChildren(int& iconsTop);

    TCustomForm& form_;
    std::vector<TCustomForm*> children_;
    TCustomForm* active_ = nullptr;
    THookRegistration pressHook_;
    THookRegistration keyHook_;
};

}  // namespace corvane
