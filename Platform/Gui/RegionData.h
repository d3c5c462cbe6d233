#pragma once
// The Qt side of a region handle (window layer only).

#include <QRegion>

#include "Platform/Gui/Region.h"

namespace corvane {

class TRegionData {
public:
    QRegion region;
};

}  // namespace corvane
