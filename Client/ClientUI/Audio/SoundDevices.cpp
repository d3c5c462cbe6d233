#include "Client/ClientUI/Audio/SoundDevices.h"

#include "Platform/Media/Devices/QtCameraDevices.h"
#include "Platform/Media/Devices/QtWaveBackend.h"
#include "Platform/Media/Mixer/PulseMixerDriver.h"

TSoundDevices::TSoundDevices(corvane::IHostApplication& host, std::string programFolder,
                             std::string registryFile) {
    std::string why;
    pulse_ = corvane::media::TPulseMixerDriver::Connect(&host, why);
    if (pulse_) {
        devices_.Mixer = pulse_.get();
    } else {
        noMixer_ = std::make_unique<corvane::media::TTableMixerDriver>();
        devices_.Mixer = noMixer_.get();
        devices_.NoSoundServer = "未连接到声音服务器，音量调节不可用（" + why + "）";
    }
    wave_ = std::make_unique<corvane::media::TQtWaveBackend>(host);
    cameras_ = std::make_unique<corvane::media::TQtCameraDevices>();
    devices_.Wave = wave_.get();
    devices_.Cameras = cameras_.get();
    devices_.ProgramFolder = std::move(programFolder);
    devices_.RegistryFile = std::move(registryFile);
}

TSoundDevices::~TSoundDevices() = default;

void TSoundDevices::SetSendSwitches(corvane::media::IAudioSendSwitches* switches) {
    if (pulse_)
        pulse_->SetSendSwitches(switches);
}
