#pragma once
// The memory blocks an audio component gives to its device. A request takes
// a free block of exactly the size, else the free block with the smallest
// excess below the size asked for, else a new block. Released blocks are kept
// for reuse; Clear frees them all (the component closes).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace corvane::media {

class TBlockPool {
public:
    using Block = std::vector<std::uint8_t>;

    // A block of at least `size` bytes (its size() is the size asked for).
    Block* Take(std::size_t size);
    void Release(Block* block);
    void Clear();

    std::size_t Allocated() const { return blocks_.size(); }
    std::size_t FreeCount() const { return free_.size(); }

private:
    std::vector<std::unique_ptr<Block>> blocks_;
    std::map<const Block*, std::size_t> capacity_;
    std::vector<Block*> free_;
};

}  // namespace corvane::media
