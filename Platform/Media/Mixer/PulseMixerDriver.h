#pragma once
// The sound server as a mixer of one device:
//
//   destination "Speakers" (speakers)   the default sink: volume per channel, mute
//     source "Wave"                     our playback: volume
//     source "Mic"                      the microphone's side tone: volume, mute, "Mic Boost"
//   destination "Recording" (wave in)
//     source "Mic"                      the default source: volume; mute = send the microphone
//     source "立体声混音" (analog)       what the speakers play: volume; mute = send it mixed in
//
// With no multiplexer the audio modes switch the two recording mutes and the
// side tone, which stand for the media engine's send switches; the wave,
// side tone and stereo mix volumes and the boost set the engine's own levels. Sink and
// source changes on the server reach open mixers as change messages, on the
// main thread.

#include <memory>
#include <string>

#include "Platform/Media/Mixer/SoundServerMixer.h"
#include "Platform/Media/Mixer/TableMixerDriver.h"

namespace corvane {
class IHostApplication;
}

namespace corvane::media {

class TPulseConnection;

class TPulseMixerDriver final : public ISoundServerMixer {
public:
    // Null with the reason when no sound server answers. `host` carries the
    // server's change word to the main thread; null: no change messages.
    static std::unique_ptr<TPulseMixerDriver> Connect(IHostApplication* host, std::string& error);
    ~TPulseMixerDriver() override;

    void SetSendSwitches(IAudioSendSwitches* switches) override;

    std::uint32_t GetNumDevs() override { return table_->GetNumDevs(); }
    MMRESULT GetDevCaps(std::uint32_t mixer, TMixerCaps& caps) override {
        return table_->GetDevCaps(mixer, caps);
    }
    MMRESULT Open(std::uint32_t device, MixerCallback callback, std::uint32_t& handle) override;
    MMRESULT Close(std::uint32_t handle) override { return table_->Close(handle); }
    MMRESULT GetLineInfoByDestination(std::uint32_t mixer, TMixerLine& line) override {
        return table_->GetLineInfoByDestination(mixer, line);
    }
    MMRESULT GetLineInfoBySource(std::uint32_t mixer, TMixerLine& line) override {
        return table_->GetLineInfoBySource(mixer, line);
    }
    MMRESULT GetLineControls(std::uint32_t mixer, std::uint32_t lineId,
                             std::vector<TMixerControl>& controls) override {
        return table_->GetLineControls(mixer, lineId, controls);
    }
    MMRESULT GetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details,
                               TMixerDetailsKind kind) override;
    MMRESULT SetControlDetails(std::uint32_t mixer, const TMixerControlDetails& details) override;

    // Reads the server's sink and source into the mixer; changed controls
    // are reported to open mixers when `notify`.
    void Refresh(bool notify);

private:
    TPulseMixerDriver(std::unique_ptr<TPulseConnection> connection, IHostApplication* host);
    void Build();
    void Push(std::uint32_t controlId);
    void PushLevel(std::uint32_t controlId, const std::vector<std::int32_t>& values);
    void Update(std::uint32_t controlId, std::vector<std::int32_t> values, bool notify);

    std::unique_ptr<TPulseConnection> connection_;
    IHostApplication* host_;
    std::unique_ptr<TTableMixerDriver> table_;
    IAudioSendSwitches* switches_ = nullptr;
    // Change word posted to the main thread holds this weakly.
    std::shared_ptr<TPulseMixerDriver*> self_;
};

}  // namespace corvane::media
