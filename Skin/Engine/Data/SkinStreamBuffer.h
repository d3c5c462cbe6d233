#pragma once
// The room an inflated skin stream is written into: pages of its own, taken
// from the system only where bytes are written (never cleared first), and
// handed back piece by piece once what lay there has been read for good,
// so that a picture decoded from the stream does not stay in memory twice.

#include <cstddef>
#include <cstdint>
#include <span>

namespace corvane {

class TskSkinStreamBuffer {
public:
    TskSkinStreamBuffer() = default;
    // Room for `capacity` bytes, none of them used; throws std::bad_alloc
    // when the system has no room.
    explicit TskSkinStreamBuffer(std::size_t capacity);
    ~TskSkinStreamBuffer();
    TskSkinStreamBuffer(TskSkinStreamBuffer&& other) noexcept;
    TskSkinStreamBuffer& operator=(TskSkinStreamBuffer&& other) noexcept;
    TskSkinStreamBuffer(const TskSkinStreamBuffer&) = delete;
    TskSkinStreamBuffer& operator=(const TskSkinStreamBuffer&) = delete;

    // The room to take for at least `bytes`: once it reaches a huge page,
    // whole huge pages, so that where the system allows them its end is not
    // written page by page (a page fault each) after a huge page at its start.
    static std::size_t RoomFor(std::size_t bytes);

    std::uint8_t* Data() { return data_; }
    const std::uint8_t* Data() const { return data_; }
    std::size_t Capacity() const { return capacity_; }
    // The bytes written so far, at most the capacity.
    std::size_t Size() const { return size_; }
    void SetSize(std::size_t size) { size_ = size < capacity_ ? size : capacity_; }
    std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }

    // The room past the bytes written goes back to the system: on a huge
    // page it would stay in memory though never written. No byte is
    // written after it.
    void Fit();

    // The whole pages within `part` (a part of Bytes()) go back to the
    // system: their bytes must not be read again. Pages shared with bytes
    // outside `part` are kept, so parts given back from several threads at
    // once never touch each other's bytes.
    void GiveBack(std::span<const std::uint8_t> part) const;

private:
    void Unmap();

    std::uint8_t* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace corvane
