/*
 * Turns channel and item numbers into offsets in a byte buffer that is exchanged with the driver
 * as a whole. The control's type and flags fix its shape: ValueSize gives the record width,
 * Records the count, and Details sizes and fills the buffer from them. Value, ItemText and
 * SetValue go through Details first, then Position finds the record. SetValue sends the buffer
 * inside the mixer's BeginWrite and EndWrite, after which this object may no longer exist.
 */
#include "Platform/Media/Mixer/MsMixerControl.h"

#include <algorithm>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Media/Mixer/MsMixer.h"
#include "Platform/Media/Mixer/MsMixerLine.h"

namespace corvane::media {

namespace {

// The types whose value records are 32-bit numbers or booleans.
constexpr std::uint32_t kFourByteTypes[] = {
    MIXERCONTROL_CONTROLTYPE_BOOLEANMETER, MIXERCONTROL_CONTROLTYPE_SIGNEDMETER,
    MIXERCONTROL_CONTROLTYPE_PEAKMETER,    MIXERCONTROL_CONTROLTYPE_UNSIGNEDMETER,
    MIXERCONTROL_CONTROLTYPE_BOOLEAN,      MIXERCONTROL_CONTROLTYPE_ONOFF,
    MIXERCONTROL_CONTROLTYPE_MUTE,         MIXERCONTROL_CONTROLTYPE_MONO,
    MIXERCONTROL_CONTROLTYPE_LOUDNESS,     MIXERCONTROL_CONTROLTYPE_STEREOENH,
    MIXERCONTROL_CONTROLTYPE_BUTTON,       MIXERCONTROL_CONTROLTYPE_SIGNED,
    MIXERCONTROL_CONTROLTYPE_UNSIGNED,     MIXERCONTROL_CONTROLTYPE_DECIBELS,
    MIXERCONTROL_CONTROLTYPE_PERCENT,      MIXERCONTROL_CONTROLTYPE_SLIDER,
    MIXERCONTROL_CONTROLTYPE_PAN,          MIXERCONTROL_CONTROLTYPE_QSOUNDPAN,
    MIXERCONTROL_CONTROLTYPE_FADER,        MIXERCONTROL_CONTROLTYPE_VOLUME,
    MIXERCONTROL_CONTROLTYPE_BASS,         MIXERCONTROL_CONTROLTYPE_TREBLE,
    MIXERCONTROL_CONTROLTYPE_EQUALIZER,    MIXERCONTROL_CONTROLTYPE_MICROTIME,
    MIXERCONTROL_CONTROLTYPE_MILLITIME,    MIXERCONTROL_CONTROLTYPE_SINGLESELECT,
    MIXERCONTROL_CONTROLTYPE_MUX,          MIXERCONTROL_CONTROLTYPE_MULTIPLESELECT,
    MIXERCONTROL_CONTROLTYPE_MIXER,
};

// Controls of these types also have a text for each item, which Details fetches before the values.
constexpr std::uint32_t kListTypes[] = {
    MIXERCONTROL_CONTROLTYPE_EQUALIZER,      MIXERCONTROL_CONTROLTYPE_MIXER,
    MIXERCONTROL_CONTROLTYPE_MULTIPLESELECT, MIXERCONTROL_CONTROLTYPE_MUX,
    MIXERCONTROL_CONTROLTYPE_SINGLESELECT,
};

}  // namespace

tMsMixerControl::tMsMixerControl(tMsMixerLine& line, const TMixerControl& control)
    : line_(line), control_(control) {}

bool tMsMixerControl::IsMultiple() const {
    return (control_.fdwControl & MIXERCONTROL_CONTROLF_MULTIPLE) != 0;
}

bool tMsMixerControl::IsUniform() const {
    return (control_.fdwControl & MIXERCONTROL_CONTROLF_UNIFORM) != 0;
}

bool tMsMixerControl::IsCustom() const {
    return control_.dwControlType == MIXERCONTROL_CONTROLTYPE_CUSTOM;
}

std::uint32_t tMsMixerControl::ChannelCount() const {
    // Tested before the uniform flag, so a custom control that has the flag set still reports 0.
    if (IsCustom()) {
        return 0;
    }
    if (IsUniform()) {
        return 1;
    }
    return line_.Info().cChannels;
}

std::uint32_t tMsMixerControl::ItemCount() const {
    return IsMultiple() ? control_.cMultipleItems : 1;
}

// A type that is neither custom nor in the table gets width 0, which makes the buffer empty: Value
// then gives 0 and SetValue does nothing.
std::uint32_t tMsMixerControl::ValueSize() const {
    if (IsCustom()) {
        return control_.cbCustomData;
    }
    return std::ranges::find(kFourByteTypes, control_.dwControlType) != std::end(kFourByteTypes)
               ? kMixerValueSize
               : 0;
}

bool tMsMixerControl::IsListType() const {
    return std::ranges::find(kListTypes, control_.dwControlType) != std::end(kListTypes);
}

// A multiple-item control with 4 items on a 2-channel line needs 2 x 4 = 8 records; with the
// uniform flag it needs 1 x 4 = 4.
std::size_t tMsMixerControl::Records() const {
    // A custom control has no channels but still holds its data: one record.
    const std::size_t channels = IsCustom() ? 1 : ChannelCount();
    return channels * ItemCount();
}

// The result points into `buffer`, which must therefore outlive the driver call and not be resized
// before it. A plain control is sent with 0 multiple items, although ItemCount gives 1 for sizing.
TMixerControlDetails tMsMixerControl::Request(std::uint32_t cbDetails,
                                              std::vector<std::uint8_t>& buffer) const {
    TMixerControlDetails details;
    details.dwControlID = control_.dwControlID;
    details.cChannels = ChannelCount();
    details.cMultipleItems = IsMultiple() ? control_.cMultipleItems : 0;
    details.cbDetails = cbDetails;
    details.Buffer = buffer.data();
    details.Size = buffer.size();
    return details;
}

// Texts are kept in record order, the order Position counts in, so one index serves both values
// and texts.
void tMsMixerControl::ReadListTexts() {
    itemTexts_.clear();
    std::vector<std::uint8_t> texts(Records() * kMixerListTextSize, 0);
    lastResult_ = line_.Mixer().Driver().GetControlDetails(
        line_.Mixer().DeviceId(), Request(kMixerListTextSize, texts), TMixerDetailsKind::ListText);
    if (lastResult_ != MMSYSERR_NOERROR) {
        return;
    }
    ByteReader reader(texts);
    for (std::size_t i = 0; i < Records(); ++i) {
        // The first 8 bytes of a record are not kept; the name field follows them.
        reader.Skip(8);
        itemTexts_.push_back(reader.FixedText(kMixerNameSize));
    }
}

const std::vector<std::uint8_t>& tMsMixerControl::Details() {
    if (!detailsPending_) {
        return buffer_;
    }
    if (IsListType()) {
        ReadListTexts();
    }
    cbDetails_ = ValueSize();
    buffer_.assign(Records() * cbDetails_, 0);
    // The driver fills a separate buffer, so a failed read leaves buffer_ at its full size with
    // zeros and detailsPending_ still set; the next call tries again.
    std::vector<std::uint8_t> read(buffer_.size(), 0);
    lastResult_ = line_.Mixer().Driver().GetControlDetails(
        line_.Mixer().DeviceId(), Request(cbDetails_, read), TMixerDetailsKind::Value);
    if (lastResult_ == MMSYSERR_NOERROR) {
        buffer_ = std::move(read);
        detailsPending_ = false;
    }
    return buffer_;
}

const std::vector<std::string>& tMsMixerControl::ItemTexts() {
    Details();
    return itemTexts_;
}

// With 4 items, item 2 of channel 1 is record 2 + 1 x 4 = 6. An item number must stay below
// cMultipleItems, or it lands among the next channel's records. A control without multiple items
// ignores the item.
std::size_t tMsMixerControl::Position(std::uint32_t channel, std::uint32_t item) const {
    if (IsMultiple()) {
        return static_cast<std::size_t>(item) + static_cast<std::size_t>(channel) * control_.cMultipleItems;
    }
    return channel;
}

std::int32_t tMsMixerControl::Value(std::uint32_t channel, std::uint32_t item) {
    const std::vector<std::uint8_t>& buffer = Details();
    const std::size_t offset = Position(channel, item) * cbDetails_;
    // On a uniform control with one 4-byte record, channel 1 starts at offset 4, and 4 + 4 exceeds
    // the size of 4, so the answer is 0. The width test covers types without a value size and
    // custom records too short for a number.
    if (cbDetails_ < kMixerValueSize || offset + kMixerValueSize > buffer.size()) {
        return 0;
    }
    ByteReader reader(buffer.data() + offset, kMixerValueSize);
    return reader.I32();
}

bool tMsMixerControl::AsBoolean(std::uint32_t channel, std::uint32_t item) {
    return Value(channel, item) != 0;
}

std::string tMsMixerControl::ItemText(std::uint32_t channel, std::uint32_t item) {
    const std::vector<std::string>& texts = ItemTexts();
    const std::size_t position = Position(channel, item);
    return position < texts.size() ? texts[position] : std::string();
}

void tMsMixerControl::SetBoolean(std::uint32_t channel, std::uint32_t item, bool value) {
    SetValue(channel, item, value ? -1 : 0);
}

void tMsMixerControl::SetValue(std::uint32_t channel, std::uint32_t item, std::int32_t value) {
    Details();
    const std::size_t offset = Position(channel, item) * cbDetails_;
    if (cbDetails_ < kMixerValueSize || offset + kMixerValueSize > buffer_.size()) {
        return;
    }
    ByteWriter writer;
    writer.I32(value);
    std::copy(writer.Buffer().begin(), writer.Buffer().end(),
              buffer_.begin() + static_cast<std::ptrdiff_t>(offset));
    // The new value is already in the buffer, so it goes out with the next SetValue made after the
    // suspension ends; SetSuspended itself sends nothing.
    if (suspended_) {
        return;
    }
    tMsMixer& mixer = line_.Mixer();
    // Messages raised during the driver call are queued by the mixer, so lastResult_ is stored
    // while this control still exists.
    mixer.BeginWrite();
    lastResult_ = mixer.Driver().SetControlDetails(mixer.DeviceId(), Request(cbDetails_, buffer_));
    // Change messages may reload the lines and free this control: nothing after.
    mixer.EndWrite();
}

}  // namespace corvane::media
