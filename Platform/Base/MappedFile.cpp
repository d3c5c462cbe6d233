#include "Platform/Base/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

std::unique_ptr<TMappedFile> TMappedFile::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    void* data = MAP_FAILED;
    std::size_t size = 0;
    if (::fstat(fd, &status) == 0 && status.st_size > 0) {
        size = static_cast<std::size_t>(status.st_size);
        data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // The mapping holds the file by itself.
    ::close(fd);
    if (data == MAP_FAILED)
        return nullptr;
    return std::unique_ptr<TMappedFile>(new TMappedFile(static_cast<const std::uint8_t*>(data), size));
}

TMappedFile::~TMappedFile() {
    ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

void TMappedFile::HandBackPages() const {
    // A private mapping never written to: its pages come back unchanged.
    ::madvise(const_cast<std::uint8_t*>(data_), size_, MADV_DONTNEED);
}

}  // namespace corvane
