/*
 * Runs one wave stream, in which callers queue blocks and get each back as a posted message. Real
 * input fills blocks as Qt reports data, the tone fills one block a tick, and output feeds bytes
 * to the sink and returns blocks once they have played. All three share the block queue, whose
 * front is always the oldest block. Create must succeed first, since it makes the timer and the Qt
 * objects, and input also waits for Start. The timer runs only while there is work for it.
 */
#include "Platform/Media/Devices/QtWaveDevice.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

#include "Platform/Host/HostApplication.h"
#include "Platform/Media/Devices/SyntheticSources.h"

namespace corvane::media {

namespace {

constexpr int kOutputPollMs = 10;
constexpr int kShortestBlockMs = 10;

QAudioFormat ToQt(const TdeWaveFormat& format) {
    QAudioFormat qt;
    qt.setSampleRate(static_cast<int>(format.SamplesPerSec()));
    qt.setChannelCount(format.Channels());
    // Create has already refused sizes other than 8 and 16 bits.
    qt.setSampleFormat(format.BitsPerSample() == 16 ? QAudioFormat::Int16 : QAudioFormat::UInt8);
    return qt;
}

}  // namespace

TQtWaveDevice::TQtWaveDevice(IHostApplication& host, TKind kind, const TdeWaveFormat& format,
                             WaveCallback callback)
    : host_(host), kind_(kind), format_(format), callback_(std::move(callback)) {}

// Stops the stream but posts nothing for blocks still queued; Reset does that.
TQtWaveDevice::~TQtWaveDevice() {
    if (timer_) {
        timer_->stop();
    }
    if (source_) {
        source_->stop();
    }
    if (sink_) {
        sink_->stop();
    }
}

bool TQtWaveDevice::Create(const QAudioDevice* device) {
    const bool pcm = format_.FormatTag() == WAVE_FORMAT_PCM &&
                     (format_.BitsPerSample() == 8 || format_.BitsPerSample() == 16) &&
                     format_.Channels() >= 1;
    if (!pcm) {
        return false;
    }
    timer_ = std::make_unique<QTimer>();
    // The tone needs no audio hardware, so it is ready before a device is chosen.
    if (kind_ == TKind::Tone) {
        // One block a tick, at the pace the block lasts.
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { MakeTone(); });
        return true;
    }
    const QAudioFormat qt = ToQt(format_);
    const QAudioDevice chosen = device != nullptr       ? *device
                                : kind_ == TKind::Input ? QMediaDevices::defaultAudioInput()
                                                        : QMediaDevices::defaultAudioOutput();
    if (chosen.isNull() || !chosen.isFormatSupported(qt)) {
        return false;
    }
    if (kind_ == TKind::Input) {
        source_ = std::make_unique<QAudioSource>(chosen, qt);
        return true;
    }
    sink_ = std::make_unique<QAudioSink>(chosen, qt);
    // Output starts here, so written data can flow at once, while an input source waits for Start.
    io_ = sink_->start();
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        // Feeding comes first so that CheckPlayed sees what is still unwritten after this tick.
        Feed();
        CheckPlayed();
    });
    return io_ != nullptr;
}

void TQtWaveDevice::Post(std::uint32_t msg, WaveBlockId block, std::vector<std::uint8_t> data) {
    // The message carries its own copy of the callback and no pointer to this device, so it can
    // still be delivered after the device is closed.
    host_.Post([callback = callback_, msg, block, data = std::move(data)]() mutable {
        if (callback) {
            callback(TWaveMessage{msg, block, std::move(data)});
        }
    });
}

void TQtWaveDevice::AddBuffer(WaveBlockId block, std::uint32_t size) {
    blocks_.push_back(TBlock{block, size, {}, 0});
    UpdateTimer();
}

void TQtWaveDevice::Start() {
    started_ = true;
    if (kind_ == TKind::Input && source_) {
        io_ = source_->start();
        if (io_ != nullptr) {
            QObject::connect(io_, &QIODevice::readyRead, [this] { ReadInput(); });
        }
    }
    UpdateTimer();
}

void TQtWaveDevice::UpdateTimer() {
    if (!timer_) {
        return;
    }
    // Real input never needs the timer because readyRead drives it.
    const bool needed =
        kind_ == TKind::Tone ? started_ && !blocks_.empty() : kind_ == TKind::Output && !blocks_.empty();
    if (!needed) {
        timer_->stop();
        return;
    }
    // Starting an active timer again would put off its next tick each time a block is queued.
    if (timer_->isActive()) {
        return;
    }
    int interval = kOutputPollMs;
    if (kind_ == TKind::Tone) {
        const std::uint32_t rate = std::max<std::uint32_t>(1, format_.AvgBytesPerSec());
        // A 640-byte block at 16000 bytes a second lasts 40 ms; a 100-byte one would give 6 and is
        // raised to 10. The rate is at least 1 to avoid dividing by zero.
        interval = std::max(kShortestBlockMs, static_cast<int>(blocks_.front().Size * 1000ull / rate));
    }
    timer_->start(interval);
}

void TQtWaveDevice::Take(const std::uint8_t* data, std::size_t size) {
    // Data may span blocks: 500 bytes fill a 320-byte block, which is posted, and leave 180 in the
    // next. Bytes that find no queued block are dropped.
    while (size > 0 && !blocks_.empty()) {
        TBlock& block = blocks_.front();
        const std::size_t room = block.Size - block.Data.size();
        const std::size_t take = std::min(room, size);
        block.Data.insert(block.Data.end(), data, data + take);
        data += take;
        size -= take;
        if (block.Data.size() == block.Size) {
            Post(MM_WIM_DATA, block.Id, std::move(block.Data));
            blocks_.pop_front();
        }
    }
}

void TQtWaveDevice::ReadInput() {
    if (io_ == nullptr) {
        return;
    }
    const QByteArray bytes = io_->readAll();
    Take(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

void TQtWaveDevice::MakeTone() {
    if (blocks_.empty()) {
        UpdateTimer();
        return;
    }
    TBlock block = std::move(blocks_.front());
    blocks_.pop_front();
    const std::size_t frame = std::max<std::size_t>(1, format_.BlockAlign());
    std::vector<std::uint8_t> tone = SyntheticTone(format_, block.Size, toneSample_);
    // Counts sample frames, not bytes, so the next block continues the tone: 640 bytes at two
    // bytes a frame add 320.
    toneSample_ += block.Size / frame;
    Post(MM_WIM_DATA, block.Id, std::move(tone));
    UpdateTimer();
}

void TQtWaveDevice::Write(WaveBlockId block, std::span<const std::uint8_t> data) {
    written_ += data.size();
    // The last value is the stream position where this block ends: two writes of 320 bytes end at
    // 320 and 640. CheckPlayed compares it with the bytes played.
    blocks_.push_back(TBlock{block, static_cast<std::uint32_t>(data.size()), {}, written_});
    unwritten_.insert(unwritten_.end(), data.begin(), data.end());
    Feed();
    UpdateTimer();
}

void TQtWaveDevice::Feed() {
    if (io_ == nullptr || unwritten_.empty()) {
        return;
    }
    const qint64 taken =
        io_->write(reinterpret_cast<const char*>(unwritten_.data()), static_cast<qint64>(unwritten_.size()));
    // The sink may accept only part of the data; the rest stays in order for the next tick.
    if (taken > 0) {
        unwritten_.erase(unwritten_.begin(), unwritten_.begin() + taken);
    }
}

void TQtWaveDevice::CheckPlayed() {
    if (!sink_) {
        return;
    }
    // Turns played time into bytes: 50000 microseconds at 16000 bytes a second is 800, so blocks
    // ending at 320 and 640 are done and one ending at 960 waits.
    const std::uint64_t played =
        static_cast<std::uint64_t>(sink_->processedUSecs()) * format_.AvgBytesPerSec() / 1000000ull;
    // An idle sink with nothing left to write has finished, so the remaining blocks are returned
    // even if the rounded time falls short of their end.
    const bool drained = unwritten_.empty() && sink_->state() == QAudio::IdleState;
    while (!blocks_.empty() && (blocks_.front().End <= played || drained)) {
        Post(MM_WOM_DONE, blocks_.front().Id, {});
        blocks_.pop_front();
    }
    UpdateTimer();
}

void TQtWaveDevice::Pause(bool paused) {
    if (!sink_) {
        return;
    }
    if (paused) {
        sink_->suspend();
    } else {
        sink_->resume();
    }
}

void TQtWaveDevice::Reset() {
    // An input or tone must be started again after a reset; output stays started.
    started_ = kind_ == TKind::Output;
    if (source_) {
        source_->stop();
        io_ = nullptr;
    }
    if (sink_) {
        sink_->reset();
        unwritten_.clear();
        io_ = sink_->start();
        // The sink's played time begins again with the restart, so block ends must count from zero
        // too.
        written_ = 0;
    }
    while (!blocks_.empty()) {
        TBlock& block = blocks_.front();
        // Blocks go back oldest first, and an input block carries whatever part of it was filled.
        Post(kind_ == TKind::Output ? MM_WOM_DONE : MM_WIM_DATA, block.Id, std::move(block.Data));
        blocks_.pop_front();
    }
    UpdateTimer();
}

}  // namespace corvane::media
