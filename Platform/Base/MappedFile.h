#pragma once
// A whole file mapped read-only into memory. Its pages are the file's own, so
// once read they can be handed back: they stop counting towards the process's
// memory, and a later read brings them in again from the file (from the
// system's cache when it still holds them).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace corvane {

class TMappedFile {
public:
    // The file mapped; null when it cannot be opened or mapped, or is empty.
    static std::unique_ptr<TMappedFile> Open(const std::string& path);
    ~TMappedFile();
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;

    const std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return size_; }

    // Hands every page back (the content stays readable).
    void HandBackPages() const;

private:
    TMappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace corvane
