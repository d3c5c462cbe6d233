#pragma once
// The speaker through Qt Multimedia's QAudioSink in pull mode, on the media
// thread: the device asks for sound when it has room, and `render` makes
// exactly that much then (no queue of our own in front of the device). The
// device's buffer is kept short, so what is rendered plays soon after.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "Platform/Media/Engine/AudioFrame.h"

class QAudioSink;

namespace corvane::media {

class TAudioOutput {
public:
    using Render = std::function<void(std::span<std::int16_t> out)>;

    // The device's buffer.
    static constexpr std::size_t BufferSamples = AudioFrameSamples * 2;

    // Nothing when there is no such (or no default) output device. `render`
    // is called on this thread while the output lives.
    static std::unique_ptr<TAudioOutput> Open(const std::string& speaker, Render render);
    ~TAudioOutput();

private:
    class TPullDevice;

    TAudioOutput() = default;
    std::unique_ptr<TPullDevice> device_;
    std::unique_ptr<QAudioSink> sink_;  // goes first: it reads the device
};

}  // namespace corvane::media
