#pragma once
// The application object: the main form, the message loop, exception
// reporting, hint settings, and the application-wide message hooks.

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Base/Clock.h"
#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/Messages.h"

namespace corvane {

class TApplicationHints;
class TControl;
class TCustomForm;
class THintWindow;
class TScreen;
struct THintInfo;
// Makes the hint window the application shows hints through (HintWindow.h).
using THintWindowClass = std::function<THintWindow*(TComponent* owner)>;
using TShowHintEvent = std::function<void(std::string& hintStr, bool& canShow, THintInfo& hintInfo)>;
using TExceptionEvent = std::function<void(TObject* sender, const std::exception& e)>;
using TMessageHook = std::function<bool(HWND wnd, TMessage& message)>;

// Removes its hook when it goes away; owners keep one per hook they add.
class THookRegistration {
public:
    THookRegistration() = default;
    explicit THookRegistration(int id) : id_(id) {}
    ~THookRegistration() { Reset(); }
    THookRegistration(THookRegistration&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    THookRegistration& operator=(THookRegistration&& o) noexcept;
    THookRegistration(const THookRegistration&) = delete;
    THookRegistration& operator=(const THookRegistration&) = delete;
    void Reset();
    bool Active() const { return id_ != 0; }

private:
    int id_ = 0;
};

class TApplication : public TComponent {
public:
    // Needs a QApplication (made by the program's main or the test harness).
    explicit TApplication(TComponent* owner = nullptr);
    ~TApplication() override;

    // Creates a form owned by the application; the first becomes the main form.
    template <class T>
    T* CreateForm(T** reference = nullptr) {
        T* form = new T(this);
        if (reference)
            *reference = form;
        if (!mainForm_)
            mainForm_ = form;
        form->AfterConstruction();
        return form;
    }
    TCustomForm* MainForm() const { return mainForm_; }
    void SetMainForm(TCustomForm* form) { mainForm_ = form; }

    // Shows the main form and runs the loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles every waiting event and posted message, then returns.
    void ProcessMessages();
    // Waits for and handles at least one event.
    void HandleMessage();

    // An exception escaping a message handler ends here: OnException when
    // assigned, else one line to the log writer.
    void HandleException(const std::exception& e);
    TExceptionEvent OnException;
    void SetLogWriter(std::function<void(const std::string&)> writer) { logWriter_ = std::move(writer); }

    // Hooks see each delivered message before the window procedure.
    [[nodiscard]] THookRegistration AddMessageHook(TMessageHook hook);

    // The clock of window timers and TTimer; `manual` means only the tests
    // move it (TWindowSystem::AdvanceClock through the harness).
    void SetClock(const IClock* clock, bool manual);

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The program's icon (32-bit with alpha): every window's icon where its
    // form has none of its own.
    const TPixelImage& Icon() const { return icon_; }
    void SetIcon(const TPixelImage& icon);
    bool ShowHint() const { return showHint_; }
    // Off hides the hint and lets its window go; on makes a new one of the
    // hint window class for the next hint.
    void SetShowHint(bool value);
    int HintPause() const { return hintPause_; }
    void SetHintPause(int ms) { hintPause_ = ms; }
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int ms) { hintHidePause_ = ms; }
    int HintShortPause() const { return hintShortPause_; }
    void SetHintShortPause(int ms) { hintShortPause_ = ms; }
    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor color) { hintColor_ = color; }
    // The class of the hint window (THintWindow when unset).
    const THintWindowClass& HintWindowClass() const { return hintWindowClass_; }
    void SetHintWindowClass(THintWindowClass windowClass);
    // Asked before each hint shows: may change its text and place, or refuse it.
    TShowHintEvent OnShowHint;
    // Controls tell the application of the pointer and the keys (ApplicationHints.h).
    void HintMouseMessage(TControl* control, const TMessage& message);
    void CancelHint();
    void HideHint();
    void ActivateHint(TPoint cursorPos);
    TApplicationHints& Hints() { return *hints_; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TCustomForm* mainForm_ = nullptr;
    bool terminated_ = false;
    std::function<void(const std::string&)> logWriter_;
    std::string title_;
    TPixelImage icon_;
    bool showHint_ = true;
    int hintPause_ = 500;
    int hintHidePause_ = 2500;
    int hintShortPause_ = 50;
    TColor hintColor_ = clInfoBk;
    THintWindowClass hintWindowClass_;
    std::unique_ptr<TApplicationHints> hints_;
};

// The application and screen objects of the program, as the system names
// them; set while a TApplication exists.
extern TApplication* Application;
extern TScreen* Screen;

}  // namespace corvane
