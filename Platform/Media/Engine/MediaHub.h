#pragma once
// The program's media thread and what runs on it: every open stream of every
// engine, the clocks that drive them (pictures at the frame rate, control
// every 50 ms, sound every 20 ms for the sources and speakers that do not
// drive themselves; running only while a stream is open) and the one sound
// output into which all streams are mixed: captured sound goes out as the
// microphone delivers it, the user's own voice goes from the capturing
// thread straight to the speaker, and the speaker pulls what it plays on its
// own thread when it needs it. The program makes one hub and binds its
// Factory to the room window's AVEngineFactory.

#include <memory>
#include <mutex>

#include "Platform/Host/HostApplication.h"
#include "Platform/Media/Engine/IAVEngine.h"
#include "Platform/Media/Engine/MediaSession.h"
#include "Platform/Media/Engine/MediaSettings.h"
#include "Platform/Media/Engine/SendSwitches.h"
#include "Platform/Media/Mixer/AudioSendSwitches.h"

class QThread;

namespace corvane::media {

class TMediaHub final : public IAudioSendSwitches {
public:
    TMediaHub(IHostApplication& host, TMediaSettings settings);
    ~TMediaHub() override;
    TMediaHub(const TMediaHub&) = delete;
    TMediaHub& operator=(const TMediaHub&) = delete;

    std::unique_ptr<IAVEngine> CreateEngine(const TAVIdentity& identity);
    // Engines of this hub; the hub must outlive them.
    AVEngineFactory Factory();
    const TMediaSettings& Settings() const { return settings_; }
    IHostApplication& Host() { return host_; }

    // For the engines: start a stream (replacing the shared state's old one)
    // and stop one. Both return at once; the work is done on the media thread.
    void Start(TSessionSetup setup);
    void Stop(const std::shared_ptr<TStreamShared>& shared);

    // The camera, microphone and speaker choices of `devices` (the rest is
    // kept): open streams move to them at once. Devices() tells the choices
    // the streams open now.
    void SetDevices(const TMediaSettings& devices);
    TMediaSettings Devices() const;

    // What the published streams send and the user hears of his microphone;
    // they apply from the next 20 ms of sound.
    void SetSendMicrophone(bool on) override { switches_.Microphone = on; }
    void SetSendStereoMix(bool on) override { switches_.StereoMix = on; }
    void SetSideTone(bool on) override { switches_.SideTone = on; }
    void SetPlayVolume(std::uint32_t level) override { switches_.PlayLevel = level; }
    void SetSideToneVolume(std::uint32_t level) override { switches_.SideToneLevel = level; }
    void SetStereoMixVolume(std::uint32_t level) override { switches_.StereoMixLevel = level; }
    void SetMicBoost(bool on) override { switches_.MicBoost = on; }
    const TSendSwitches& SendSwitches() const { return switches_; }

private:
    class TWorker;

    IHostApplication& host_;
    TMediaSettings settings_;
    TSendSwitches switches_;
    mutable std::mutex devicesMutex_;
    TMediaSettings devices_;
    std::unique_ptr<QThread> thread_;
    TWorker* worker_ = nullptr;  // lives on the media thread; deleted after it ends
};

// The engine as the program binds it to AVEngineFactory: the hub's engine
// for this identity.
std::unique_ptr<IAVEngine> CreateMediaEngine(const TAVIdentity& identity, TMediaHub& hub);

}  // namespace corvane::media
