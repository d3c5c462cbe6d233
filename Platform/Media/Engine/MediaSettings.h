#pragma once
// How the media engine captures and plays: real devices through Qt
// Multimedia, or the synthetic camera and tone (machines without devices,
// tests). The environment may override what the program chose:
//   CORVANE_MEDIA_SOURCE=synthetic|devices
//   CORVANE_MEDIA_SIZE=320x240|640x480
//   CORVANE_MEDIA_PLAY=0   (decode but play nothing)

#include <string>

namespace corvane::media {

enum class EMediaSource { Devices, Synthetic };

// The largest picture the program sends, and so the largest a viewer decodes.
inline constexpr int LargestPictureWidth = 640;
inline constexpr int LargestPictureHeight = 480;

struct TMediaSettings {
    EMediaSource Source = EMediaSource::Devices;
    int Width = 320;
    int Height = 240;
    int FramesPerSecond = 15;
    int KilobitsPerSecond = 300;
    // Plays the mixed sound on the default (or named) output.
    bool PlayAudio = true;
    // Device descriptions as Qt lists them (or a synthetic stand-in's name);
    // empty: the default device.
    std::string Camera;
    std::string Microphone;
    std::string Speaker;
    // The user chose no camera or no microphone (no speaker: PlayAudio off).
    bool CameraOff = false;
    bool MicrophoneOff = false;

    // Whether the two choose the same devices.
    bool SameDevices(const TMediaSettings& other) const;

    // `base` with what the environment says.
    static TMediaSettings FromEnvironment(TMediaSettings base);
};

}  // namespace corvane::media
