#include "Skin/Engine/Data/SkinStreamBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>
#include <utility>

namespace corvane {
namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

std::uintptr_t PageSize() {
    static const auto size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

std::size_t TskSkinStreamBuffer::RoomFor(std::size_t bytes) {
    if (bytes < kHugePageBytes || bytes > SIZE_MAX - kHugePageBytes)
        return bytes;
    return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

TskSkinStreamBuffer::TskSkinStreamBuffer(std::size_t capacity) {
    if (capacity == 0)
        return;
    // A room of a huge page or more starts on one: the stream is written
    // from end to end at once, and where the system allows huge pages each
    // costs one fault instead of one per page.
    const std::size_t slack = capacity >= kHugePageBytes ? kHugePageBytes : 0;
    void* room = mmap(nullptr, capacity + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
    auto* start = static_cast<std::uint8_t*>(room);
    if (slack != 0) {
        const auto at = reinterpret_cast<std::uintptr_t>(room);
        auto* aligned = reinterpret_cast<std::uint8_t*>((at + slack - 1) / slack * slack);
        if (aligned != start)
            munmap(start, static_cast<std::size_t>(aligned - start));
        const std::size_t tail = slack - static_cast<std::size_t>(aligned - start);
        if (tail != 0)
            munmap(aligned + capacity, tail);
        madvise(aligned, capacity, MADV_HUGEPAGE);
        start = aligned;
    }
    data_ = start;
    capacity_ = capacity;
}

TskSkinStreamBuffer::~TskSkinStreamBuffer() {
    Unmap();
}

TskSkinStreamBuffer::TskSkinStreamBuffer(TskSkinStreamBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      size_(std::exchange(other.size_, 0)) {}

TskSkinStreamBuffer& TskSkinStreamBuffer::operator=(TskSkinStreamBuffer&& other) noexcept {
    if (this != &other) {
        Unmap();
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void TskSkinStreamBuffer::Unmap() {
    if (data_)
        munmap(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
    size_ = 0;
}

void TskSkinStreamBuffer::Fit() {
    const std::uintptr_t page = PageSize();
    const std::size_t kept = (size_ + page - 1) / page * page;
    if (kept == 0) {
        Unmap();
    } else if (kept < capacity_) {
        munmap(data_ + kept, capacity_ - kept);
        capacity_ = kept;
    }
    // Written for good: from here on pages are only handed back, and the
    // system must not gather them into a huge page again (it would fill
    // every page handed back with zeros and keep the whole page).
    if (data_)
        madvise(data_, capacity_, MADV_NOHUGEPAGE);
}

void TskSkinStreamBuffer::GiveBack(std::span<const std::uint8_t> part) const {
    if (part.empty() || part.data() < data_ || part.data() + part.size() > data_ + size_)
        return;
    const std::uintptr_t page = PageSize();
    const auto begin = reinterpret_cast<std::uintptr_t>(part.data());
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + part.size()) / page * page;
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace corvane
