#include "Client/ClientUI/Audio/DeviceChoices.h"

#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/IniFile.h"
#include "Platform/Media/Devices/CameraDevices.h"
#include "Platform/Media/Wave/WaveBackend.h"

namespace {

constexpr std::string_view kSection = "AVSet";

std::optional<int> StoredIndex(const corvane::TIniFile& ini, std::string_view key) {
    if (!ini.ValueExists(kSection, key)) {
        return std::nullopt;
    }
    return ini.ReadInteger(kSection, key, 0);
}

// The name at `index`; nothing when the index names no entry.
std::optional<std::string> NameAt(const std::vector<std::string>& names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        return std::nullopt;
    }
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

corvane::media::TMediaSettings ReadDeviceChoices(const TAudioDevices& devices,
                                                 corvane::media::TMediaSettings base) {
    const corvane::TIniFile ini(devices.ProgramFolder + "AVSet.ini");
    if (const std::optional<int> camera = StoredIndex(ini, "VideoDrvIndex")) {
        const std::vector<std::string> names =
            devices.Cameras != nullptr ? devices.Cameras->Names() : std::vector<std::string>{};
        const std::optional<std::string> name = NameAt(names, *camera);
        base.CameraOff = !name.has_value();
        base.Camera = name.value_or("");
    }
    if (const std::optional<int> microphone = StoredIndex(ini, "AudioInDrvIndex")) {
        const std::vector<std::string> names =
            devices.Wave != nullptr ? devices.Wave->InputDeviceNames() : std::vector<std::string>{};
        // A device that is gone since leaves the default one.
        base.MicrophoneOff = *microphone < 0;
        base.Microphone = NameAt(names, *microphone).value_or("");
    }
    if (const std::optional<int> speaker = StoredIndex(ini, "AudioOutDrvIndex")) {
        const std::vector<std::string> names =
            devices.Wave != nullptr ? devices.Wave->OutputDeviceNames() : std::vector<std::string>{};
        if (*speaker < 0) {
            base.PlayAudio = false;
        }
        base.Speaker = NameAt(names, *speaker).value_or("");
    }
    return base;
}
