#pragma once
// The host's sound files through Qt Multimedia's sound effects, on the
// default audio output. Lives on the thread of the event loop.

#include <memory>

#include "Platform/Host/SoundPlayer.h"

class QObject;

namespace corvane::media {

class TQtSoundPlayer final : public ISoundPlayer {
public:
    TQtSoundPlayer();
    ~TQtSoundPlayer() override;

    // A machine without an output plays nothing.
    void Play(const std::string& path) override;
    std::size_t Playing() const override;

private:
    std::unique_ptr<QObject> context_;  // the sounds playing, its children
};

}  // namespace corvane::media
