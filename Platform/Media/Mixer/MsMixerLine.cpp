/*
 * Reads a line's record from the driver and builds the objects below it: sources for a
 * destination, controls for either kind. Both loaders go through Info, since the record holds the
 * connection and control counts and the line ID. The source constructor makes that read itself,
 * which lets LoadSources see a failure at once through InfoPending. Loading again frees the
 * earlier children, so pointers to them must not be kept across a load.
 */
#include "Platform/Media/Mixer/MsMixerLine.h"

#include "Platform/Media/Mixer/MsMixer.h"
#include "Platform/Media/Mixer/MsMixerControl.h"

namespace corvane::media {

tMsMixerLine::tMsMixerLine(tMsMixer& mixer, std::uint32_t destination) : mixer_(mixer), isSource_(false) {
    info_.dwDestination = destination;
}

tMsMixerLine::tMsMixerLine(tMsMixer& mixer, std::uint32_t destination, std::uint32_t source)
    : mixer_(mixer), isSource_(true) {
    info_.dwDestination = destination;
    info_.dwSource = source;
    Info();
}

// Defined here because destroying controls_ needs the full tMsMixerControl type, which the header
// merely declares.
tMsMixerLine::~tMsMixerLine() = default;

const TMixerLine& tMsMixerLine::Info() {
    if (infoPending_) {
        // A separate record carries the request, so a failed read leaves the indexes in info_
        // intact and the next call tries again.
        TMixerLine line;
        line.dwDestination = info_.dwDestination;
        line.dwSource = info_.dwSource;
        IMixerDriver& driver = mixer_.Driver();
        lastResult_ = isSource_ ? driver.GetLineInfoBySource(mixer_.DeviceId(), line)
                                : driver.GetLineInfoByDestination(mixer_.DeviceId(), line);
        if (lastResult_ == MMSYSERR_NOERROR) {
            info_ = line;
            infoPending_ = false;
        }
    }
    return info_;
}

void tMsMixerLine::LoadSources() {
    sources_.clear();
    if (isSource_) {
        return;
    }
    const std::uint32_t count = Info().cConnections;
    // A count of 3 builds sources 2, 1, 0. A source whose read failed stays in the list, so
    // positions still match source indexes.
    for (std::uint32_t source = count; source > 0; --source) {
        auto line = std::make_unique<tMsMixerLine>(mixer_, info_.dwDestination, source - 1);
        if (line->InfoPending()) {
            lastResult_ = line->LastResult();
        }
        sources_.push_back(std::move(line));
    }
}

tMsMixerLine* tMsMixerLine::Source(int i) const {
    if (i < 0 || i >= SourceCount()) {
        return nullptr;
    }
    return sources_[static_cast<std::size_t>(i)].get();
}

void tMsMixerLine::LoadControls() {
    // Cleared before the driver is asked, so a failure leaves an empty list and not the old
    // controls.
    controls_.clear();
    const TMixerLine& line = Info();
    if (line.cControls == 0) {
        return;
    }
    std::vector<TMixerControl> records;
    lastResult_ = mixer_.Driver().GetLineControls(mixer_.DeviceId(), line.dwLineID, records);
    if (lastResult_ != MMSYSERR_NOERROR) {
        return;
    }
    for (const TMixerControl& record : records) {
        controls_.push_back(std::make_unique<tMsMixerControl>(*this, record));
    }
}

tMsMixerControl* tMsMixerLine::Control(int i) const {
    if (i < 0 || i >= ControlCount()) {
        return nullptr;
    }
    return controls_[static_cast<std::size_t>(i)].get();
}

}  // namespace corvane::media
