#pragma once
// One line of a mixer device: a destination (with its sources) or a source.
// Its record is read on first use; sources and controls are loaded when asked
// for and kept until the next load.

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Media/Mixer/MixerDriver.h"

namespace corvane::media {

class tMsMixer;
class tMsMixerControl;

class tMsMixerLine {
public:
    // A destination line.
    tMsMixerLine(tMsMixer& mixer, std::uint32_t destination);
    // A source line of `destination`, read at once.
    tMsMixerLine(tMsMixer& mixer, std::uint32_t destination, std::uint32_t source);
    ~tMsMixerLine();
    tMsMixerLine(const tMsMixerLine&) = delete;
    tMsMixerLine& operator=(const tMsMixerLine&) = delete;

    tMsMixer& Mixer() const { return mixer_; }
    const TMixerLine& Info();
    bool InfoPending() const { return infoPending_; }
    bool IsSource() const { return isSource_; }
    MMRESULT LastResult() const { return lastResult_; }

    // Destinations only: the sources from the highest source index down.
    void LoadSources();
    int SourceCount() const { return static_cast<int>(sources_.size()); }
    tMsMixerLine* Source(int i) const;

    void LoadControls();
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    tMsMixerControl* Control(int i) const;

private:
    tMsMixer& mixer_;
    TMixerLine info_;
    bool infoPending_ = true;
    bool isSource_;
    MMRESULT lastResult_ = MMSYSERR_NOERROR;
    std::vector<std::unique_ptr<tMsMixerLine>> sources_;
    std::vector<std::unique_ptr<tMsMixerControl>> controls_;
};

}  // namespace corvane::media
