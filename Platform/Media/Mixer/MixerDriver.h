#pragma once
// The calls the mixer wrapper makes of the sound system, one per mixer call of
// the platform, each with the platform's result code. A mixer is named by its
// device number (or an open handle, which is the same number here). Backends:
// PulseAudio for real use, a table-built one for tests.

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Media/Mixer/MixerTypes.h"

namespace corvane::media {

// Receives the change messages of a mixer opened with a callback, on the
// main thread: MM_MIXM_LINE_CHANGE or MM_MIXM_CONTROL_CHANGE with the mixer
// handle and the line or control id.
using MixerCallback = std::function<void(std::uint32_t msg, std::uint32_t mixer, std::uint32_t id)>;

enum class TMixerDetailsKind { Value, ListText };

class IMixerDriver {
public:
    virtual ~IMixerDriver() = default;

    virtual std::uint32_t GetNumDevs() = 0;
    virtual MMRESULT GetDevCaps(std::uint32_t mixer, TMixerCaps& caps) = 0;

    // A null callback opens without notifications.
    virtual MMRESULT Open(std::uint32_t device, MixerCallback callback, std::uint32_t& handle) = 0;
    virtual MMRESULT Close(std::uint32_t handle) = 0;

    // Reads the line named by line.dwDestination.
    virtual MMRESULT GetLineInfoByDestination(std::uint32_t mixer, TMixerLine& line) = 0;
    // Reads the source named by line.dwDestination and line.dwSource.
    virtual MMRESULT GetLineInfoBySource(std::uint32_t mixer, TMixerLine& line) = 0;
    // Every control of the line, in the driver's order.
    virtual MMRESULT GetLineControls(std::uint32_t mixer, std::uint32_t lineId,
                                     std::vector<TMixerControl>& controls) = 0;

    // Fills details.Buffer; a buffer too small for what the control holds is
    // refused with MMSYSERR_INVALPARAM and left untouched.
    virtual MMRESULT GetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details,
                                       TMixerDetailsKind kind) = 0;
    virtual MMRESULT SetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details) = 0;
};

}  // namespace corvane::media
