#include "tools/MediaRelay/PacketPool.h"

#include <algorithm>

namespace corvane::media {

namespace {
// Room for any datagram the relay takes, so a reused buffer never grows.
constexpr std::size_t BufferCapacity = 2048;
}  // namespace

std::shared_ptr<const std::vector<std::uint8_t>> TPacketPool::Copy(std::span<const std::uint8_t> bytes) {
    // Only the pool holds it: every send of its last packet is done.
    const auto free = std::find_if(buffers_.begin(), buffers_.end(),
                                   [](const auto& buffer) { return buffer.use_count() == 1; });
    if (free != buffers_.end()) {
        (*free)->assign(bytes.begin(), bytes.end());
        return *free;
    }
    auto buffer = std::make_shared<std::vector<std::uint8_t>>();
    buffer->reserve(std::max(bytes.size(), BufferCapacity));
    buffer->assign(bytes.begin(), bytes.end());
    if (buffers_.size() < Kept)
        buffers_.push_back(buffer);
    return buffer;
}

}  // namespace corvane::media
