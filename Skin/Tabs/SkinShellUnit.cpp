/*
 * Runs the start-up steps for a unit built while none is started, and the shutdown steps when that
 * owning unit is destroyed. Units built in between run nothing. One mutex-guarded state, shared by
 * all units, decides ownership and answers the static queries.
 */
#include "Skin/Tabs/SkinShellUnit.h"

namespace corvane {
namespace {

// The unit-wide state the shell unit keeps: whether it started, and where.
struct TShellUnitState {
    std::mutex lock;
    bool started = false;
    std::thread::id thread;
};

TShellUnitState& State() {
    static TShellUnitState state;
    return state;
}

void Run(const std::function<void()>& step) {
    if (step)
        step();
}

}  // namespace

TskShellUnit::TskShellUnit(TSteps steps) : steps_(std::move(steps)) {
    TShellUnitState& s = State();
    // The steps run under this non-recursive lock, so a step must not build another unit or call
    // Started or StartThread.
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.started)
        return;
    Run(steps_.CreateRootFolder);
    Run(steps_.InitializeApartment);
    // Set only after both steps return; a step that throws leaves the state unstarted.
    s.started = true;
    s.thread = std::this_thread::get_id();
    owner_ = true;
}

TskShellUnit::~TskShellUnit() {
    if (!owner_)
        return;
    TShellUnitState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    Run(steps_.FreeRootFolder);
    Run(steps_.UninitializeApartment);
    s.started = false;
    s.thread = {};
}

bool TskShellUnit::Started() {
    TShellUnitState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.started;
}

std::thread::id TskShellUnit::StartThread() {
    TShellUnitState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.thread;
}

}  // namespace corvane
