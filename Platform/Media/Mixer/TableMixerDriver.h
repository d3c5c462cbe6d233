#pragma once
// A mixer driver built from tables: devices, destinations, sources and
// controls with their values, held in memory. Tests describe sound cards with
// it (several devices, multiplexer cards, uniform and per-channel controls,
// failing calls); the PulseAudio driver keeps its mixer model in one.
//
// Ids are given when the tables are loaded: line ids (device << 16 |
// destination << 8 | source + 1, 0 for a destination) and control ids
// (numbered from 1 over the whole table, in table order).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Platform/Media/Mixer/MixerDriver.h"

namespace corvane::media {

struct TTableControl {
    std::uint32_t Type = MIXERCONTROL_CONTROLTYPE_VOLUME;
    std::string Name;
    std::uint32_t Flags = 0;
    // List controls: one text per item; the item count follows from them.
    std::vector<std::string> Items;
    // Values in the driver's layout (item + channel x items); missing ones are 0.
    std::vector<std::int32_t> Values;
    std::int32_t Minimum = 0;
    std::int32_t Maximum = 65535;
    // Custom controls: their data.
    std::vector<std::uint8_t> CustomData;
    std::uint32_t Id = 0;  // set when loaded
};

struct TTableLine {
    std::uint32_t ComponentType = 0;
    std::string Name;
    std::uint32_t Channels = 2;
    std::vector<TTableControl> Controls;
    bool InfoFails = false;
    bool ControlsFail = false;
    std::uint32_t Id = 0;  // set when loaded
};

struct TTableDestination {
    TTableLine Line;
    std::vector<TTableLine> Sources;
};

struct TTableDevice {
    std::string Name;
    std::vector<TTableDestination> Destinations;
    bool CapsFail = false;
};

class TTableMixerDriver : public IMixerDriver {
public:
    explicit TTableMixerDriver(std::vector<TTableDevice> devices = {});

    std::uint32_t GetNumDevs() override;
    MMRESULT GetDevCaps(std::uint32_t mixer, TMixerCaps& caps) override;
    MMRESULT Open(std::uint32_t device, MixerCallback callback, std::uint32_t& handle) override;
    MMRESULT Close(std::uint32_t handle) override;
    MMRESULT GetLineInfoByDestination(std::uint32_t mixer, TMixerLine& line) override;
    MMRESULT GetLineInfoBySource(std::uint32_t mixer, TMixerLine& line) override;
    MMRESULT GetLineControls(std::uint32_t mixer, std::uint32_t lineId,
                             std::vector<TMixerControl>& controls) override;
    MMRESULT GetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details,
                               TMixerDetailsKind kind) override;
    MMRESULT SetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details) override;

    // SetControlDetails without telling open mixers, and the telling alone:
    // a driver that must pass the value on first calls them in turn.
    MMRESULT Store(std::uint32_t mixer, const TMixerControlDetails& details);
    void NotifyChange(std::uint32_t controlId);

    // The table's control named by its id, or null.
    TTableControl* FindControl(std::uint32_t controlId);
    // The first control of the given type on a line of the given component
    // type (destination or source) of a device; null when there is none.
    TTableControl* Find(std::uint32_t device, std::uint32_t componentType, std::uint32_t controlType);
    // Changes a control from outside (another program, the sound server) and,
    // when `notify`, tells every open mixer of its device.
    void ChangeValues(std::uint32_t controlId, std::vector<std::int32_t> values, bool notify = true);
    // Number of successful SetControlDetails calls.
    int WriteCount() const { return writes_; }
    // Open handles.
    std::size_t OpenCount() const { return open_.size(); }

private:
    struct TControlPlace {
        std::uint32_t Device = 0;
        TTableLine* Line = nullptr;
        TTableControl* Control = nullptr;
    };
    struct TOpenMixer {
        std::uint32_t Device = 0;
        MixerCallback Callback;
    };

    void AssignIds();
    TTableLine* FindLine(std::uint32_t mixer, std::uint32_t lineId);
    TTableDestination* Destination(std::uint32_t mixer, std::uint32_t destination);
    void Describe(const TTableLine& table, std::uint32_t destination, std::uint32_t source,
                  TMixerLine& line) const;
    static std::uint32_t Channels(const TTableLine& line, const TTableControl& control);
    static std::uint32_t Items(const TTableControl& control);
    void Notify(std::uint32_t device, std::uint32_t controlId);

    std::vector<TTableDevice> devices_;
    std::map<std::uint32_t, TControlPlace> controls_;
    std::map<std::uint32_t, TOpenMixer> open_;
    std::uint32_t nextHandle_ = 0x100;
    int writes_ = 0;
};

}  // namespace corvane::media
