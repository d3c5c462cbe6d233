#pragma once
// The probe's host: Qt's event loop (TQtHost), with the program folder the
// engine library and the socket library are loaded from. In the build the
// probe lies in the tools folder beside the program folder, not in it.

#include <string>
#include <utility>

#include "Platform/Host/QtHost.h"

class TProbeHost final : public corvane::IHostApplication {
public:
    // The folder of the probe's executable when it holds libCorvane.so,
    // otherwise the program folder beside it ("../program/").
    static std::string FindProgramFolder();

    explicit TProbeHost(std::string programFolder);

    corvane::TQtHost& Loop() { return loop_; }

    std::string ProgramFolder() const override { return programFolder_; }
    const corvane::IClock& Clock() const override { return loop_.Clock(); }
    corvane::TimerId StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) override {
        return loop_.StartTimer(intervalMs, std::move(onTick));
    }
    void StopTimer(corvane::TimerId id) override { loop_.StopTimer(id); }
    void Post(std::function<void()> call) override { loop_.Post(std::move(call)); }
    bool PostMessage(corvane::WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                     std::intptr_t lParam) override {
        return loop_.PostMessage(window, msg, wParam, lParam);
    }
    void HandleException(std::string_view what) override { loop_.HandleException(what); }
    void PlaySoundFile(const std::string& path) override { loop_.PlaySoundFile(path); }

private:
    corvane::TQtHost loop_;
    std::string programFolder_;
};
