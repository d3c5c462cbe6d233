/*
 * Hands out the screen's forms as objects that forward messages to a window handle. A handle gets
 * its wrapper the first time it is listed and keeps it afterwards, so pointers returned earlier
 * stay valid when the list is asked for again.
 */
#include "Skin/Engine/Window/SkScreenFormList.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

// A form's window by handle: a form freed meanwhile makes the send a no-op.
class TskScreenFormList::TFormWindow : public ISkinForm {
public:
    explicit TFormWindow(HWND handle) : handle_(handle) {}
    void SetClassName(std::string name) { className_ = std::move(name); }
    std::string_view FormClassName() const override { return className_; }
    void SendMessage(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) override {
        corvane::SendMessage(handle_, msg, wParam, lParam);
    }

private:
    HWND handle_;
    std::string className_;
};

TskScreenFormList::TskScreenFormList() = default;
TskScreenFormList::~TskScreenFormList() = default;

std::vector<ISkinForm*> TskScreenFormList::Forms() const {
    std::vector<ISkinForm*> forms;
    if (!Screen)
        return forms;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* form = Screen->Forms(i);
        // A handle not seen before gets an empty entry here, which the check below fills.
        auto& window = windows_[form->Handle()];
        if (!window)
            window = std::make_unique<TFormWindow>(form->Handle());
        // Set on each listing, because the system can reuse a freed handle for a form of another
        // class.
        window->SetClassName(form->ClassName());
        forms.push_back(window.get());
    }
    return forms;
}

}  // namespace corvane
