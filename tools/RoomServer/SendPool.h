#pragma once
// Threads that write one turn's broadcasts to many links at once: a room
// that fans a line out to a crowd waits for the longest share of the links'
// writes, not for their sum. The caller writes a share itself and returns
// once every share is written; the threads sleep in between.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

class TSendPool {
public:
    // One link's bytes; Written says how many the system took.
    struct TJob {
        int Fd = -1;
        std::span<const std::uint8_t> Bytes;
        std::size_t Written = 0;
    };

    // Fewer jobs than this are written by the caller alone.
    static constexpr std::size_t ShareSize = 64;

    explicit TSendPool(std::size_t threads);
    ~TSendPool();
    TSendPool(const TSendPool&) = delete;
    TSendPool& operator=(const TSendPool&) = delete;

    // Writes what each link takes now, without waiting for any.
    void Send(std::span<TJob> jobs);

private:
    void Run(std::size_t index);
    // The jobs of share `index` of `shares`.
    static std::span<TJob> Share(std::span<TJob> jobs, std::size_t index, std::size_t shares);
    static void Write(std::span<TJob> jobs);

    const std::size_t threadCount_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::span<TJob> jobs_;
    std::uint64_t round_ = 0;
    std::size_t busy_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};
