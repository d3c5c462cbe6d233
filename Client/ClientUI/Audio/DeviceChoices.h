#pragma once
// The devices the room's media opens, as the device wizard and the camera
// window chose them in "AVSet.ini": the indexes name entries of the lists
// those windows show (the wave devices and the cameras, synthetic stand-ins
// included). A key that was never written leaves the default device; -1
// (and, for the camera, an index past the cameras: "禁用") means none.

#include "Client/ClientUI/Audio/AudioDevices.h"
#include "Platform/Media/Engine/MediaSettings.h"

// `base` with the stored choices.
corvane::media::TMediaSettings ReadDeviceChoices(const TAudioDevices& devices,
                                                 corvane::media::TMediaSettings base);
