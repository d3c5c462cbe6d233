#pragma once
// Buffers for the datagrams the relay forwards, reused once every send of
// them is done: a stream that runs for hours allocates nothing per packet,
// so the process neither grows nor fragments its heap.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace corvane::media {

class TPacketPool {
public:
    // Buffers kept for reuse; more in use at once are made and freed as needed.
    static constexpr std::size_t Kept = 16;

    // A buffer holding a copy of `bytes`: a kept one nobody uses any more
    // when there is one.
    std::shared_ptr<const std::vector<std::uint8_t>> Copy(std::span<const std::uint8_t> bytes);

    std::size_t KeptCount() const { return buffers_.size(); }

private:
    std::vector<std::shared_ptr<std::vector<std::uint8_t>>> buffers_;
};

}  // namespace corvane::media
