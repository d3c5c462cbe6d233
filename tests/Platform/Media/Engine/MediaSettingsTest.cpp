/*
 * Sets three environment variables for each row of a table and compares the settings read from
 * them with the expected ones. An unset variable or an unknown value leaves the default in place.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Media/Engine/MediaSettings.h"

using namespace corvane::media;

TEST(MediaSettings, TheEnvironmentOverridesWhatItNames) {
    struct Case {
        const char* Source;
        const char* Size;
        const char* Play;
        EMediaSource WantSource;
        int WantWidth;
        bool WantPlay;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, EMediaSource::Devices, 320, true},
        {"synthetic", "640x480", "0", EMediaSource::Synthetic, 640, false},
        {"devices", "320x240", "1", EMediaSource::Devices, 320, true},
        {"camera", "800x600", nullptr, EMediaSource::Devices, 320, true},  // unknown values change nothing
    };
    for (const Case& c : cases) {
        // A null value unsets the variable, so nothing carries over from the row before.
        auto set = [](const char* name, const char* value) {
            if (value != nullptr)
                setenv(name, value, 1);
            else
                unsetenv(name);
        };
        set("CORVANE_MEDIA_SOURCE", c.Source);
        set("CORVANE_MEDIA_SIZE", c.Size);
        set("CORVANE_MEDIA_PLAY", c.Play);
        const TMediaSettings s = TMediaSettings::FromEnvironment({});
        EXPECT_EQ(s.Source, c.WantSource) << (c.Source ? c.Source : "-");
        EXPECT_EQ(s.Width, c.WantWidth);
        // Both sizes are 4:3, so the height follows from the width: 320 gives 240 and 640 gives
        // 480.
        EXPECT_EQ(s.Height, c.WantWidth * 3 / 4);
        EXPECT_EQ(s.PlayAudio, c.WantPlay);
    }
    // The environment belongs to the whole process, so it is cleared for tests that run later.
    unsetenv("CORVANE_MEDIA_SOURCE");
    unsetenv("CORVANE_MEDIA_SIZE");
    unsetenv("CORVANE_MEDIA_PLAY");
}
