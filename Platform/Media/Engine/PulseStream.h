#pragma once
// One PulseAudio stream (48 kHz mono, 16 bits) driven by the server's own
// demand, on a loop thread of its own: a playback stream asks `fill` for
// exactly what the server wants, when it wants it; a record stream hands each
// piece to `take` as the server delivers it. The buffers are sized for
// conversation (the server adjusts the device's latency to them), and the
// loop thread asks for real-time scheduling where the system allows it, so
// that a busy machine does not starve the sound. Callbacks run on the loop
// thread; none runs once the stream is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace corvane::media {

class TPulseContext;

class TPulseStream {
public:
    using Fill = std::function<void(std::span<std::int16_t> out)>;
    using Take = std::function<void(std::span<const std::int16_t> in)>;

    // Playback: what the server keeps queued, and the piece it asks for.
    static constexpr std::uint32_t PlaybackTargetMs = 30;
    static constexpr std::uint32_t PlaybackRequestMs = 10;
    // Record: the piece the server delivers.
    static constexpr std::uint32_t RecordPieceMs = 10;

    // `device` is the server's name for it; empty for its default. Nothing
    // when no server answers or the device cannot be opened.
    static std::unique_ptr<TPulseStream> OpenPlayback(const std::string& device, Fill fill);
    static std::unique_ptr<TPulseStream> OpenRecord(const std::string& device, Take take);
    ~TPulseStream();
    TPulseStream(const TPulseStream&) = delete;
    TPulseStream& operator=(const TPulseStream&) = delete;

private:
    TPulseStream() = default;
    bool Connect();
    bool Attach(bool playback, const std::string& device);
    bool WaitReady();
    void OnWritable(std::size_t bytes);
    void OnReadable();
    void RaisePriority();

    static void OnStreamState(pa_stream* stream, void* self);
    static void OnWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void OnRead(pa_stream* stream, std::size_t bytes, void* self);

    // The server connection; the destructor ends the stream before it goes.
    std::unique_ptr<TPulseContext> pulse_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    Fill fill_;
    Take take_;
    bool prioritized_ = false;
};

}  // namespace corvane::media
