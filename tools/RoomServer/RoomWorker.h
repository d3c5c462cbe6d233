#pragma once
// Work the room's loop must not wait for (a password's slow hash): done on a
// thread of its own, one piece at a time in order, and its result handed
// back to the loop. The worker waits for the piece under way when it goes;
// pieces not begun and results not yet back by then are dropped.

#include <functional>
#include <memory>
#include <utility>

class QObject;
class QThreadPool;

class TRoomWorker {
public:
    TRoomWorker();
    ~TRoomWorker();
    TRoomWorker(const TRoomWorker&) = delete;
    TRoomWorker& operator=(const TRoomWorker&) = delete;

    // Runs `work` on the worker's thread, then `then` with its result on the
    // loop. `work` touches nothing the loop changes meanwhile.
    template <class TResult>
    void Run(std::function<TResult()> work, std::function<void(TResult)> then) {
        Start([work = std::move(work), then = std::move(then)]() mutable -> std::function<void()> {
            return [result = work(), then = std::move(then)]() mutable { then(std::move(result)); };
        });
    }

private:
    // `job` runs on the thread and gives what runs back on the loop.
    void Start(std::function<std::function<void()>()> job);

    std::unique_ptr<QObject> context_;
    std::unique_ptr<QThreadPool> pool_;
};
