#include "Platform/Media/Engine/AudioOutput.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace corvane::media {

std::unique_ptr<TAudioOutput> TAudioOutput::Open(const std::string& speaker) {
    QAudioDevice chosen = QMediaDevices::defaultAudioOutput();
    for (const QAudioDevice& d : QMediaDevices::audioOutputs())
        if (!speaker.empty() && d.description().toStdString() == speaker)
            chosen = d;
    if (chosen.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(AudioRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    std::unique_ptr<TAudioOutput> out(new TAudioOutput);
    out->sink_ = std::make_unique<QAudioSink>(chosen, format);
    // Four frames of room: enough against the timer's jitter, little delay.
    out->sink_->setBufferSize(static_cast<qsizetype>(AudioFrameSamples * 2 * 4));
    out->device_ = out->sink_->start();
    if (out->device_ == nullptr)
        return nullptr;
    return out;
}

TAudioOutput::~TAudioOutput() {
    if (sink_)
        sink_->stop();
}

void TAudioOutput::Write(const TAudioFrame& frame) {
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(frame.size() * 2));
    for (const std::int16_t s : frame) {
        bytes.append(static_cast<char>(s & 0xFF));
        bytes.append(static_cast<char>((s >> 8) & 0xFF));
    }
    if (sink_->bytesFree() >= bytes.size())
        device_->write(bytes);
}

}  // namespace corvane::media
