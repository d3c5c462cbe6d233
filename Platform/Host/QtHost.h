#pragma once
// The program's host on Qt's event loop (QtCore only; the sounds go to a
// player made on the first one; no QGuiApplication needed). Must be created and used on the thread
// that runs the loop; Post and PostMessage may be called from any thread.

#include <map>
#include <memory>
#include <mutex>

#include "Platform/Host/HostApplication.h"
#include "Platform/Host/SoundPlayer.h"

class QObject;
class QTimer;

namespace corvane {

class TQtHost final : public IHostApplication {
public:
    using ExceptionHandler = std::function<void(std::string_view what)>;

    TQtHost();
    ~TQtHost() override;

    std::string ProgramFolder() const override;
    const IClock& Clock() const override;
    TimerId StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) override;
    void StopTimer(TimerId id) override;
    void Post(std::function<void()> call) override;
    bool PostMessage(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                     std::intptr_t lParam) override;
    void HandleException(std::string_view what) override;
    // Hands an existing file to the player, made by the first such call; each
    // sound lives until it ends or fails, or until the host goes. Without a
    // player nothing is played.
    void PlaySoundFile(const std::string& path) override;
    // Sounds started and not yet done.
    std::size_t PlayingSounds() const;
    // Where the player comes from; set before the first sound.
    void SetSoundPlayers(SoundPlayerFactory makePlayer);

    // The window layer delivers posted messages; until it is set they are dropped.
    void SetMessageDispatcher(MessageDispatcher dispatcher);
    // The application-wide handler (one log line); stderr until it is set.
    void SetExceptionHandler(ExceptionHandler handler);

private:
    std::unique_ptr<QObject> context_;  // posted calls die with the host
    std::map<TimerId, std::unique_ptr<QTimer>> timers_;
    TimerId nextTimer_ = 1;
    std::mutex dispatcherMutex_;
    std::shared_ptr<MessageDispatcher> dispatcher_;
    ExceptionHandler exceptionHandler_;
    SoundPlayerFactory makePlayer_;
    std::unique_ptr<ISoundPlayer> player_;
};

}  // namespace corvane
