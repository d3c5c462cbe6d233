/*
 * Shows a sound server's default sink and source as a table mixer and keeps both sides in step.
 * Build makes the table once; Push and Refresh then find its controls by the fixed ids below. A
 * write goes into the table, next to the server or the engine's switches, and last to open mixers
 * as a change message. The other way, a change on the server is posted to the host, and Refresh
 * compares the server's values with the table and reports what differs.
 */
#include "Platform/Media/Mixer/PulseMixerDriver.h"

#include <algorithm>

#include "Platform/Host/HostApplication.h"
#include "Platform/Media/Mixer/PulseConnection.h"

namespace corvane::media {

namespace {

constexpr std::int32_t kMixerFull = 65535;

// Control ids follow the table's order (see Build).
enum : std::uint32_t {
    // The table numbers each destination's own controls first, then those of its sources. The
    // "Recording" line has none, so its "Mic" volume comes right after "Mic Boost" (6) as 7.
    // Adding, removing or moving a control in Build shifts the ids after it, and this list must
    // follow.
    kSinkVolume = 1,
    kSinkMute,
    kWaveVolume,
    kSideToneVolume,
    kSideToneMute,
    kMicBoost,
    kSourceVolume,
    kSendMicrophone,
    kStereoMixVolume,
    kSendStereoMix,
};

// Both ways round to the nearest step, so that a value written and read
// back from the server is the value written.
std::int32_t ToMixer(std::uint32_t volume) {
    const std::uint64_t normal = TPulseConnection::NormalVolume();
    // Adding half the divisor rounds to nearest. The product needs 64 bits: a volume above 65537
    // times 65535 does not fit in 32. With a normal volume of 65536, mixer value 32768 goes out as
    // 32769 and reads back as 32768.
    const std::uint64_t scaled = (static_cast<std::uint64_t>(volume) * kMixerFull + normal / 2) / normal;
    return static_cast<std::int32_t>(std::min<std::uint64_t>(scaled, kMixerFull));
}

std::uint32_t ToServer(std::int32_t value) {
    // The clamp comes before the cast to unsigned: the table stores values as sent, and a negative
    // one would turn into a huge volume.
    const auto clamped = static_cast<std::uint64_t>(std::clamp<std::int32_t>(value, 0, kMixerFull));
    return static_cast<std::uint32_t>((clamped * TPulseConnection::NormalVolume() + kMixerFull / 2) /
                                      kMixerFull);
}

std::vector<std::int32_t> ToMixer(const std::vector<std::uint32_t>& volumes) {
    std::vector<std::int32_t> values;
    for (std::uint32_t v : volumes) {
        values.push_back(ToMixer(v));
    }
    return values;
}

TTableControl Control(std::uint32_t type, std::string name, std::vector<std::int32_t> values,
                      std::uint32_t flags = 0) {
    TTableControl c;
    c.Type = type;
    c.Name = std::move(name);
    c.Values = std::move(values);
    c.Flags = flags;
    return c;
}

TTableControl Switch(std::uint32_t type, std::string name, bool on) {
    // On is written as -1, and Push takes any nonzero first value as on. The uniform flag makes
    // the table count one value, however many channels the line has.
    return Control(type, std::move(name), {on ? -1 : 0}, MIXERCONTROL_CONTROLF_UNIFORM);
}

TTableLine Line(std::uint32_t type, std::string name, std::uint32_t channels,
                std::vector<TTableControl> controls) {
    TTableLine l;
    l.ComponentType = type;
    l.Name = std::move(name);
    l.Channels = channels;
    l.Controls = std::move(controls);
    return l;
}

}  // namespace

std::unique_ptr<TPulseMixerDriver> TPulseMixerDriver::Connect(IHostApplication* host, std::string& error) {
    std::unique_ptr<TPulseConnection> connection = TPulseConnection::Connect(error);
    if (!connection) {
        return nullptr;
    }
    std::unique_ptr<TPulseMixerDriver> driver(new TPulseMixerDriver(std::move(connection), host));
    return driver;
}

TPulseMixerDriver::TPulseMixerDriver(std::unique_ptr<TPulseConnection> connection, IHostApplication* host)
    : connection_(std::move(connection)), host_(host), self_(std::make_shared<TPulseMixerDriver*>(this)) {
    // The table must exist before the subscription, because Refresh uses the controls it looks up
    // without a null check.
    Build();
    if (host_ != nullptr) {
        std::weak_ptr<TPulseMixerDriver*> self = self_;
        IHostApplication* target = host_;
        // The callback captures the host and a weak pointer, not the driver, so it touches no
        // member on the thread that calls it. A posted task that runs after the driver is gone
        // finds the pointer expired and does nothing.
        connection_->Subscribe([self, target] {
            target->Post([self] {
                if (auto alive = self.lock()) {
                    (*alive)->Refresh(true);
                }
            });
        });
    }
}

TPulseMixerDriver::~TPulseMixerDriver() {
    // Unsubscribing first ends new change words; dropping self_ then expires those already posted.
    connection_->Subscribe({});
    self_.reset();
}

void TPulseMixerDriver::Build() {
    const TPulseDevice sink = connection_->DefaultSink().value_or(TPulseDevice{});
    const TPulseDevice source = connection_->DefaultSource().value_or(TPulseDevice{});
    // A device without volumes still gets one channel, and the resize below gives it the value 0,
    // so line and control agree on the count.
    const auto sinkChannels = static_cast<std::uint32_t>(std::max<std::size_t>(1, sink.Volumes.size()));
    const auto sourceChannels = static_cast<std::uint32_t>(std::max<std::size_t>(1, source.Volumes.size()));
    std::vector<std::int32_t> sinkVolumes = ToMixer(sink.Volumes);
    sinkVolumes.resize(sinkChannels, 0);
    std::vector<std::int32_t> sourceVolumes = ToMixer(source.Volumes);
    sourceVolumes.resize(sourceChannels, 0);

    TTableDestination speakers;
    speakers.Line = Line(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, "Speakers", sinkChannels,
                         {Control(MIXERCONTROL_CONTROLTYPE_VOLUME, "Volume", sinkVolumes),
                          Switch(MIXERCONTROL_CONTROLTYPE_MUTE, "Mute", sink.Muted)});
    speakers.Sources = {
        Line(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, "Wave", 2,
             {Control(MIXERCONTROL_CONTROLTYPE_VOLUME, "Volume", {kMixerFull, kMixerFull})}),
        Line(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, "Mic", 2,
             {Control(MIXERCONTROL_CONTROLTYPE_VOLUME, "Volume", {kMixerFull / 2, kMixerFull / 2}),
              Switch(MIXERCONTROL_CONTROLTYPE_MUTE, "Mute", true),
              Switch(MIXERCONTROL_CONTROLTYPE_ONOFF, "Mic Boost", false)}),
    };
    TTableDestination recording;
    recording.Line = Line(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, "Recording", sourceChannels, {});
    // The microphone starts unmuted and the stereo mix muted, so at first the one is sent and the
    // other is not.
    recording.Sources = {
        Line(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, "Mic", sourceChannels,
             {Control(MIXERCONTROL_CONTROLTYPE_VOLUME, "Volume", sourceVolumes),
              Switch(MIXERCONTROL_CONTROLTYPE_MUTE, "Mute", false)}),
        Line(MIXERLINE_COMPONENTTYPE_SRC_ANALOG, "立体声混音", 2,
             {Control(MIXERCONTROL_CONTROLTYPE_VOLUME, "Volume", {kMixerFull, kMixerFull}),
              Switch(MIXERCONTROL_CONTROLTYPE_MUTE, "Mute", true)}),
    };
    TTableDevice device;
    device.Name = sink.Description.empty() ? "PulseAudio" : sink.Description;
    device.Destinations = {speakers, recording};
    table_ = std::make_unique<TTableMixerDriver>(std::vector<TTableDevice>{device});
}

MMRESULT TPulseMixerDriver::Open(std::uint32_t device, MixerCallback callback, std::uint32_t& handle) {
    return table_->Open(device, std::move(callback), handle);
}

void TPulseMixerDriver::Update(std::uint32_t controlId, std::vector<std::int32_t> values, bool notify) {
    TTableControl* control = table_->FindControl(controlId);
    // Equal values end here: when the server reports back a volume this mixer has just set and it
    // reads the same, no second message goes out.
    if (control == nullptr || control->Values == values) {
        return;
    }
    table_->ChangeValues(controlId, std::move(values), notify);
}

void TPulseMixerDriver::Refresh(bool notify) {
    if (std::optional<TPulseDevice> sink = connection_->DefaultSink()) {
        std::vector<std::int32_t> volumes = ToMixer(sink->Volumes);
        // The table keeps the channel count it was built with. For a sink with fewer channels the
        // last value is repeated, {30000} becoming {30000, 30000}; surplus channels are dropped.
        volumes.resize(table_->FindControl(kSinkVolume)->Values.size(), volumes.empty() ? 0 : volumes.back());
        Update(kSinkVolume, volumes, notify);
        Update(kSinkMute, {sink->Muted ? -1 : 0}, notify);
    }
    if (std::optional<TPulseDevice> source = connection_->DefaultSource()) {
        std::vector<std::int32_t> volumes = ToMixer(source->Volumes);
        volumes.resize(table_->FindControl(kSourceVolume)->Values.size(),
                       volumes.empty() ? 0 : volumes.back());
        Update(kSourceVolume, volumes, notify);
    }
}

MMRESULT TPulseMixerDriver::GetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details,
                                              TMixerDetailsKind kind) {
    const std::uint32_t id = details.dwControlID;
    // These three are the controls the server holds. Passing false keeps change callbacks from
    // running inside a read.
    if (kind == TMixerDetailsKind::Value && (id == kSinkVolume || id == kSinkMute || id == kSourceVolume)) {
        // Read what the server has now; other programs change it too.
        Refresh(false);
    }
    return table_->GetControlDetails(mixer, details, kind);
}

MMRESULT TPulseMixerDriver::SetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details) {
    // The server has the value before open mixers hear of it: a mixer that
    // reads the control on the change message reads it from the server.
    const MMRESULT result = table_->Store(mixer, details);
    if (result == MMSYSERR_NOERROR) {
        Push(details.dwControlID);
        table_->NotifyChange(details.dwControlID);
    }
    return result;
}

void TPulseMixerDriver::Push(std::uint32_t controlId) {
    // The id must exist: SetControlDetails calls this after a successful Store, SetSendSwitches
    // with ids from the enum.
    const std::vector<std::int32_t>& values = table_->FindControl(controlId)->Values;
    const bool on = !values.empty() && values[0] != 0;
    std::vector<std::uint32_t> volumes;
    for (std::int32_t v : values) {
        volumes.push_back(ToServer(v));
    }
    switch (controlId) {
        case kSinkVolume:
            connection_->SetSinkVolumes(volumes);
            break;
        case kSinkMute:
            connection_->SetSinkMute(on);
            break;
        case kSourceVolume:
            connection_->SetSourceVolumes(volumes);
            break;
        // Mute and send are opposites: muting "Mic" under "Recording" stores a nonzero value, so
        // `on` is true and the engine gets SetSendMicrophone(false). Stereo mix and side tone are
        // inverted the same way.
        case kSendMicrophone:
            if (switches_ != nullptr) {
                switches_->SetSendMicrophone(!on);
            }
            break;
        case kSendStereoMix:
            if (switches_ != nullptr) {
                switches_->SetSendStereoMix(!on);
            }
            break;
        case kSideToneMute:
            if (switches_ != nullptr) {
                switches_->SetSideTone(!on);
            }
            break;
        default:
            PushLevel(controlId, values);
            break;
    }
}

void TPulseMixerDriver::PushLevel(std::uint32_t controlId, const std::vector<std::int32_t>& values) {
    if (switches_ == nullptr || values.empty()) {
        return;
    }
    // The engine takes one level, so the loudest channel counts: {20000, 40000} gives 40000. It
    // stays on the mixer's scale and does not pass through ToServer.
    const auto level = static_cast<std::uint32_t>(
        std::clamp<std::int32_t>(*std::max_element(values.begin(), values.end()), 0, kMixerFull));
    switch (controlId) {
        case kWaveVolume:
            switches_->SetPlayVolume(level);
            break;
        case kSideToneVolume:
            switches_->SetSideToneVolume(level);
            break;
        case kStereoMixVolume:
            switches_->SetStereoMixVolume(level);
            break;
        case kMicBoost:
            switches_->SetMicBoost(values[0] != 0);
            break;
        default:
            break;
    }
}

void TPulseMixerDriver::SetSendSwitches(IAudioSendSwitches* switches) {
    // Set before the loop, because Push reads it. The pointer is not owned and later writes use
    // it, so it must stay valid until it is replaced.
    switches_ = switches;
    // The engine starts from what the mixer shows.
    for (std::uint32_t id : {kWaveVolume, kSideToneVolume, kSideToneMute, kMicBoost, kSendMicrophone,
                             kStereoMixVolume, kSendStereoMix}) {
        Push(id);
    }
}

}  // namespace corvane::media
