/*
 * Opens a PulseAudio stream, waits until the server accepts it, and then lets the server's
 * callbacks move the sound. An open call connects to the server first and attaches the stream
 * second, since the stream needs the loop and context of that connection. From then on each write
 * request passes through `fill_` to the server, and each recorded piece passes to `take_`, both on
 * the loop thread. The loop's lock guards set-up and teardown against those callbacks.
 */
#include "Platform/Media/Engine/PulseStream.h"

#include <pthread.h>
#include <pulse/pulseaudio.h>
#include <sched.h>

#include <cstring>
#include <vector>

#include "Platform/Media/Engine/AudioFrame.h"
#include "Platform/Media/Mixer/PulseContext.h"

namespace corvane::media {

namespace {

// At 48 kHz this is 48 samples of two bytes, 96 bytes a millisecond, so a 30 ms target is 2880
// bytes and a 10 ms piece 960.
constexpr std::uint32_t BytesPerMs = AudioRate / 1000 * 2;
// Low in the real-time range: above every ordinary thread, below the
// system's own.
constexpr int LoopPriority = 5;

// A field left at the all-ones value is for the server to choose; the direction decides which ones
// get a size.
pa_buffer_attr Attributes(bool playback) {
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(-1);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    if (playback) {
        attr.tlength = TPulseStream::PlaybackTargetMs * BytesPerMs;
        attr.minreq = TPulseStream::PlaybackRequestMs * BytesPerMs;
        // Playing starts with the first request's worth: a late piece then
        // costs one gap, not a refill of the whole target.
        attr.prebuf = TPulseStream::PlaybackRequestMs * BytesPerMs;
    } else {
        attr.fragsize = TPulseStream::RecordPieceMs * BytesPerMs;
    }
    return attr;
}

}  // namespace

std::unique_ptr<TPulseStream> TPulseStream::OpenPlayback(const std::string& device, Fill fill) {
    std::unique_ptr<TPulseStream> s(new TPulseStream);
    s->fill_ = std::move(fill);
    // On failure the half-made stream is destroyed here, and its destructor copes with a `stream_`
    // that was never created.
    if (!s->Connect() || !s->Attach(true, device))
        return nullptr;
    return s;
}

std::unique_ptr<TPulseStream> TPulseStream::OpenRecord(const std::string& device, Take take) {
    std::unique_ptr<TPulseStream> s(new TPulseStream);
    s->take_ = std::move(take);
    if (!s->Connect() || !s->Attach(false, device))
        return nullptr;
    return s;
}

bool TPulseStream::Connect() {
    std::string error;
    pulse_ = TPulseContext::Connect(error);
    if (!pulse_)
        return false;
    loop_ = pulse_->Loop();
    context_ = pulse_->Context();
    return true;
}

bool TPulseStream::Attach(bool playback, const std::string& device) {
    // Held until the stream is ready or has failed, so the loop thread cannot run a callback on a
    // half-configured stream.
    TPulseLock lock(loop_);
    const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(AudioRate), 1};
    stream_ = pa_stream_new(context_, playback ? "playback" : "capture", &spec, nullptr);
    if (stream_ == nullptr)
        return false;
    // Set before connecting, so that the state changes WaitReady sleeps on all reach the signal.
    pa_stream_set_state_callback(stream_, OnStreamState, this);
    const pa_buffer_attr attr = Attributes(playback);
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
    const char* name = device.empty() ? nullptr : device.c_str();
    int connected = 0;
    if (playback) {
        pa_stream_set_write_callback(stream_, OnWrite, this);
        connected = pa_stream_connect_playback(stream_, name, &attr, flags, nullptr, nullptr);
    } else {
        pa_stream_set_read_callback(stream_, OnRead, this);
        connected = pa_stream_connect_record(stream_, name, &attr, flags);
    }
    return connected == 0 && WaitReady();
}

// Called with the loop's lock held.
bool TPulseStream::WaitReady() {
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state))
            return false;
        // Waiting releases the lock while asleep, which lets the loop thread run OnStreamState;
        // the state is read again after each wake because a signal does not say what changed.
        pa_threaded_mainloop_wait(loop_);
    }
}

TPulseStream::~TPulseStream() {
    if (stream_ == nullptr)
        return;
    TPulseLock lock(loop_);
    // The callbacks carry a plain pointer to this object, so they are cleared under the lock
    // before the stream is let go. The lock is released at the end of this body, before `pulse_`
    // is destroyed.
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_read_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
}

void TPulseStream::OnStreamState(pa_stream*, void* self) {
    pa_threaded_mainloop_signal(static_cast<TPulseStream*>(self)->loop_, 0);
}

void TPulseStream::OnWrite(pa_stream*, std::size_t bytes, void* self) {
    static_cast<TPulseStream*>(self)->OnWritable(bytes);
}

void TPulseStream::OnRead(pa_stream*, std::size_t, void* self) {
    static_cast<TPulseStream*>(self)->OnReadable();
}

void TPulseStream::OnWritable(std::size_t bytes) {
    RaisePriority();
    // Starts as silence, so whatever `fill_` leaves untouched plays as zeros. An odd last byte is
    // left out: 961 bytes give 480 samples.
    std::vector<std::int16_t> samples(bytes / 2, 0);
    if (samples.empty())
        return;
    fill_(samples);
    // With no free callback given, PulseAudio copies the samples, so the vector may go when this
    // returns.
    pa_stream_write(stream_, samples.data(), samples.size() * 2, nullptr, 0, PA_SEEK_RELATIVE);
}

void TPulseStream::OnReadable() {
    RaisePriority();
    for (;;) {
        const void* data = nullptr;
        std::size_t bytes = 0;
        // Zero bytes means the queue is empty, and then there is nothing to drop.
        if (pa_stream_peek(stream_, &data, &bytes) < 0 || bytes == 0)
            return;
        // A hole (data lost in the server) carries no samples.
        if (data != nullptr) {
            std::vector<std::int16_t> samples(bytes / 2);
            std::memcpy(samples.data(), data, samples.size() * 2);
            take_(samples);
        }
        // A hole is dropped as well, otherwise the next peek would return it again and the loop
        // would not end.
        pa_stream_drop(stream_);
    }
}

// Once, on the loop thread. Without the right to it (an ordinary user with
// no real-time allowance) the thread stays as it is.
void TPulseStream::RaisePriority() {
    if (prioritized_)
        return;
    // Set before the attempt, so a refusal is not tried again at every callback.
    prioritized_ = true;
    sched_param param{};
    param.sched_priority = LoopPriority;
    pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &param);
}

}  // namespace corvane::media
