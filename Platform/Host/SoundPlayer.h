#pragma once
// Who plays the host's sound files. The host asks for one at its first sound,
// so that the audio libraries load only when something is played.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace corvane {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    // Starts the file and returns at once; nothing where it cannot play.
    virtual void Play(const std::string& path) = 0;
    // Sounds started and not yet done.
    virtual std::size_t Playing() const = 0;
};

// Makes the player; null when none can be had (the sounds are then skipped).
using SoundPlayerFactory = std::function<std::unique_ptr<ISoundPlayer>()>;

}  // namespace corvane
