/*
 * Lends out byte blocks and reuses released ones. blocks_ owns the memory; free_ and capacity_
 * only point into it, so Clear invalidates every block lent out.
 */
#include "Platform/Media/Wave/BlockPool.h"

#include <algorithm>

namespace corvane::media {

TBlockPool::Block* TBlockPool::Take(std::size_t size) {
    auto best = free_.end();
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        const std::size_t capacity = capacity_[*it];
        if (capacity == size) {
            best = it;
            break;
        }
        // A block less than twice the size asked for.
        if (capacity > size && capacity - size < size &&
            (best == free_.end() || capacity < capacity_[*best])) {
            best = it;
        }
    }
    if (best != free_.end()) {
        Block* block = *best;
        free_.erase(best);
        // Only size() changes; capacity_ keeps the original size for later matching.
        block->assign(size, 0);
        return block;
    }
    blocks_.push_back(std::make_unique<Block>(size, 0));
    capacity_[blocks_.back().get()] = size;
    return blocks_.back().get();
}

void TBlockPool::Release(Block* block) {
    // Foreign blocks and repeated releases are ignored.
    if (capacity_.contains(block) && std::ranges::find(free_, block) == free_.end()) {
        free_.push_back(block);
    }
}

void TBlockPool::Clear() {
    free_.clear();
    capacity_.clear();
    blocks_.clear();
}

}  // namespace corvane::media
