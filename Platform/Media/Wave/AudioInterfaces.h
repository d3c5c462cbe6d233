#pragma once
// How audio components hand recorded or played blocks to each other: a
// subject publishes each block to its attached observers.

#include <cstddef>
#include <cstdint>

namespace corvane::media {

class TdeWaveFormat;
class IdeAudioObserver;

class IdeAudioSubject {
public:
    virtual ~IdeAudioSubject() = default;
    virtual void Attach(IdeAudioObserver* observer) = 0;
    virtual void Detach(IdeAudioObserver* observer) = 0;
    virtual const TdeWaveFormat& GetFormat() const = 0;
};

class IdeAudioObserver {
public:
    virtual ~IdeAudioObserver() = default;
    virtual void DataReady(IdeAudioSubject* subject, const std::uint8_t* data, std::size_t size) = 0;
    // The subject is going away; the observer forgets it.
    virtual void SubjectFreed(IdeAudioSubject* subject) = 0;
};

}  // namespace corvane::media
