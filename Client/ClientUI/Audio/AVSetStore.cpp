/*
 * Reads and writes device numbers in ini files and shortens device names for display. Each call
 * opens its file anew, so no value is cached between calls. The camera number is written to two
 * files, but ReadVideoDriverIndex reads only the one in the program folder.
 */
#include "Client/ClientUI/Audio/AVSetStore.h"

#include <filesystem>

#include "Platform/Base/IniFile.h"
#include "Platform/Media/Wave/WaveBackend.h"

namespace {

constexpr std::string_view kSection = "AVSet";
constexpr std::string_view kRegistryKey = "HKEY_CURRENT_USER\\Software\\RuzuDizu";
constexpr std::size_t kNameCharacters = 31;

// The folder is joined as it stands, so it has to end with a path separator.
corvane::TIniFile AVSetFile(const std::string& programFolder) {
    return corvane::TIniFile(programFolder + "AVSet.ini");
}

std::string CutName(const std::string& name) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). The cut falls where
        // the 32nd character starts, so a multi-byte character is never split.
        if ((byte & 0xC0) != 0x80 && characters++ == kNameCharacters) {
            return name.substr(0, i);
        }
    }
    return name;
}

std::vector<std::string> CutNames(std::vector<std::string> names) {
    for (std::string& name : names) {
        name = CutName(name);
    }
    return names;
}

}  // namespace

int ReadVideoDriverIndex(const std::string& programFolder) {
    return AVSetFile(programFolder).ReadInteger(kSection, "VideoDrvIndex", 0);
}

void WriteVideoDriverIndex(int index, const std::string& programFolder, const std::string& registryFile) {
    std::error_code ignored;
    // The folder may not exist yet; a failure to create it is not reported here.
    std::filesystem::create_directories(std::filesystem::path(registryFile).parent_path(), ignored);
    corvane::TIniFile(registryFile).WriteInteger(kRegistryKey, "VideoDrvIndex", index);
    AVSetFile(programFolder).WriteInteger(kSection, "VideoDrvIndex", index);
}

void WriteAudioInDriverIndex(int index, const std::string& programFolder) {
    AVSetFile(programFolder).WriteInteger(kSection, "AudioInDrvIndex", index);
}

void WriteAudioOutDriverIndex(int index, const std::string& programFolder) {
    AVSetFile(programFolder).WriteInteger(kSection, "AudioOutDrvIndex", index);
}

std::vector<std::string> GetWaveInDeviceNames(corvane::media::IWaveBackend& wave) {
    return CutNames(wave.InputDeviceNames());
}

std::vector<std::string> GetWaveOutDeviceNames(corvane::media::IWaveBackend& wave) {
    return CutNames(wave.OutputDeviceNames());
}
