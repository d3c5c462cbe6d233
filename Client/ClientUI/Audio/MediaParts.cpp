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
    return [this](const media::TAVIdentity& identity) -> std::unique_ptr<media::IAVEngine> {
        Load();
        return hub_ ? hub_->CreateEngine(identity) : nullptr;
    };
}

const TAudioDevices& TMediaParts::Devices() {
    Load();
    return sound_->Devices();
}

// The hub and the devices come together so that the mixer's switches reach
// the hub whichever is asked for first; the hub opens the devices chosen in
// "AVSet.ini" and follows later choices.
void TMediaParts::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    media::IMediaModule* module = media::TMediaModuleLoader::Load(moduleFolder_, noModule_);
    if (module != nullptr)
        noModule_.clear();
    else
        WriteLog("media: " + noModule_);
    sound_ = std::make_unique<TSoundDevices>(module, noModule_, host_, programFolder_, registryFile_);
    if (module == nullptr)
        return;
    hub_ = module->CreateHub(host_, ReadDeviceChoices(sound_->Devices(), {}));
    sound_->SetSendSwitches(hub_.get());
    sound_->SetChoicesChanged([this] { hub_->SetDevices(ReadDeviceChoices(sound_->Devices(), {})); });
}

media::TMediaSettings TMediaParts::OpenedDevices() const {
    return hub_ ? hub_->Devices() : media::TMediaSettings{};
}
