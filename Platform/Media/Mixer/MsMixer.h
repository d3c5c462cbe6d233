#pragma once
// One mixer device: its capabilities (read on first use), its destination
// lines (loaded when asked for) and, once opened with a callback, its change
// messages. Queries name the device by its number, so nothing needs opening.

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Media/Mixer/MixerDriver.h"

namespace corvane::media {

class tMsMixerSystem;
class tMsMixerLine;

class tMsMixer {
public:
    tMsMixer(tMsMixerSystem& system, std::uint32_t deviceId);
    virtual ~tMsMixer();
    tMsMixer(const tMsMixer&) = delete;
    tMsMixer& operator=(const tMsMixer&) = delete;

    tMsMixerSystem& System() const { return system_; }
    IMixerDriver& Driver() const;
    std::uint32_t DeviceId() const { return deviceId_; }
    // The open handle, or the device number while not open.
    std::uint32_t Handle() const { return handle_; }
    MMRESULT LastResult() const { return lastResult_; }

    const TMixerCaps& Caps();
    void LoadLines();
    int LineCount() const { return static_cast<int>(lines_.size()); }
    tMsMixerLine* Line(int i) const;

    // Where change messages go once the device is opened; empty = none.
    void SetCallback(MixerCallback callback) { callback_ = std::move(callback); }
    virtual void Open();
    virtual void Close();
    bool Active() const { return opened_; }
    void SetActive(bool active);

    // Around a control's write: change messages that the write itself
    // raises are held until it returns (the platform posts them), so that a
    // callback which looks controls up again never frees the writing one.
    void BeginWrite() { ++writing_; }
    void EndWrite();

private:
    void Deliver(std::uint32_t msg, std::uint32_t handle, std::uint32_t id);

    tMsMixerSystem& system_;
    std::uint32_t deviceId_;
    std::uint32_t handle_;
    MMRESULT lastResult_ = MMSYSERR_NOERROR;
    TMixerCaps caps_;
    bool capsPending_ = true;
    bool opened_ = false;
    MixerCallback callback_;
    std::vector<std::unique_ptr<tMsMixerLine>> lines_;
    int writing_ = 0;
    struct TMessage {
        std::uint32_t Msg;
        std::uint32_t Handle;
        std::uint32_t Id;
    };
    std::vector<TMessage> held_;
};

}  // namespace corvane::media
