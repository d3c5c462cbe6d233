#pragma once
// libCorvane.so as the program uses it, for end-to-end tests: the Qt host
// with the build's program folder, and a room window's side of one engine
// (made by the export, its sink printing every call as a line).

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Common/ClientEngineInterfaces.h"
#include "Corvane/Library/CorvaneExports.h"
#include "CorvaneTestPaths.h"
#include "Platform/Host/QtHost.h"
#include "tools/RoomProbe/ViewSinkPrinter.h"

namespace engine_test {

// The Qt host with the program folder of the build, where the socket library
// is; what escapes the engines' timer ticks and posted calls is kept.
class TTestHost final : public corvane::IHostApplication {
public:
    TTestHost() {
        qt_.SetExceptionHandler([this](std::string_view what) { HandleException(what); });
    }

    std::string ProgramFolder() const override { return std::string(CORVANE_PROGRAM_DIR) + "/"; }
    const corvane::IClock& Clock() const override { return qt_.Clock(); }
    corvane::TimerId StartTimer(std::uint32_t ms, std::function<void()> tick) override {
        return qt_.StartTimer(ms, std::move(tick));
    }
    void StopTimer(corvane::TimerId id) override { qt_.StopTimer(id); }
    void Post(std::function<void()> call) override { qt_.Post(std::move(call)); }
    bool PostMessage(corvane::WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) override {
        return qt_.PostMessage(w, m, wp, lp);
    }
    void HandleException(std::string_view what) override { exceptions.emplace_back(what); }

    std::vector<std::string> exceptions;

private:
    corvane::TQtHost qt_;
};

// One room window's side: an engine from the export and a printing sink.
class TWindow {
public:
    explicit TWindow(TCreateClientEngine create)
        : printer_([this](const std::string& line) { lines.push_back(line); }) {
        create(&engine);
        if (engine != nullptr)
            engine->SetViewSink(&sink_);
    }
    ~TWindow() {
        if (engine != nullptr) {
            engine->DetachSocket();
            engine->Release();
        }
    }
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    TViewSinkPrinter& Printer() { return printer_; }

    bool Has(const std::string& prefix) const { return !Starting(prefix).empty(); }
    std::vector<std::string> Starting(const std::string& prefix) const;
    // Lines holding every one of `parts`.
    std::vector<std::string> Holding(std::initializer_list<std::string> parts) const;

    IClientEngine* engine = nullptr;
    std::vector<std::string> lines;

private:
    TViewSinkPrinter printer_;
    IClientViewSink* sink_ = &printer_;
};

}  // namespace engine_test
