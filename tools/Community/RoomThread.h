#pragma once
// A thread with an event loop of its own for one room server and its room:
// they are made, called and destroyed on it, so that a crowded room holds up
// neither the other rooms nor the login server.

#include <functional>
#include <memory>

class QObject;
class QThread;

class TRoomThread {
public:
    // Starts the thread.
    TRoomThread();
    // Ends the loop and waits for the thread; what lives on it must be gone
    // (destroyed through Call) by then.
    ~TRoomThread();
    TRoomThread(const TRoomThread&) = delete;
    TRoomThread& operator=(const TRoomThread&) = delete;

    // Runs `work` on the thread's loop and waits until it has run.
    void Call(const std::function<void()>& work);
    // Runs `work` on the thread's loop later, without waiting: for what one
    // room tells another, which may be telling it something at the same time.
    void Post(std::function<void()> work);

private:
    std::unique_ptr<QThread> thread_;
    // Lives on the thread: what is called there is posted to it.
    std::unique_ptr<QObject> context_;
};
