/*
 * Turns the exit dialog's result into a yes or no on closing, launching another instance first
 * when the account is to be changed.
 */
#include "Client/ClientUI/HallGui/HallCloseQuery.h"

#include <QCoreApplication>
#include <QProcess>
#include <utility>

THallCloseQuery::THallCloseQuery(std::function<int()> showExitDialog, std::function<void()> startNewInstance)
    : showExitDialog_(std::move(showExitDialog)), startNewInstance_(std::move(startNewInstance)) {}

bool THallCloseQuery::CanClose(bool loggedIn) const {
    if (!loggedIn)
        return true;
    // With no dialog set, the hall closes as if "exit" had been chosen.
    const int result = showExitDialog_ ? showExitDialog_() : ExitResult;
    if (result == ChangeAccountResult && startNewInstance_)
        startNewInstance_();
    return result == ExitResult || result == ChangeAccountResult;
}

void THallCloseQuery::StartOwnExecutable() {
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}
