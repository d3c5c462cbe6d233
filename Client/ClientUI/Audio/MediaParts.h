#pragma once
// The program's media: the room windows' engines and the sound devices. The
// media module (and with it the PulseAudio mixer) is loaded the first time
// either is asked for, so that the login window and the hall start without
// it; the media hub (its thread, the engine, codecs and Qt Multimedia) comes
// with the first engine, and the devices' Qt Multimedia half with their first
// use (see MediaEngineModule), so that a room whose microphones nobody
// watches has the mixer only. Without the module the video windows get no
// engine and the sound windows no devices, with the module's reason.

#include <memory>
#include <string>

#include "Client/ClientUI/Audio/AudioDevices.h"
#include "Platform/Media/Engine/IAVEngine.h"
#include "Platform/Media/Engine/MediaSettings.h"

namespace corvane {
class IHostApplication;
namespace media {
class IMediaHub;
class IMediaModule;
}  // namespace media
}  // namespace corvane

class TSoundDevices;

class TMediaParts {
public:
    // The module comes from `moduleFolder` (the program folder when empty).
    TMediaParts(corvane::IHostApplication& host, std::string moduleFolder, std::string programFolder,
                std::string registryFile);
    ~TMediaParts();
    TMediaParts(const TMediaParts&) = delete;
    TMediaParts& operator=(const TMediaParts&) = delete;

    // The video windows' engines; null ones without the module. The parts
    // must outlive the engines.
    corvane::media::AVEngineFactory Engines();
    // The sound devices, made by the first call.
    const TAudioDevices& Devices();
    // Whether the module was asked for yet.
    bool Loaded() const { return loaded_; }
    // The devices the media opens now (the stored choices; before the first
    // engine, those it would open); defaults without the module.
    corvane::media::TMediaSettings OpenedDevices() const;
    // Why there is no module; empty while there is one or it was not asked for.
    const std::string& NoModule() const { return noModule_; }

private:
    void Load();
    // The hub, made by the first call; null without the module or its engine.
    corvane::media::IMediaHub* Hub();

    corvane::IHostApplication& host_;
    std::string moduleFolder_;
    std::string programFolder_;
    std::string registryFile_;
    bool loaded_ = false;
    bool hubTried_ = false;
    std::string noModule_;
    corvane::media::IMediaModule* module_ = nullptr;
    std::unique_ptr<corvane::media::IMediaHub> hub_;
    std::unique_ptr<TSoundDevices> sound_;
};
