/*
 * Styles a hint window and shows it at the mouse, shifting the measured rectangle by the cursor's
 * position and reach.
 */
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"

#include "Client/ClientUI/ShellGui/ShellRoutines.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"

using namespace corvane;

TZorv_HintWindow::TZorv_HintWindow(TComponent* owner) : THintWindow(owner) {}

void TZorv_HintWindow::UseProgramFont() {
    Font().SetName("宋体");
    Font().SetCharset(GB2312_CHARSET);
    Font().SetSize(9);
    SetColor(Application ? Application->HintColor() : clInfoBk);
}

void TZorv_HintWindow::ShowBelowCursor(const std::string& hint) {
    TRect rect = CalcHintRect(Screen ? Screen->Width() : 0, hint);
    const TPoint cursor = GetCursorPos();
    // A rectangle at (0, 0) with the cursor at (100, 200) and a reach of 32 moves to (100, 232).
    rect.Offset(cursor.X, cursor.Y + GetCursorHeight());
    ActivateHint(rect, hint);
}
