#pragma once
// Message boxes with the error, information, warning and question icons, and
// the input box. Tests (and headless runs) answer them through a responder
// instead of showing a window.

#include <functional>
#include <optional>
#include <string>

#include "Platform/Gui/Messages.h"

namespace corvane {

enum : UINT {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct TDialogRequest {
    enum TKind { MessageBox, InputBox } kind = MessageBox;
    std::string text;  // message or prompt
    std::string caption;
    UINT flags = 0;     // MB_* for message boxes
    std::string value;  // the input box's default
};
struct TDialogAnswer {
    int result = IDOK;  // the button
    std::string value;  // the input box's text
};
using TDialogResponder = std::function<TDialogAnswer(const TDialogRequest&)>;

// Installs (or with nullptr removes) the responder; returns the previous one.
TDialogResponder SetDialogResponder(TDialogResponder responder);

// Shows a modal message box owned by `owner` (may be null); returns IDOK,
// IDCANCEL, IDYES, IDNO ...
int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags);
void ShowMessage(const std::string& text);
// The text entered, or `defaultValue` when cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue);
// The text entered, or nothing when cancelled.
std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultValue);

}  // namespace corvane
