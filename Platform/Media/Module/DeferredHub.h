#pragma once
// The media hub as the media module hands it out: the hub of the heavy half
// (and with it the media thread) is made by the first engine asked for. Until
// then the device choices and the send switches are kept here and handed to
// it when it is made, so that it starts as if it had been made at once.
// Without the heavy half there are no engines.

#include <memory>
#include <optional>

#include "Platform/Media/Module/MediaModule.h"

namespace corvane::media {

class TDeferredHub final : public IMediaHub {
public:
    TDeferredHub(IHostApplication& host, TMediaSettings settings);
    ~TDeferredHub() override;

    std::unique_ptr<IAVEngine> CreateEngine(const TAVIdentity& identity) override;
    void SetDevices(const TMediaSettings& devices) override;
    TMediaSettings Devices() const override;

    void SetSendMicrophone(bool on) override;
    void SetSendStereoMix(bool on) override;
    void SetSideTone(bool on) override;
    void SetPlayVolume(std::uint32_t level) override;
    void SetSideToneVolume(std::uint32_t level) override;
    void SetStereoMixVolume(std::uint32_t level) override;
    void SetMicBoost(bool on) override;

private:
    // The switches set before the hub was made.
    struct TSwitches {
        std::optional<bool> Microphone, StereoMix, SideTone, MicBoost;
        std::optional<std::uint32_t> PlayLevel, SideToneLevel, StereoMixLevel;
    };
    IMediaHub* Hub();

    IHostApplication& host_;
    TMediaSettings settings_;
    TMediaSettings devices_;
    bool devicesSet_ = false;
    TSwitches switches_;
    bool tried_ = false;
    std::unique_ptr<IMediaHub> hub_;
};

}  // namespace corvane::media
