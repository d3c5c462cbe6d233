#pragma once
// The mixed sound to the speaker through Qt Multimedia's QAudioSink, on the
// media thread. Frames that find the device's buffer full are dropped rather
// than queued, so the sound never falls behind the pictures.

#include <memory>
#include <string>

#include "Platform/Media/Engine/AudioFrame.h"

class QAudioSink;
class QIODevice;

namespace corvane::media {

class TAudioOutput {
public:
    // Nothing when there is no such (or no default) output device.
    static std::unique_ptr<TAudioOutput> Open(const std::string& speaker);
    ~TAudioOutput();

    void Write(const TAudioFrame& frame);

private:
    TAudioOutput() = default;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr;
};

}  // namespace corvane::media
