/*
 * Builds one tMsMixer for each device the driver counts and rebuilds the list on Refresh.
 */
#include "Platform/Media/Mixer/MsMixerSystem.h"

#include "Platform/Media/Mixer/MsMixer.h"

namespace corvane::media {

tMsMixerSystem::tMsMixerSystem(IMixerDriver& driver) : driver_(driver) {
    // The qualified name shows that an override in a derived class does not run during
    // construction.
    tMsMixerSystem::Refresh();
}

tMsMixerSystem::~tMsMixerSystem() = default;

void tMsMixerSystem::Refresh() {
    // Destroying the old mixers closes those still open and ends the life of pointers got from
    // Item.
    mixers_.clear();
    const std::uint32_t count = driver_.GetNumDevs();
    for (std::uint32_t device = count; device > 0; --device) {
        mixers_.push_back(std::make_unique<tMsMixer>(*this, device - 1));
    }
}

tMsMixer* tMsMixerSystem::Item(int i) const {
    if (i < 0 || i >= Count()) {
        return nullptr;
    }
    return mixers_[static_cast<std::size_t>(i)].get();
}

}  // namespace corvane::media
