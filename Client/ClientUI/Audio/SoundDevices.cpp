/*
 * Chooses where the mixer, the wave devices and the cameras come from and puts them into one
 * TAudioDevices record. The record holds plain pointers into objects owned here, so it and its
 * copies are usable only while this object lives. Each pointer gets a substitute when there is no
 * module, and the mixer also when no server connects.
 */
#include "Client/ClientUI/Audio/SoundDevices.h"

#include "Platform/Media/Devices/FakeCameraDevices.h"
#include "Platform/Media/Mixer/TableMixerDriver.h"
#include "Platform/Media/Module/MediaModule.h"
#include "Platform/Media/Wave/FakeWaveBackend.h"

TSoundDevices::TSoundDevices(corvane::media::IMediaModule* module, const std::string& noModule,
                             corvane::IHostApplication& host, std::string programFolder,
                             std::string registryFile) {
    // Starts as the module's reason, which the message below shows when there is no module to ask.
    std::string why = noModule;
    if (module != nullptr)
        server_ = module->ConnectMixer(&host, why);
    if (server_) {
        devices_.Mixer = server_.get();
    } else {
        noMixer_ = std::make_unique<corvane::media::TTableMixerDriver>();
        devices_.Mixer = noMixer_.get();
        devices_.NoSoundServer = "未连接到声音服务器，音量调节不可用（" + why + "）";
    }
    if (module != nullptr) {
        wave_ = module->CreateWaveBackend(host);
        cameras_ = module->CreateCameraDevices();
    } else {
        // Nothing to list: the windows show empty device lists.
        wave_ = std::make_unique<corvane::media::TFakeWaveBackend>(std::vector<std::string>{},
                                                                   std::vector<std::string>{});
        cameras_ = std::make_unique<corvane::media::TFakeCameraDevices>();
    }
    devices_.Wave = wave_.get();
    devices_.Cameras = cameras_.get();
    devices_.ProgramFolder = std::move(programFolder);
    devices_.RegistryFile = std::move(registryFile);
}

TSoundDevices::~TSoundDevices() = default;

void TSoundDevices::SetSendSwitches(corvane::media::IAudioSendSwitches* switches) {
    // The substitute mixer takes no switches, so without a server the call does nothing.
    if (server_)
        server_->SetSendSwitches(switches);
}
