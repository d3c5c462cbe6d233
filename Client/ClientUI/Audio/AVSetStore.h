#pragma once
// Where the device choices are kept: [AVSet] of "AVSet.ini" in the program
// folder (VideoDrvIndex, AudioInDrvIndex, AudioOutDrvIndex), and the camera
// also as "VideoDrvIndex" under the user's "\Software\RuzuDizu" key, where
// the audio/video control and the next start of the program find them; and
// the names of the wave devices.

#include <string>
#include <vector>

namespace corvane::media {
class IWaveBackend;
}

// Default 0.
int ReadVideoDriverIndex(const std::string& programFolder);
void WriteVideoDriverIndex(int index, const std::string& programFolder, const std::string& registryFile);
void WriteAudioInDriverIndex(int index, const std::string& programFolder);
void WriteAudioOutDriverIndex(int index, const std::string& programFolder);

// Product names in device order, each cut to 31 characters.
std::vector<std::string> GetWaveInDeviceNames(corvane::media::IWaveBackend& wave);
std::vector<std::string> GetWaveOutDeviceNames(corvane::media::IWaveBackend& wave);
