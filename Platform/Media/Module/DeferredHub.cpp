/*
 * Stands in for a hub that Hub() builds on the first CreateEngine call. Each setter records its
 * value and then passes it on if the hub exists, so early values are replayed by Hub() and later
 * ones take effect directly. Nothing here takes a lock, so calls need one thread or ordering from
 * outside.
 */
#include "Platform/Media/Module/DeferredHub.h"

#include "Platform/Media/Module/MediaEngineLoader.h"
#include "Platform/Media/Module/MediaEngineModule.h"

namespace corvane::media {

// settings_ is declared before devices_, so the argument has already been moved into it when
// FromEnvironment reads it; the member order matters.
TDeferredHub::TDeferredHub(IHostApplication& host, TMediaSettings settings)
    : host_(host), settings_(std::move(settings)), devices_(TMediaSettings::FromEnvironment(settings_)) {}

TDeferredHub::~TDeferredHub() = default;

IMediaHub* TDeferredHub::Hub() {
    if (tried_)
        return hub_.get();
    // Set before the attempt, so a failure is final: later calls return the null hub_ without
    // asking the loader again.
    tried_ = true;
    IMediaEngineModule* engine = TMediaEngineLoader::Get();
    if (engine == nullptr)
        return nullptr;
    hub_ = engine->CreateHub(host_, settings_);
    if (!hub_)
        return nullptr;
    // Without a SetDevices call the hub is left with the settings_ it was created from.
    if (devicesSet_)
        hub_->SetDevices(devices_);
    // The tests below ask whether a value was set, not what it is: a stored false or 0 is still
    // passed on, and an empty optional leaves the hub's own default.
    const TSwitches& s = switches_;
    if (s.Microphone)
        hub_->SetSendMicrophone(*s.Microphone);
    if (s.StereoMix)
        hub_->SetSendStereoMix(*s.StereoMix);
    if (s.SideTone)
        hub_->SetSideTone(*s.SideTone);
    if (s.PlayLevel)
        hub_->SetPlayVolume(*s.PlayLevel);
    if (s.SideToneLevel)
        hub_->SetSideToneVolume(*s.SideToneLevel);
    if (s.StereoMixLevel)
        hub_->SetStereoMixVolume(*s.StereoMixLevel);
    if (s.MicBoost)
        hub_->SetMicBoost(*s.MicBoost);
    return hub_.get();
}

std::unique_ptr<IAVEngine> TDeferredHub::CreateEngine(const TAVIdentity& identity) {
    IMediaHub* hub = Hub();
    return hub != nullptr ? hub->CreateEngine(identity) : nullptr;
}

void TDeferredHub::SetDevices(const TMediaSettings& devices) {
    devices_ = devices;
    devicesSet_ = true;
    if (hub_)
        hub_->SetDevices(devices);
}

TMediaSettings TDeferredHub::Devices() const {
    return hub_ ? hub_->Devices() : devices_;
}

void TDeferredHub::SetSendMicrophone(bool on) {
    switches_.Microphone = on;
    if (hub_)
        hub_->SetSendMicrophone(on);
}

void TDeferredHub::SetSendStereoMix(bool on) {
    switches_.StereoMix = on;
    if (hub_)
        hub_->SetSendStereoMix(on);
}

void TDeferredHub::SetSideTone(bool on) {
    switches_.SideTone = on;
    if (hub_)
        hub_->SetSideTone(on);
}

void TDeferredHub::SetPlayVolume(std::uint32_t level) {
    switches_.PlayLevel = level;
    if (hub_)
        hub_->SetPlayVolume(level);
}

void TDeferredHub::SetSideToneVolume(std::uint32_t level) {
    switches_.SideToneLevel = level;
    if (hub_)
        hub_->SetSideToneVolume(level);
}

void TDeferredHub::SetStereoMixVolume(std::uint32_t level) {
    switches_.StereoMixLevel = level;
    if (hub_)
        hub_->SetStereoMixVolume(level);
}

void TDeferredHub::SetMicBoost(bool on) {
    switches_.MicBoost = on;
    if (hub_)
        hub_->SetMicBoost(on);
}

}  // namespace corvane::media
