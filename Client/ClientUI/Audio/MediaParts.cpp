/*
 * Loads the media module on first need and builds the sound devices and the media hub on top of
 * it. Devices() and Hub() both go through Load(), which runs once; Hub() then gives the hub the
 * device choices and binds it to the sound devices as the target of their send switches. Later
 * choices reach an existing hub through the callback set in Load(). A failed load or hub creation
 * is logged and not tried again.
 */
#include "Client/ClientUI/Audio/MediaParts.h"

#include "Client/ClientUI/Audio/DeviceChoices.h"
#include "Client/ClientUI/Audio/SoundDevices.h"
#include "Common/Utility/LogWriter.h"
#include "Platform/Media/Module/MediaModule.h"
#include "Platform/Media/Module/MediaModuleLoader.h"

using namespace corvane;

TMediaParts::TMediaParts(IHostApplication& host, std::string moduleFolder, std::string programFolder,
                         std::string registryFile)
    : host_(host),
      moduleFolder_(std::move(moduleFolder)),
      programFolder_(std::move(programFolder)),
      registryFile_(std::move(registryFile)) {}

// The devices go before the hub they switch.
TMediaParts::~TMediaParts() {
    sound_.reset();
    hub_.reset();
}

media::AVEngineFactory TMediaParts::Engines() {
    // The lambda holds `this` and makes the hub only when an engine is asked for, not when the
    // factory is handed out.
    return [this](const media::TAVIdentity& identity) -> std::unique_ptr<media::IAVEngine> {
        media::IMediaHub* hub = Hub();
        return hub ? hub->CreateEngine(identity) : nullptr;
    };
}

const TAudioDevices& TMediaParts::Devices() {
    Load();
    return sound_->Devices();
}

void TMediaParts::Load() {
    if (loaded_)
        return;
    // Set before the attempt, so a module that fails to load is not tried again.
    loaded_ = true;
    module_ = media::TMediaModuleLoader::Load(moduleFolder_, noModule_);
    if (module_ != nullptr)
        noModule_.clear();
    else
        WriteLog("media: " + noModule_);
    sound_ = std::make_unique<TSoundDevices>(module_, noModule_, host_, programFolder_, registryFile_);
    sound_->SetChoicesChanged([this] {
        // Without a hub the change needs no forwarding: Hub() reads the choices itself when it
        // creates one.
        if (hub_)
            hub_->SetDevices(ReadDeviceChoices(sound_->Devices(), {}));
    });
}

// The hub opens the devices chosen in "AVSet.ini" and follows later choices;
// the mixer's switches reach it from when it is made (the mixer hands over
// what it shows).
media::IMediaHub* TMediaParts::Hub() {
    Load();
    if (hubTried_ || module_ == nullptr)
        return hub_.get();
    hubTried_ = true;
    hub_ = module_->CreateHub(host_, ReadDeviceChoices(sound_->Devices(), {}));
    if (hub_)
        sound_->SetSendSwitches(hub_.get());
    else
        WriteLog("media: the module has no media engine");
    return hub_.get();
}

media::TMediaSettings TMediaParts::OpenedDevices() const {
    if (hub_)
        return hub_->Devices();
    // This method does not load anything, so before the first Load() it gives the defaults as
    // well.
    if (module_ == nullptr)
        return {};
    return media::TMediaSettings::FromEnvironment(ReadDeviceChoices(sound_->Devices(), {}));
}
