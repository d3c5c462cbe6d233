#pragma once
// Every mixer device of the sound system, listed from the highest device
// number down (list position i holds device Count - 1 - i), as the mixer
// wrapper has always listed them.

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Media/Mixer/MixerDriver.h"

namespace corvane::media {

class tMsMixer;

class tMsMixerSystem {
public:
    explicit tMsMixerSystem(IMixerDriver& driver);
    virtual ~tMsMixerSystem();
    tMsMixerSystem(const tMsMixerSystem&) = delete;
    tMsMixerSystem& operator=(const tMsMixerSystem&) = delete;

    virtual void Refresh();
    int Count() const { return static_cast<int>(mixers_.size()); }
    // Null when i is out of range.
    tMsMixer* Item(int i) const;
    IMixerDriver& Driver() const { return driver_; }

private:
    IMixerDriver& driver_;
    std::vector<std::unique_ptr<tMsMixer>> mixers_;
};

}  // namespace corvane::media
