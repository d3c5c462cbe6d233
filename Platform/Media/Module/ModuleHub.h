/*
 * Adapts a TMediaHub to the IMediaHub interface by holding one and forwarding each call to it. It
 * adds no state, checks or locking, so the behaviour is that of the wrapped hub.
 */
#pragma once
// The media hub as the module hands it out.

#include "Platform/Media/Engine/MediaHub.h"
#include "Platform/Media/Module/MediaModule.h"

namespace corvane::media {

class TModuleHub final : public IMediaHub {
public:
    TModuleHub(IHostApplication& host, TMediaSettings settings) : hub_(host, std::move(settings)) {}

    std::unique_ptr<IAVEngine> CreateEngine(const TAVIdentity& identity) override;
    void SetSendMicrophone(bool on) override { hub_.SetSendMicrophone(on); }
    void SetSendStereoMix(bool on) override { hub_.SetSendStereoMix(on); }
    void SetSideTone(bool on) override { hub_.SetSideTone(on); }
    void SetPlayVolume(std::uint32_t level) override { hub_.SetPlayVolume(level); }
    void SetSideToneVolume(std::uint32_t level) override { hub_.SetSideToneVolume(level); }
    void SetStereoMixVolume(std::uint32_t level) override { hub_.SetStereoMixVolume(level); }
    void SetMicBoost(bool on) override { hub_.SetMicBoost(on); }
    void SetDevices(const TMediaSettings& devices) override { hub_.SetDevices(devices); }
    TMediaSettings Devices() const override { return hub_.Devices(); }

private:
    // Held by value, so it ends together with this wrapper: engines made here must be gone before
    // the wrapper is destroyed.
    TMediaHub hub_;
};

}  // namespace corvane::media
