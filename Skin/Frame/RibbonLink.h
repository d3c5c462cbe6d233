#pragma once
// What a form's frame asks of the ribbon linked to it. The ribbon lives in a
// library above the frame's, so the frame sees it only through this.

namespace corvane {

class IskRibbon {
public:
    virtual ~IskRibbon() = default;
    // An MDI child of the main form was maximised or restored: the child's
    // system buttons appear on the strip, or go.
    virtual void MDIChildMaximized() = 0;
    virtual void MDIChildRestored() = 0;
    // The system menu key: the application menu closes and the ribbon takes
    // the focus.
    virtual void SystemMenuKey() = 0;
};

}  // namespace corvane
