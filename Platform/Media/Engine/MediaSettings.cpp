/*
 * Applies three environment variables on top of settings the program already chose, and compares
 * two settings by their device choices. An unset variable, or a source or size not listed here,
 * leaves `base` as it was.
 */
#include "Platform/Media/Engine/MediaSettings.h"

#include <cstdlib>
#include <string_view>

namespace corvane::media {

TMediaSettings TMediaSettings::FromEnvironment(TMediaSettings base) {
    if (const char* source = std::getenv("CORVANE_MEDIA_SOURCE")) {
        const std::string_view s(source);
        if (s == "synthetic")
            base.Source = EMediaSource::Synthetic;
        else if (s == "devices")
            base.Source = EMediaSource::Devices;
    }
    if (const char* size = std::getenv("CORVANE_MEDIA_SIZE")) {
        const std::string_view s(size);
        if (s == "640x480") {
            // The larger picture also raises the bit rate to 800, while 320x240 keeps the rate
            // that came in with `base`.
            base.Width = LargestPictureWidth;
            base.Height = LargestPictureHeight;
            base.KilobitsPerSecond = 800;
        } else if (s == "320x240") {
            base.Width = 320;
            base.Height = 240;
        }
    }
    if (const char* play = std::getenv("CORVANE_MEDIA_PLAY"))
        base.PlayAudio = std::string_view(play) != "0";
    // `base` was taken by value, so the caller's own settings stay unchanged.
    return base;
}

bool TMediaSettings::SameDevices(const TMediaSettings& other) const {
    return Camera == other.Camera && Microphone == other.Microphone && Speaker == other.Speaker &&
           CameraOff == other.CameraOff && MicrophoneOff == other.MicrophoneOff &&
           PlayAudio == other.PlayAudio;
}

}  // namespace corvane::media
