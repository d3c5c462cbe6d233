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

namespace {

// Qt's PulseAudio sink pulls 20 ms at a time, and only while a whole 20 ms
// fits the stream's buffer; the server starts playing only once the buffer
// is nearly full. A buffer that is no multiple of 20 ms never fills: no
// sound at all.
constexpr qsizetype PullPeriodBytes = AudioRate / 50 * 2;

}  // namespace

std::unique_ptr<TAudioOutput> TAudioOutput::Open(const std::string& speaker, Render render) {
    QAudioDevice chosen = QMediaDevices::defaultAudioOutput();
    for (const QAudioDevice& d : QMediaDevices::audioOutputs())
        if (!speaker.empty() && d.description().toStdString() == speaker)
            chosen = d;
    if (chosen.isNull())
        return nullptr;
    std::unique_ptr<TAudioOutput> out(new TAudioOutput);
    // Without the user's own choice the sound server picks (Qt's default
    // need not be the server's).
    const bool named = chosen.description().toStdString() == speaker;
    out->pulse_ = TPulseStream::OpenPlayback(named ? chosen.id().toStdString() : std::string(), render);
    if (out->pulse_)
        return out;
    QAudioFormat format;
    format.setSampleRate(AudioRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    out->device_ = std::make_unique<TPullDevice>(std::move(render));
    out->device_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // The server keeps its own share (its latency) out of the buffer asked
    // for: ask again in proportion until the rest is whole periods.
    qsizetype asked = static_cast<qsizetype>(BufferSamples * 2);
    for (int attempt = 0; attempt < 4; ++attempt) {
        out->sink_ = std::make_unique<QAudioSink>(chosen, format);
        out->sink_->setBufferSize(asked);
        out->sink_->start(out->device_.get());
        if (out->sink_->error() != QAudio::NoError)
            return nullptr;
        const qsizetype got = out->sink_->bufferSize();
        if (got <= 0 || got % PullPeriodBytes == 0)
            break;
        const qsizetype wanted = (got / PullPeriodBytes + 1) * PullPeriodBytes;
        out->sink_->stop();
        asked = (asked * wanted + got / 2) / got;
    }
    return out;
}

TAudioOutput::~TAudioOutput() {
    pulse_.reset();
    if (sink_)
        sink_->stop();
    sink_.reset();
}

}  // namespace corvane::media
