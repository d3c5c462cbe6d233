#pragma once
// Writes a volume the way the device wizard does: through a control of a
// mixer opened with a change callback that, on each change message, looks
// the control up afresh and reads it (which reloads the mixer's lines).

#include <cstdint>
#include <vector>

#include "Platform/Media/Mixer/MsMixer.h"
#include "Platform/Media/Mixer/MsMixerControl.h"
#include "Platform/Media/Mixer/MsMixerLine.h"
#include "Platform/Media/Mixer/MsMixerSystem.h"

namespace corvane::media::test {

// The first volume control of the mixer's line of `destinationType`, looked
// up afresh; null when there is none.
inline tMsMixerControl* FreshVolume(tMsMixer& mixer, std::uint32_t destinationType) {
    mixer.LoadLines();
    for (int l = 0; l < mixer.LineCount(); ++l) {
        tMsMixerLine* line = mixer.Line(l);
        if (line->Info().dwComponentType != destinationType) {
            continue;
        }
        line->LoadControls();
        for (int c = 0; c < line->ControlCount(); ++c) {
            if (line->Control(c)->Control().dwControlType == MIXERCONTROL_CONTROLTYPE_VOLUME) {
                return line->Control(c);
            }
        }
    }
    return nullptr;
}

// Sets channel 0 of the speakers' volume of `mixer` to `value` and returns
// what the change callback read each time it was called.
inline std::vector<std::int32_t> WriteThroughOpenMixer(tMsMixer& mixer, std::int32_t value) {
    std::vector<std::int32_t> seen;
    mixer.SetCallback([&](std::uint32_t msg, std::uint32_t, std::uint32_t) {
        if (msg != MM_MIXM_CONTROL_CHANGE) {
            return;
        }
        if (tMsMixerControl* control = FreshVolume(mixer, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS)) {
            seen.push_back(control->Value(0));
        }
    });
    mixer.Open();
    if (tMsMixerControl* control = FreshVolume(mixer, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS)) {
        control->SetValue(0, 0, value);
    }
    mixer.Close();
    mixer.SetCallback({});
    return seen;
}

}  // namespace corvane::media::test
