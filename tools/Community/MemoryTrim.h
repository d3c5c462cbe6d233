#pragma once
// Gives what the community freed back to the system. The C library keeps the
// memory its threads free (in an arena per thread) for their next requests:
// a crowd's packets, lists and departures leave tens of megabytes resident
// that nothing uses. While any room has members the memory is trimmed every
// TrimEveryMs, and soon after many members left at once; nothing runs while
// the rooms are empty, after one last trim.

#include <cstddef>
#include <memory>
#include <vector>

class QTimer;

class TMemoryTrim {
public:
    static constexpr int TrimEveryMs = 10'000;
    // Members gone since the last trim that call for one at once.
    static constexpr std::size_t LeaveBurst = 100;
    static constexpr int AfterLeaveMs = 200;

    // Lives on the calling thread's loop, for `rooms` rooms.
    explicit TMemoryTrim(std::size_t rooms);
    ~TMemoryTrim();
    TMemoryTrim(const TMemoryTrim&) = delete;
    TMemoryTrim& operator=(const TMemoryTrim&) = delete;

    // Room `room` now has `count` members; from any thread.
    void MembersChanged(std::size_t room, std::size_t count);
    // Trims now; the trims so far.
    void Trim();
    std::size_t Trims() const { return trims_; }

private:
    void Counted(std::size_t room, std::size_t count);

    std::vector<std::size_t> counts_;
    // The most members since the last trim.
    std::size_t high_ = 0;
    std::size_t trims_ = 0;
    std::unique_ptr<QTimer> every_;
    std::unique_ptr<QTimer> afterLeave_;
};
