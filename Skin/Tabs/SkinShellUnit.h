#pragma once
// The skin library's shell unit: its start-up runs before the program's own
// start-up and its shutdown at exit, once per process, in this order:
//   start-up: the desktop root folder, the unit's lock, the apartment;
//   shutdown: the root folder freed, the lock dropped, the apartment left.
// This platform has no component apartment and no shell namespace, so the
// default steps do nothing; the lock guards the unit's own state and the
// thread that ran the start-up is remembered as the one the program's
// browser and audio/video controls run on. The program creates one unit at
// the top of main, before anything else, and lets it go at exit.

#include <functional>
#include <mutex>
#include <thread>

namespace corvane {

class TskShellUnit {
public:
    // The platform's steps; empty ones are skipped.
    struct TSteps {
        std::function<void()> CreateRootFolder;
        std::function<void()> InitializeApartment;
        std::function<void()> FreeRootFolder;
        std::function<void()> UninitializeApartment;
    };

    explicit TskShellUnit(TSteps steps = {});
    ~TskShellUnit();
    TskShellUnit(const TskShellUnit&) = delete;
    TskShellUnit& operator=(const TskShellUnit&) = delete;

    // True for the one unit that ran the start-up; later units do nothing.
    bool Owner() const { return owner_; }
    // Whether a unit's start-up has run and its shutdown not yet.
    static bool Started();
    // The thread the start-up ran on (default-constructed while not started).
    static std::thread::id StartThread();

private:
    TSteps steps_;
    bool owner_ = false;
};

}  // namespace corvane
