#pragma once
// One control of a mixer line with its values. The values are read once, on
// first use, and cached; a caller that wants fresh values looks the control up
// again. Writing a value reads the details first, changes the one value and
// sends the whole buffer.
//
// Value layout: one record per channel, or per channel and item for a
// multiple-item control (item + channel x items). A custom control holds its
// custom data as one record. Reads outside the buffer give 0 (or "").

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Media/Mixer/MixerDriver.h"

namespace corvane::media {

class tMsMixerLine;

class tMsMixerControl {
public:
    tMsMixerControl(tMsMixerLine& line, const TMixerControl& control);

    tMsMixerLine& Line() const { return line_; }
    const TMixerControl& Control() const { return control_; }
    MMRESULT LastResult() const { return lastResult_; }

    // 0 for a custom control, 1 for a uniform one, else the line's channels.
    std::uint32_t ChannelCount() const;
    bool IsMultiple() const;
    bool IsUniform() const;
    bool IsCustom() const;
    // Items per channel: the control's items for a multiple-item control, else 1.
    std::uint32_t ItemCount() const;

    // The value buffer, read from the device while not yet read.
    const std::vector<std::uint8_t>& Details();
    bool DetailsPending() const { return detailsPending_; }
    const std::vector<std::string>& ItemTexts();

    std::int32_t Value(std::uint32_t channel, std::uint32_t item = 0);
    bool AsBoolean(std::uint32_t channel, std::uint32_t item = 0);
    std::string ItemText(std::uint32_t channel, std::uint32_t item = 0);

    // True is stored as -1 (all bits set).
    void SetBoolean(std::uint32_t channel, std::uint32_t item, bool value);
    void SetValue(std::uint32_t channel, std::uint32_t item, std::int32_t value);

    // While set, written values stay in the buffer and are not sent.
    bool Suspended() const { return suspended_; }
    void SetSuspended(bool suspended) { suspended_ = suspended; }

private:
    std::uint32_t ValueSize() const;
    bool IsListType() const;
    std::size_t Records() const;
    std::size_t Position(std::uint32_t channel, std::uint32_t item) const;
    TMixerControlDetails Request(std::uint32_t cbDetails, std::vector<std::uint8_t>& buffer) const;
    void ReadListTexts();

    tMsMixerLine& line_;
    TMixerControl control_;
    std::vector<std::uint8_t> buffer_;
    std::uint32_t cbDetails_ = 0;
    bool detailsPending_ = true;
    MMRESULT lastResult_ = MMSYSERR_NOERROR;
    std::vector<std::string> itemTexts_;
    bool suspended_ = false;
};

}  // namespace corvane::media
