/*
 * Loads the socket library on request and owns the one socket made from it, always releasing the
 * socket before letting go of the library.
 */
#include "Common/TarnwickHelper.h"

#include <utility>

TTarnwickHelper::TTarnwickHelper(std::string libraryFolder) : libraryFolder_(std::move(libraryFolder)) {}

TTarnwickHelper::~TTarnwickHelper() {
    CloseInstance();
}

bool TTarnwickHelper::CreateInstance() {
    socket_.Reset();
    library_ = corvane::TLibrary::Load("Tarnwick.dll", libraryFolder_);
    if (!library_)
        return false;
    // Done before the factory runs, so no object it makes can outlive its code.
    library_->KeepLoaded();
    auto create = library_->Function<TCreateTarnwick>("CreateTarnwick");
    if (create == nullptr)
        return false;
    // Adopt takes over the reference the factory already counted for its caller.
    socket_ = corvane::TInterfacePtr<ITarnwick>::Adopt(create());
    return static_cast<bool>(socket_);
}

void TTarnwickHelper::CloseInstance() {
    socket_.Reset();
    library_.reset();
}
