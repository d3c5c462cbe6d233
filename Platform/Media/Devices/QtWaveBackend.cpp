/*
 * Maps wave calls on numeric handles to device objects that do the actual work. Opening picks a
 * real device, the system default or the synthetic tone, and stores the object under a new handle
 * once it has been created. Later calls look the handle up, return an error code if it is unknown,
 * and otherwise pass the work on. Input and output share one handle table, so the output's reset
 * and close simply use the input's.
 */
#include "Platform/Media/Devices/QtWaveBackend.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "Platform/Media/Devices/QtWaveDevice.h"
#include "Platform/Media/Devices/SyntheticSources.h"

namespace corvane::media {

namespace {

constexpr std::uint32_t kBadDevice = 2;
constexpr std::uint32_t kInvalidHandle = 5;

std::vector<std::string> Names(const QList<QAudioDevice>& devices) {
    std::vector<std::string> names;
    for (const QAudioDevice& device : devices) {
        names.push_back(device.description().toStdString());
    }
    return names;
}

}  // namespace

TQtWaveBackend::TQtWaveBackend(IHostApplication& host) : host_(host) {}

TQtWaveBackend::~TQtWaveBackend() = default;

std::vector<std::string> TQtWaveBackend::InputDeviceNames() {
    std::vector<std::string> names = Names(QMediaDevices::audioInputs());
    // The tone comes last so that its index equals the number of real inputs, the value Open tests
    // for.
    names.push_back(kSyntheticToneName);
    return names;
}

std::vector<std::string> TQtWaveBackend::OutputDeviceNames() {
    return Names(QMediaDevices::audioOutputs());
}

// The pointer is borrowed from the table and stays valid until the handle is closed.
TQtWaveDevice* TQtWaveBackend::Find(WaveHandle handle) {
    auto it = devices_.find(handle);
    return it == devices_.end() ? nullptr : it->second.get();
}

std::uint32_t TQtWaveBackend::Open(bool input, std::uint32_t device, const TdeWaveFormat& format,
                                   WaveCallback callback, WaveHandle& handle) {
    const QList<QAudioDevice> devices = input ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
    const auto real = static_cast<std::uint32_t>(devices.size());
    TQtWaveDevice::TKind kind = input ? TQtWaveDevice::TKind::Input : TQtWaveDevice::TKind::Output;
    // Left null for the mapper, in which case Create takes the system's default device, and for
    // the tone, which needs none.
    const QAudioDevice* chosen = nullptr;
    if (device != WAVE_MAPPER) {
        // With two real inputs, 0 and 1 are devices, 2 is the tone and 3 is refused. With two
        // outputs, 2 is already refused.
        if (input && device == real) {
            kind = TQtWaveDevice::TKind::Tone;
        } else if (device >= real) {
            return kBadDevice;
        } else {
            // This points into the local device list, so it may be used only until Open returns;
            // Create does not keep the pointer.
            chosen = &devices[static_cast<qsizetype>(device)];
        }
    } else if (real == 0) {
        if (!input) {
            return kBadDevice;
        }
        kind = TQtWaveDevice::TKind::Tone;  // the mapper's only input is the tone
    }
    auto opened = std::make_unique<TQtWaveDevice>(host_, kind, format, std::move(callback));
    if (!opened->Create(chosen)) {
        // The new device is destroyed here, and the caller's handle is left unchanged.
        return MMSYSERR_WAVE_BADFORMAT;
    }
    // Handles count up from 1 and are not given out again after a close, so an old handle does not
    // reach a newer device.
    handle = next_++;
    devices_[handle] = std::move(opened);
    return 0;
}

std::uint32_t TQtWaveBackend::InOpen(std::uint32_t device, const TdeWaveFormat& format, WaveCallback callback,
                                     WaveHandle& handle) {
    return Open(true, device, format, std::move(callback), handle);
}

std::uint32_t TQtWaveBackend::OutOpen(std::uint32_t device, const TdeWaveFormat& format,
                                      WaveCallback callback, WaveHandle& handle) {
    return Open(false, device, format, std::move(callback), handle);
}

std::uint32_t TQtWaveBackend::InAddBuffer(WaveHandle handle, WaveBlockId block, std::uint32_t size) {
    TQtWaveDevice* device = Find(handle);
    if (device == nullptr) {
        return kInvalidHandle;
    }
    device->AddBuffer(block, size);
    return 0;
}

std::uint32_t TQtWaveBackend::InStart(WaveHandle handle) {
    TQtWaveDevice* device = Find(handle);
    if (device == nullptr) {
        return kInvalidHandle;
    }
    device->Start();
    return 0;
}

std::uint32_t TQtWaveBackend::InReset(WaveHandle handle) {
    TQtWaveDevice* device = Find(handle);
    if (device == nullptr) {
        return kInvalidHandle;
    }
    device->Reset();
    return 0;
}

std::uint32_t TQtWaveBackend::InClose(WaveHandle handle) {
    // Erasing destroys the device without handing back its queued blocks. A caller that wants them
    // returned must reset first; messages already posted still arrive.
    return devices_.erase(handle) ? 0 : kInvalidHandle;
}

std::uint32_t TQtWaveBackend::OutWrite(WaveHandle handle, WaveBlockId block,
                                       std::span<const std::uint8_t> data) {
    TQtWaveDevice* device = Find(handle);
    if (device == nullptr) {
        return kInvalidHandle;
    }
    device->Write(block, data);
    return 0;
}

std::uint32_t TQtWaveBackend::OutPause(WaveHandle handle) {
    TQtWaveDevice* device = Find(handle);
    if (device == nullptr) {
        return kInvalidHandle;
    }
    // Only a device with an output sink reacts; on an input handle this succeeds without effect.
    device->Pause(true);
    return 0;
}

std::uint32_t TQtWaveBackend::OutRestart(WaveHandle handle) {
    TQtWaveDevice* device = Find(handle);
    if (device == nullptr) {
        return kInvalidHandle;
    }
    device->Pause(false);
    return 0;
}

std::uint32_t TQtWaveBackend::OutReset(WaveHandle handle) {
    // The device itself picks the message for the returned blocks by its kind.
    return InReset(handle);
}

std::uint32_t TQtWaveBackend::OutClose(WaveHandle handle) {
    return InClose(handle);
}

}  // namespace corvane::media
