/*
 * Gives the tests of the sound windows one TAudioDevices, devices_, that leads to the fakes and
 * the temporary folder held by the fixture.
 */
#pragma once
// The sound windows on the shipped first skin, a table-built sound card,
// fake wave devices and cameras, and a temporary program folder.

#include <gtest/gtest.h>

#include "Client/ClientUI/Audio/AudioDevices.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Media/Devices/FakeCameraDevices.h"
#include "Platform/Media/Wave/FakeWaveBackend.h"
#include "tests/Client/ClientUI/Audio/SoundCard.h"
#include "tests/support/ShippedSkinModule.h"
#include "tests/support/TempFolder.h"

namespace audio_test {

class AudioWindowsTest : public ::testing::Test {
protected:
    explicit AudioWindowsTest(std::vector<TTableDevice> cards = {SoundCard()},
                              std::vector<std::string> cameras = {"Synthetic Camera", "USB Camera"})
        : mixer_(std::move(cards)), cameras_(std::move(cameras)) {
        // These are plain pointers to members, so a window must not outlive the fixture. A test
        // may point Mixer elsewhere before it builds its window.
        devices_.Mixer = &mixer_;
        devices_.Wave = &wave_;
        devices_.Cameras = &cameras_;
        // The closing slash matters, since file names are appended directly, as in ProgramFolder +
        // "AVSet.ini".
        devices_.ProgramFolder = folder_.Path() + "/";
        devices_.RegistryFile = folder_ / "config/registry.ini";
    }

    corvane::TskSkinData* Skin() const { return skin_.Skin(); }

    corvane::TGuiHarness gui_;
    test_support::TShippedSkinModule skin_;
    TTempFolder folder_;
    TTableMixerDriver mixer_;
    TFakeWaveBackend wave_{{"Fake Microphone", "Synthetic Tone"}, {"Fake Speakers"}};
    TFakeCameraDevices cameras_;
    TAudioDevices devices_;
};

}  // namespace audio_test
