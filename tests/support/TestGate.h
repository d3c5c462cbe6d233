#pragma once
// A gate that work on another thread stops at until the test opens it: for
// tests of what a server does while a slow step (a password check) is under
// way. Copies (the ones the work keeps) share the test's gate and may outlive
// its body; the test's own gate opens when it goes, so nothing is left
// waiting however the test ends.
//
//   TTestGate gate;
//   server.SetCheck([gate](...) { if (gate.Arrive() == 1) gate.Wait(); ... });
//   ASSERT_TRUE(PumpUntil([&] { return gate.Arrivals() == 1; }));
//   ...what happens meanwhile...
//   gate.Open();

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace corvane::test {

class TTestGate {
public:
    TTestGate() : state_(std::make_shared<TState>()), owner_(true) {}
    TTestGate(const TTestGate& other) : state_(other.state_), owner_(false) {}
    TTestGate& operator=(const TTestGate&) = delete;
    ~TTestGate() {
        if (owner_)
            Open();
    }

    // Counts one arrival at the gate; its number, from 1.
    int Arrive() const { return ++state_->arrivals; }
    int Arrivals() const { return state_->arrivals; }
    // Waits until the gate is open.
    void Wait() const { state_->opened.wait(); }
    void Open() const {
        std::call_once(state_->once, [state = state_.get()] { state->open.set_value(); });
    }

private:
    struct TState {
        std::promise<void> open;
        std::shared_future<void> opened = open.get_future().share();
        std::atomic<int> arrivals{0};
        std::once_flag once;
    };
    std::shared_ptr<TState> state_;
    bool owner_;  // the test's own gate, not a copy the work keeps
};

}  // namespace corvane::test
