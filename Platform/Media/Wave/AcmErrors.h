#pragma once
// The wave-audio components' exceptions, and the messages of the multimedia
// result codes.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace corvane::media {

class EACMError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EACMCodecError : public EACMError {
public:
    using EACMError::EACMError;
};
class EACMAudioIOError : public EACMError {
public:
    using EACMError::EACMError;
};
class EACMAudioInError : public EACMAudioIOError {
public:
    using EACMAudioIOError::EACMAudioIOError;
};
class EACMAudioOutError : public EACMAudioIOError {
public:
    using EACMAudioIOError::EACMAudioIOError;
};

// The message of a non-zero result code, led by `prefix` and a line break
// (nothing when the prefix is empty).
std::string MMErrorMessage(std::uint32_t code, const std::string& prefix);

// Nothing for 0; otherwise throws E with the code's message.
template <typename E>
void RaiseMMError(std::uint32_t code, const std::string& prefix) {
    if (code != 0) {
        throw E(MMErrorMessage(code, prefix));
    }
}

}  // namespace corvane::media
