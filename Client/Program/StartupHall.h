#pragma once
// What start-up needs of the hall window: the form that becomes the main
// window once a login succeeds, and the hall's side of the login.

#include "Client/ClientUI/Login/LoginHall.h"
#include "Platform/Gui/Form.h"

class IStartupHall {
public:
    virtual ~IStartupHall() = default;
    virtual corvane::TCustomForm& Form() = 0;
    virtual ILoginHall& LoginHall() = 0;
    // Once the login succeeded, before the message loop runs.
    virtual void ShowMain() { Form().Show(); }
};
