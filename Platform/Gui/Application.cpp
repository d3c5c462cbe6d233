/*
 * Ties the main form, the message loop, hints and message hooks to one application object, reached
 * through a global pointer. Run shows the main form and pumps Qt events until Terminate sets a
 * flag. Hooks, posted messages and the clock are passed on to the window system, and hint calls to
 * the hint object, which is built last and outlives the owned components.
 */
#include "Platform/Gui/Application.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "Platform/Gui/ApplicationHints.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

THookRegistration& THookRegistration::operator=(THookRegistration&& o) noexcept {
    if (this != &o) {
        // Drops the hook held so far; overwriting its id first would leave it registered with no
        // owner.
        Reset();
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

void THookRegistration::Reset() {
    // Zero means no hook, so repeated calls and moved-from objects do nothing.
    if (id_)
        TWindowSystem::Instance().RemoveHook(id_);
    id_ = 0;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
    Application = this;
    Screen = new TScreen(this);
    TWindowSystem::Instance();  // created on the main thread, before any post
    SubstituteSystemFaces();
    hints_ = std::make_unique<TApplicationHints>(*this);
}

void TApplication::SetIcon(const TPixelImage& icon) {
    icon_ = icon;
    // Windows without an icon of their own show the application's.
    if (qApp)
        QApplication::setWindowIcon(QtIconOf(icon_));
}

TApplication::~TApplication() {
    hints_->ResetWindow();
    // Runs while hints_ still exists, because Hints() dereferences it.
    DestroyComponents();
    hints_.reset();
    Screen = nullptr;
    // A later TApplication may have taken over the global, which then stays.
    if (Application == this)
        Application = nullptr;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Clears the pointer when the form goes first, so Run doesn't show a destroyed form.
    if (operation == opRemove && component == mainForm_)
        mainForm_ = nullptr;
    if (operation == opRemove && component == Screen)
        Screen = nullptr;
}

void TApplication::SetShowHint(bool value) {
    if (value == showHint_)
        return;
    showHint_ = value;
    if (!value)
        hints_->ResetWindow();
}

void TApplication::SetHintWindowClass(THintWindowClass windowClass) {
    hintWindowClass_ = std::move(windowClass);
    // ActivateHint creates a window only when there is none, so the old one must go for the new
    // class to take effect.
    hints_->ResetWindow();
}

void TApplication::HintMouseMessage(TControl* control, const TMessage& message) {
    if (hints_)
        hints_->MouseMessage(control, message);
}

void TApplication::CancelHint() {
    if (hints_)
        hints_->CancelHint();
}

void TApplication::HideHint() {
    if (hints_)
        hints_->HideHint();
}

void TApplication::ActivateHint(TPoint cursorPos) {
    if (hints_)
        hints_->ActivateHint(cursorPos);
}

void TApplication::Run() {
    if (mainForm_)
        mainForm_->Show();
    // The flag is tested between batches of events and isn't reset here: after Terminate, another
    // Run shows the form and returns.
    while (!terminated_)
        HandleMessage();
}

void TApplication::Terminate() {
    terminated_ = true;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->exit(0);
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Comes second so that messages posted by the event handlers above go out in this same call.
    TWindowSystem::Instance().DeliverPosted();
}

void TApplication::HandleMessage() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::HandleException(const std::exception& e) {
    if (OnException) {
        OnException(this, e);
        return;
    }
    std::string line = std::string("Unhandled exception: ") + e.what();
    if (logWriter_)
        logWriter_(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

THookRegistration TApplication::AddMessageHook(TMessageHook hook) {
    // The hook lasts only as long as the returned object.
    return THookRegistration(TWindowSystem::Instance().AddHook(std::move(hook)));
}

void TApplication::SetClock(const IClock* clock, bool manual) {
    TWindowSystem::Instance().SetClock(clock, manual);
}

}  // namespace corvane
