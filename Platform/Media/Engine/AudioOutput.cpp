#include "Platform/Media/Engine/AudioOutput.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <vector>

namespace corvane::media {

// What the sink reads: rendered on each read, as much as asked for.
class TAudioOutput::TPullDevice final : public QIODevice {
public:
    explicit TPullDevice(Render render) : render_(std::move(render)) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return static_cast<qint64>(BufferSamples * 2); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const auto samples = static_cast<std::size_t>(maxSize / 2);
        if (samples == 0)
            return 0;
        buffer_.assign(samples, 0);
        render_(buffer_);
        for (std::size_t i = 0; i < samples; ++i) {
            const auto s = static_cast<std::uint16_t>(buffer_[i]);
            data[2 * i] = static_cast<char>(s & 0xFF);
            data[2 * i + 1] = static_cast<char>(s >> 8);
        }
        return static_cast<qint64>(samples * 2);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Render render_;
    std::vector<std::int16_t> buffer_;
};

std::unique_ptr<TAudioOutput> TAudioOutput::Open(const std::string& speaker, Render render) {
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
    out->device_ = std::make_unique<TPullDevice>(std::move(render));
    out->device_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    out->sink_ = std::make_unique<QAudioSink>(chosen, format);
    out->sink_->setBufferSize(static_cast<qsizetype>(BufferSamples * 2));
    out->sink_->start(out->device_.get());
    if (out->sink_->error() != QAudio::NoError)
        return nullptr;
    return out;
}

TAudioOutput::~TAudioOutput() {
    if (sink_)
        sink_->stop();
    sink_.reset();
}

}  // namespace corvane::media
