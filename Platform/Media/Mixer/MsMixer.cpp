/*
 * Handles one mixer device through the system's driver. Caps gives LoadLines the count of
 * destination lines to build. Once the device is opened with a callback, driver messages enter
 * through Deliver, which passes them on or, between BeginWrite and EndWrite, queues them in held_
 * for EndWrite to send in order.
 */
#include "Platform/Media/Mixer/MsMixer.h"

#include <utility>

#include "Platform/Media/Mixer/MsMixerLine.h"
#include "Platform/Media/Mixer/MsMixerSystem.h"

namespace corvane::media {

tMsMixer::tMsMixer(tMsMixerSystem& system, std::uint32_t deviceId)
    : system_(system), deviceId_(deviceId), handle_(deviceId) {}

tMsMixer::~tMsMixer() {
    if (opened_) {
        Driver().Close(handle_);
    }
}

IMixerDriver& tMsMixer::Driver() const {
    return system_.Driver();
}

const TMixerCaps& tMsMixer::Caps() {
    if (capsPending_) {
        TMixerCaps caps;
        lastResult_ = Driver().GetDevCaps(deviceId_, caps);
        if (lastResult_ == MMSYSERR_NOERROR) {
            caps_ = caps;
            capsPending_ = false;
        }
    }
    return caps_;
}

// Frees the earlier lines first, so pointers got from Line() before this call are dead.
void tMsMixer::LoadLines() {
    lines_.clear();
    const std::uint32_t count = Caps().cDestinations;
    for (std::uint32_t destination = 0; destination < count; ++destination) {
        lines_.push_back(std::make_unique<tMsMixerLine>(*this, destination));
    }
}

tMsMixerLine* tMsMixer::Line(int i) const {
    if (i < 0 || i >= LineCount()) {
        return nullptr;
    }
    return lines_[static_cast<std::size_t>(i)].get();
}

void tMsMixer::Open() {
    std::uint32_t handle = deviceId_;
    MixerCallback relay;
    // With no callback set at this point the relay stays empty, so one set later gets nothing
    // until the device is reopened. Replacing an existing callback takes effect at once, because
    // Deliver reads callback_ for each message.
    if (callback_) {
        // The driver's handle is closed before this mixer goes.
        relay = [this](std::uint32_t msg, std::uint32_t h, std::uint32_t id) { Deliver(msg, h, id); };
    }
    const MMRESULT result = Driver().Open(deviceId_, std::move(relay), handle);
    if (result == MMSYSERR_NOERROR) {
        handle_ = handle;
        opened_ = true;
    }
    capsPending_ = true;
    Caps();
    // The open's result is what a caller of Open asks about.
    lastResult_ = result;
}

void tMsMixer::Close() {
    lastResult_ = Driver().Close(handle_);
    handle_ = 0;
    opened_ = false;
    held_.clear();
}

void tMsMixer::Deliver(std::uint32_t msg, std::uint32_t handle, std::uint32_t id) {
    if (writing_ > 0) {
        held_.push_back(TMessage{msg, handle, id});
    } else if (callback_) {
        // The copy keeps the function alive if it replaces callback_ or frees this mixer while it
        // runs.
        MixerCallback callback = callback_;
        callback(msg, handle, id);
    }
}

void tMsMixer::EndWrite() {
    // Writes nest: with writing_ at 2, the first call leaves 1 and keeps the queue, the second
    // reaches 0 and sends it.
    if (--writing_ > 0 || held_.empty()) {
        return;
    }
    // A callback may close or free this mixer: work from copies.
    const std::vector<TMessage> held = std::exchange(held_, {});
    const MixerCallback callback = callback_;
    if (!callback) {
        return;
    }
    for (const TMessage& m : held) {
        callback(m.Msg, m.Handle, m.Id);
    }
}

void tMsMixer::SetActive(bool active) {
    if (active == opened_) {
        return;
    }
    if (active) {
        Open();
    } else {
        Close();
    }
}

}  // namespace corvane::media
