/*
 * Makes PulseAudio's asynchronous calls look synchronous. A call takes the loop lock, starts an
 * operation with a result struct on its own stack and sleeps in Wait; the library's callback fills
 * the struct on the loop thread and signals. The change callback runs on that same thread, so it
 * must not call the waiting methods: the thread would sleep for an answer that it has to deliver
 * itself. TPulseContext owns the loop and context, which are borrowed here until Stop.
 */
#include "Platform/Media/Mixer/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include "Platform/Media/Mixer/PulseContext.h"

namespace corvane::media {

namespace {

struct TDeviceQuery {
    pa_threaded_mainloop* loop = nullptr;
    std::optional<TPulseDevice> device;
};

// For a device found, the library calls this with its info and eol 0, then once more with a
// positive eol to end the list; an error gives a negative eol and leaves query.device empty. It is
// a template because sink and source infos are separate types that share these field names.
template <typename Info>
void TakeDevice(TDeviceQuery& query, const Info* info, int eol) {
    if (eol == 0 && info != nullptr) {
        TPulseDevice device;
        device.Name = info->name != nullptr ? info->name : "";
        device.Description = info->description != nullptr ? info->description : "";
        for (std::uint8_t c = 0; c < info->volume.channels; ++c) {
            device.Volumes.push_back(info->volume.values[c]);
        }
        device.Muted = info->mute != 0;
        query.device = device;
    }
    pa_threaded_mainloop_signal(query.loop, 0);
}

void SinkInfo(pa_context*, const pa_sink_info* info, int eol, void* user) {
    TakeDevice(*static_cast<TDeviceQuery*>(user), info, eol);
}

void SourceInfo(pa_context*, const pa_source_info* info, int eol, void* user) {
    TakeDevice(*static_cast<TDeviceQuery*>(user), info, eol);
}

struct TSuccess {
    pa_threaded_mainloop* loop = nullptr;
    bool ok = false;
};

void Done(pa_context*, int success, void* user) {
    auto* result = static_cast<TSuccess*>(user);
    result->ok = success != 0;
    pa_threaded_mainloop_signal(result->loop, 0);
}

pa_cvolume ToCvolume(const std::vector<std::uint32_t>& volumes) {
    pa_cvolume cv;
    pa_cvolume_init(&cv);
    // The limit is applied before narrowing to 8 bits, where 256 volumes would turn into 0
    // channels. Of 40 volumes the first 32 are used. An empty list gives 0 channels, which the
    // library refuses, so the setter returns false.
    cv.channels = static_cast<std::uint8_t>(std::min<std::size_t>(volumes.size(), PA_CHANNELS_MAX));
    for (std::uint8_t c = 0; c < cv.channels; ++c) {
        cv.values[c] = std::min<std::uint32_t>(volumes[c], PA_VOLUME_MAX);
    }
    return cv;
}

}  // namespace

TPulseConnection::TPulseConnection() = default;

std::uint32_t TPulseConnection::NormalVolume() {
    return PA_VOLUME_NORM;
}

std::unique_ptr<TPulseConnection> TPulseConnection::Connect(std::string& error) {
    std::unique_ptr<TPulseConnection> connection(new TPulseConnection());
    if (!connection->Start(error)) {
        return nullptr;
    }
    return connection;
}

bool TPulseConnection::Start(std::string& error) {
    pulse_ = TPulseContext::Connect(error);
    if (!pulse_) {
        return false;
    }
    loop_ = pulse_->Loop();
    context_ = pulse_->Context();
    return true;
}

TPulseConnection::~TPulseConnection() {
    Stop();
}

// The subscribe callback carries `this`, so it is removed under the lock before anything is freed.
// The lock is released before pulse_ goes, because that waits for the loop thread to end, and the
// thread may need the lock to do so.
void TPulseConnection::Stop() {
    if (!pulse_) {
        return;
    }
    {
        TPulseLock lock(loop_);
        pa_context_set_subscribe_callback(context_, nullptr, nullptr);
    }
    pulse_.reset();
    loop_ = nullptr;
    context_ = nullptr;
}

// The caller must hold the loop lock, which the wait gives up while asleep. A signal can come
// before the operation ends, so the state is checked again after each wakeup. The operation's
// reference is dropped here. True means finished, cancelled included, which is why the setters
// also test result.ok.
bool TPulseConnection::Wait(void* operation) {
    auto* op = static_cast<pa_operation*>(operation);
    if (op == nullptr) {
        return false;
    }
    while (pa_operation_get_state(op) == PA_OPERATION_RUNNING) {
        pa_threaded_mainloop_wait(loop_);
    }
    pa_operation_unref(op);
    return true;
}

std::optional<TPulseDevice> TPulseConnection::ReadDevice(bool sink) {
    TDeviceQuery query;
    query.loop = loop_;
    TPulseLock lock(loop_);
    // The server resolves these names at each call, so a change of default device is followed
    // without any state here.
    pa_operation* op =
        sink ? pa_context_get_sink_info_by_name(context_, "@DEFAULT_SINK@", SinkInfo, &query)
             : pa_context_get_source_info_by_name(context_, "@DEFAULT_SOURCE@", SourceInfo, &query);
    Wait(op);
    return query.device;
}

std::optional<TPulseDevice> TPulseConnection::DefaultSink() {
    return ReadDevice(true);
}

std::optional<TPulseDevice> TPulseConnection::DefaultSource() {
    return ReadDevice(false);
}

bool TPulseConnection::SetSinkVolumes(const std::vector<std::uint32_t>& volumes) {
    const pa_cvolume cv = ToCvolume(volumes);
    TSuccess result{loop_};
    TPulseLock lock(loop_);
    return Wait(pa_context_set_sink_volume_by_name(context_, "@DEFAULT_SINK@", &cv, Done, &result)) &&
           result.ok;
}

bool TPulseConnection::SetSinkMute(bool muted) {
    TSuccess result{loop_};
    TPulseLock lock(loop_);
    return Wait(pa_context_set_sink_mute_by_name(context_, "@DEFAULT_SINK@", muted ? 1 : 0, Done, &result)) &&
           result.ok;
}

bool TPulseConnection::SetSourceVolumes(const std::vector<std::uint32_t>& volumes) {
    const pa_cvolume cv = ToCvolume(volumes);
    TSuccess result{loop_};
    TPulseLock lock(loop_);
    return Wait(pa_context_set_source_volume_by_name(context_, "@DEFAULT_SOURCE@", &cv, Done, &result)) &&
           result.ok;
}

void TPulseConnection::Subscribe(std::function<void()> onChange) {
    TPulseLock lock(loop_);
    // Replaced under the lock because the loop thread reads it when an event arrives.
    onChange_ = std::move(onChange);
    if (!onChange_) {
        pa_context_set_subscribe_callback(context_, nullptr, nullptr);
        return;
    }
    pa_context_set_subscribe_callback(
        context_,
        [](pa_context*, pa_subscription_event_type_t, std::uint32_t, void* user) {
            auto* self = static_cast<TPulseConnection*>(user);
            if (self->onChange_) {
                self->onChange_();
            }
        },
        this);
    const auto mask = static_cast<pa_subscription_mask_t>(
        PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
    pa_operation* op = pa_context_subscribe(context_, mask, nullptr, nullptr);
    if (op != nullptr) {
        // Giving up the reference does not cancel the request; the server's answer is not awaited.
        pa_operation_unref(op);
    }
}

}  // namespace corvane::media
