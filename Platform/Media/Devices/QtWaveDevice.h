#pragma once
// One open wave device of TQtWaveBackend: a Qt audio source or sink, or the
// synthetic tone, with the blocks queued in it.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Platform/Media/Wave/WaveBackend.h"

class QAudioSink;
class QAudioSource;
class QIODevice;
class QTimer;
class QAudioDevice;

namespace corvane {
class IHostApplication;
}

namespace corvane::media {

class TQtWaveDevice {
public:
    enum class TKind { Input, Tone, Output };

    TQtWaveDevice(IHostApplication& host, TKind kind, const TdeWaveFormat& format, WaveCallback callback);
    ~TQtWaveDevice();
    TQtWaveDevice(const TQtWaveDevice&) = delete;
    TQtWaveDevice& operator=(const TQtWaveDevice&) = delete;

    // False when the device cannot take the format.
    bool Create(const QAudioDevice* device);
    void AddBuffer(WaveBlockId block, std::uint32_t size);
    void Start();
    void Write(WaveBlockId block, std::span<const std::uint8_t> data);
    void Pause(bool paused);
    // Hands back every queued block.
    void Reset();

private:
    struct TBlock {
        WaveBlockId Id = 0;
        std::uint32_t Size = 0;
        std::vector<std::uint8_t> Data;
        std::uint64_t End = 0;  // output: the byte count played when it is done
    };

    void Post(std::uint32_t msg, WaveBlockId block, std::vector<std::uint8_t> data);
    void Take(const std::uint8_t* data, std::size_t size);
    void ReadInput();
    void MakeTone();
    void Feed();
    void CheckPlayed();
    void UpdateTimer();

    IHostApplication& host_;
    TKind kind_;
    TdeWaveFormat format_;
    WaveCallback callback_;
    std::unique_ptr<QAudioSource> source_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;
    std::unique_ptr<QTimer> timer_;
    std::deque<TBlock> blocks_;
    std::vector<std::uint8_t> unwritten_;
    std::uint64_t written_ = 0;
    std::uint64_t toneSample_ = 0;
    bool started_ = false;
};

}  // namespace corvane::media
