/*
 * Answers mixer calls from tables in memory. AssignIds numbers lines and controls once and indexes
 * the controls by id, with pointers into devices_, so the vectors in there must not grow or shrink
 * afterwards. Line calls take the id apart by its bits, control calls go through the index. Both
 * get a device's index as `mixer`; the handles from Open serve Close and the callbacks. A write is
 * stored first, then reported to the open mixers of that device.
 */
#include "Platform/Media/Mixer/TableMixerDriver.h"

#include <algorithm>

#include "Platform/Base/ByteWriter.h"

namespace corvane::media {

TTableMixerDriver::TTableMixerDriver(std::vector<TTableDevice> devices) : devices_(std::move(devices)) {
    AssignIds();
}

void TTableMixerDriver::AssignIds() {
    // One counter runs over all devices, so a control id alone names one control, and 0 names
    // none.
    std::uint32_t nextControl = 1;
    for (std::uint32_t device = 0; device < devices_.size(); ++device) {
        auto& destinations = devices_[device].Destinations;
        for (std::uint32_t d = 0; d < destinations.size(); ++d) {
            auto place = [&](TTableLine& line, std::uint32_t lineId) {
                line.Id = lineId;
                for (TTableControl& control : line.Controls) {
                    control.Id = nextControl++;
                    controls_[control.Id] = TControlPlace{device, &line, &control};
                }
            };
            // A destination has 0 in the low byte and its sources count from 1: on device 0,
            // destination 1 is 0x100 and its second source 0x102. FindLine reads 8 bits for each
            // part, which leaves room for 255 sources.
            place(destinations[d].Line, device << 16 | d << 8);
            auto& sources = destinations[d].Sources;
            for (std::uint32_t s = 0; s < sources.size(); ++s) {
                place(sources[s], device << 16 | d << 8 | (s + 1));
            }
        }
    }
}

std::uint32_t TTableMixerDriver::GetNumDevs() {
    return static_cast<std::uint32_t>(devices_.size());
}

MMRESULT TTableMixerDriver::GetDevCaps(std::uint32_t mixer, TMixerCaps& caps) {
    if (mixer >= devices_.size()) {
        return MMSYSERR_BADDEVICEID;
    }
    const TTableDevice& device = devices_[mixer];
    if (device.CapsFail) {
        return MMSYSERR_ERROR;
    }
    caps = TMixerCaps{};
    caps.szPname = device.Name;
    caps.cDestinations = static_cast<std::uint32_t>(device.Destinations.size());
    return MMSYSERR_NOERROR;
}

MMRESULT TTableMixerDriver::Open(std::uint32_t device, MixerCallback callback, std::uint32_t& handle) {
    if (device >= devices_.size()) {
        return MMSYSERR_BADDEVICEID;
    }
    // The counter only goes up, so until it wraps a closed handle is not given out again, and a
    // second Close with it gets MMSYSERR_INVALHANDLE instead of closing another mixer.
    handle = nextHandle_++;
    open_[handle] = TOpenMixer{device, std::move(callback)};
    return MMSYSERR_NOERROR;
}

MMRESULT TTableMixerDriver::Close(std::uint32_t handle) {
    return open_.erase(handle) != 0 ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE;
}

TTableDestination* TTableMixerDriver::Destination(std::uint32_t mixer, std::uint32_t destination) {
    if (mixer >= devices_.size() || destination >= devices_[mixer].Destinations.size()) {
        return nullptr;
    }
    return &devices_[mixer].Destinations[destination];
}

// Leaves cConnections to the callers: a destination reports its number of sources, a source 0. The
// two indexes come by value, so callers can pass fields of the same `line` that is being filled.
void TTableMixerDriver::Describe(const TTableLine& table, std::uint32_t destination, std::uint32_t source,
                                 TMixerLine& line) const {
    line.dwDestination = destination;
    line.dwSource = source;
    line.dwLineID = table.Id;
    line.dwComponentType = table.ComponentType;
    line.cChannels = table.Channels;
    line.cControls = static_cast<std::uint32_t>(table.Controls.size());
    line.szName = table.Name;
    line.szShortName = table.Name.substr(0, 16);
}

MMRESULT TTableMixerDriver::GetLineInfoByDestination(std::uint32_t mixer, TMixerLine& line) {
    if (mixer >= devices_.size()) {
        return MMSYSERR_BADDEVICEID;
    }
    // `line` is request and reply in one: dwDestination must be set on entry, and a failed call
    // leaves the fields as they were.
    TTableDestination* destination = Destination(mixer, line.dwDestination);
    if (destination == nullptr || destination->Line.InfoFails) {
        return MIXERR_INVALLINE;
    }
    Describe(destination->Line, line.dwDestination, 0, line);
    line.cConnections = static_cast<std::uint32_t>(destination->Sources.size());
    return MMSYSERR_NOERROR;
}

MMRESULT TTableMixerDriver::GetLineInfoBySource(std::uint32_t mixer, TMixerLine& line) {
    if (mixer >= devices_.size()) {
        return MMSYSERR_BADDEVICEID;
    }
    TTableDestination* destination = Destination(mixer, line.dwDestination);
    if (destination == nullptr || line.dwSource >= destination->Sources.size() ||
        destination->Sources[line.dwSource].InfoFails) {
        return MIXERR_INVALLINE;
    }
    Describe(destination->Sources[line.dwSource], line.dwDestination, line.dwSource, line);
    line.cConnections = 0;
    return MMSYSERR_NOERROR;
}

TTableLine* TTableMixerDriver::FindLine(std::uint32_t mixer, std::uint32_t lineId) {
    // Undoes the packing of AssignIds: 0x102 splits into device 0, destination 1 and source 2,
    // which is Sources[1]. An id that belongs to another device gives null.
    const std::uint32_t destination = lineId >> 8 & 0xFF;
    const std::uint32_t source = lineId & 0xFF;
    if (lineId >> 16 != mixer) {
        return nullptr;
    }
    TTableDestination* found = Destination(mixer, destination);
    if (found == nullptr) {
        return nullptr;
    }
    if (source == 0) {
        return &found->Line;
    }
    return source <= found->Sources.size() ? &found->Sources[source - 1] : nullptr;
}

std::uint32_t TTableMixerDriver::Items(const TTableControl& control) {
    return static_cast<std::uint32_t>(control.Items.size());
}

std::uint32_t TTableMixerDriver::Channels(const TTableLine& line, const TTableControl& control) {
    // A uniform control has one value for the whole line, so a mute on a stereo line counts one
    // channel and a volume without the flag two.
    return (control.Flags & MIXERCONTROL_CONTROLF_UNIFORM) != 0 ? 1 : line.Channels;
}

MMRESULT TTableMixerDriver::GetLineControls(std::uint32_t mixer, std::uint32_t lineId,
                                            std::vector<TMixerControl>& controls) {
    if (mixer >= devices_.size()) {
        return MMSYSERR_BADDEVICEID;
    }
    TTableLine* line = FindLine(mixer, lineId);
    if (line == nullptr) {
        return MIXERR_INVALLINE;
    }
    if (line->ControlsFail) {
        return MMSYSERR_ERROR;
    }
    // Cleared only once the line is found, so a failed call leaves the caller's list alone.
    controls.clear();
    for (const TTableControl& table : line->Controls) {
        TMixerControl control;
        control.dwControlID = table.Id;
        control.dwControlType = table.Type;
        control.fdwControl = table.Flags;
        control.cMultipleItems = Items(table);
        control.szName = table.Name;
        control.szShortName = table.Name.substr(0, 16);
        control.lMinimum = table.Minimum;
        control.lMaximum = table.Maximum;
        control.cbCustomData = static_cast<std::uint32_t>(table.CustomData.size());
        controls.push_back(control);
    }
    return MMSYSERR_NOERROR;
}

MMRESULT TTableMixerDriver::GetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details,
                                              TMixerDetailsKind kind) {
    auto it = controls_.find(details.dwControlID);
    if (mixer >= devices_.size() || it == controls_.end() || it->second.Device != mixer) {
        return MIXERR_INVALCONTROL;
    }
    const TTableControl& control = *it->second.Control;
    // The reply is built here and copied only if it fits details.Size, so a refused call leaves
    // the caller's buffer untouched.
    ByteWriter out;
    if (kind == TMixerDetailsKind::ListText) {
        if (details.cbDetails != kMixerListTextSize) {
            return MMSYSERR_INVALPARAM;
        }
        // A request for 0 channels still gets the texts once, while the value branch below writes
        // nothing for it.
        const std::uint32_t channels = std::max<std::uint32_t>(1, details.cChannels);
        for (std::uint32_t c = 0; c < channels; ++c) {
            for (const std::string& item : control.Items) {
                out.U32(0).U32(0).FixedText(item, kMixerNameSize);
            }
        }
    } else if (control.Type == MIXERCONTROL_CONTROLTYPE_CUSTOM) {
        // The driver writes the whole custom data, whatever the request says.
        out.Bytes(control.CustomData);
    } else {
        if (details.cbDetails != kMixerValueSize) {
            return MMSYSERR_INVALPARAM;
        }
        // No more channels are returned than the control has: asking a uniform mute for two gives
        // one value. A control without items counts as one item, so the product below is the
        // number of values.
        const std::uint32_t channels = std::min(details.cChannels, Channels(*it->second.Line, control));
        const std::uint32_t items = std::max<std::uint32_t>(1, Items(control));
        for (std::uint32_t i = 0; i < channels * items; ++i) {
            // All items of one channel come before the next channel: with 3 items, item 1 of
            // channel 1 is at index 4, both counted from 0.
            out.I32(i < control.Values.size() ? control.Values[i] : 0);
        }
    }
    if (out.Size() > details.Size) {
        return MMSYSERR_INVALPARAM;
    }
    std::copy(out.Buffer().begin(), out.Buffer().end(), details.Buffer);
    return MMSYSERR_NOERROR;
}

MMRESULT TTableMixerDriver::SetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details) {
    const MMRESULT result = Store(mixer, details);
    if (result == MMSYSERR_NOERROR) {
        NotifyChange(details.dwControlID);
    }
    return result;
}

MMRESULT TTableMixerDriver::Store(std::uint32_t mixer, const TMixerControlDetails& details) {
    auto it = controls_.find(details.dwControlID);
    if (mixer >= devices_.size() || it == controls_.end() || it->second.Device != mixer) {
        return MIXERR_INVALCONTROL;
    }
    TTableControl& control = *it->second.Control;
    if (control.Type == MIXERCONTROL_CONTROLTYPE_CUSTOM) {
        // The custom data never grows: bytes beyond its present length are ignored.
        control.CustomData.assign(details.Buffer,
                                  details.Buffer + std::min(details.Size, control.CustomData.size()));
    } else {
        if (details.cbDetails != kMixerValueSize) {
            return MMSYSERR_INVALPARAM;
        }
        const std::uint32_t channels = std::min(details.cChannels, Channels(*it->second.Line, control));
        const std::uint32_t items = std::max<std::uint32_t>(1, Items(control));
        // Only whole values that fit in the buffer are taken. The resize adds zeros where the
        // table held fewer and never shortens, so the rest stay: writing 500 to one channel of
        // {100, 200} gives {500, 200}.
        const std::size_t count = std::min<std::size_t>(channels * items, details.Size / kMixerValueSize);
        control.Values.resize(std::max(control.Values.size(), count), 0);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* p = details.Buffer + i * kMixerValueSize;
            // Read as little-endian whatever the host's byte order. Each byte is widened to
            // unsigned before its shift, so a high top byte does not run into the sign bit of an
            // int; FF FF FF FF becomes -1.
            control.Values[i] = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        }
    }
    ++writes_;
    return MMSYSERR_NOERROR;
}

void TTableMixerDriver::NotifyChange(std::uint32_t controlId) {
    auto it = controls_.find(controlId);
    if (it != controls_.end()) {
        Notify(it->second.Device, controlId);
    }
}

TTableControl* TTableMixerDriver::FindControl(std::uint32_t controlId) {
    auto it = controls_.find(controlId);
    return it == controls_.end() ? nullptr : it->second.Control;
}

TTableControl* TTableMixerDriver::Find(std::uint32_t device, std::uint32_t componentType,
                                       std::uint32_t controlType) {
    // The map runs in id order, so the first match in table order wins: in the PulseAudio table, a
    // search for the microphone's volume finds the one under "Speakers", not the one under
    // "Recording".
    for (auto& [id, place] : controls_) {
        if (place.Device == device && place.Line->ComponentType == componentType &&
            place.Control->Type == controlType) {
            return place.Control;
        }
    }
    return nullptr;
}

void TTableMixerDriver::ChangeValues(std::uint32_t controlId, std::vector<std::int32_t> values, bool notify) {
    auto it = controls_.find(controlId);
    if (it == controls_.end()) {
        return;
    }
    // The whole list is replaced, its length included; values left out read as 0 later. This does
    // not count as a write.
    it->second.Control->Values = std::move(values);
    if (notify) {
        Notify(it->second.Device, controlId);
    }
}

void TTableMixerDriver::Notify(std::uint32_t device, std::uint32_t controlId) {
    // A callback may close its mixer: walk a copy.
    std::vector<std::pair<std::uint32_t, MixerCallback>> targets;
    // Mixers without a callback are passed over. One opened during the calls below is not in the
    // copy and first hears of the next change.
    for (const auto& [handle, open] : open_) {
        if (open.Device == device && open.Callback) {
            targets.emplace_back(handle, open.Callback);
        }
    }
    for (const auto& [handle, callback] : targets) {
        callback(MM_MIXM_CONTROL_CHANGE, handle, controlId);
    }
}

}  // namespace corvane::media
