#pragma once
// What the hall tells the login window about a login it started.

#include <string>

#include "Platform/Base/WindowTypes.h"

class ILoginWindow {
public:
    static constexpr int LoginAccepted = 0;
    static constexpr int LoginAbandoned = 1;

    virtual ~ILoginWindow() = default;
    // The error box; the inputs are enabled again.
    virtual void ShowLoginError(const std::string& text) = 0;
    // LoginAccepted: take the account lock and close on success;
    // LoginAbandoned: close with result 2 (the update road).
    virtual void FinishLogin(int code) = 0;
    // Hides the window and runs the update window; true when it completed.
    virtual bool RunUpdate() = 0;
    // The owner of the boxes shown on the window's behalf.
    virtual corvane::HWND WindowHandle() const = 0;
};
