#pragma once
// The speaker, asking for sound when it has room: `render` makes exactly
// that much then (no queue of our own in front of the device). Through a
// PulseAudio playback stream of its own (on its own thread, 10 ms at a time
// into a 30 ms buffer), or where there is no PulseAudio through Qt
// Multimedia's QAudioSink in pull mode on the opening thread (20 ms at a
// time). The device's buffer is kept short, so what is rendered plays soon
// after.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "Platform/Media/Engine/AudioFrame.h"
#include "Platform/Media/Engine/PulseStream.h"

class QAudioSink;

namespace corvane::media {

class TAudioOutput {
public:
    using Render = std::function<void(std::span<std::int16_t> out)>;

    // The device's buffer.
    static constexpr std::size_t BufferSamples = AudioFrameSamples * 2;

    // Nothing when there is no such (or no default) output device. `render`
    // is called while the output lives, on its own thread or on this one.
    static std::unique_ptr<TAudioOutput> Open(const std::string& speaker, Render render);
    ~TAudioOutput();

private:
    class TPullDevice;

    TAudioOutput() = default;
    std::unique_ptr<TPulseStream> pulse_;
    std::unique_ptr<TPullDevice> device_;
    std::unique_ptr<QAudioSink> sink_;  // goes first: it reads the device
};

}  // namespace corvane::media
