#pragma once
// Whether the hall may close. With nobody logged in it closes without asking;
// otherwise the exit dialog decides: "exit" closes, "change account" starts a
// new instance of the program, which begins at the login window, and closes;
// any other end of the dialog keeps the hall open.

#include <functional>

class THallCloseQuery {
public:
    static constexpr int ExitResult = 1;
    static constexpr int ChangeAccountResult = 6;

    // `showExitDialog` runs the exit dialog modally and gives its result;
    // `startNewInstance` starts the program's own executable once more.
    THallCloseQuery(std::function<int()> showExitDialog, std::function<void()> startNewInstance);

    bool CanClose(bool loggedIn) const;

    // Starts the running program's executable, detached from this one.
    static void StartOwnExecutable();

private:
    std::function<int()> showExitDialog_;
    std::function<void()> startNewInstance_;
};
