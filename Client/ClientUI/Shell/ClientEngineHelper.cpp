/*
 * Obtains a client engine from the engine library's factory and manages its lifetime.
 * CreateInstance first closes what is held, then loads the library, looks up the factory and takes
 * over the engine it returns. The destructor closes as well.
 */
#include "Client/ClientUI/Shell/ClientEngineHelper.h"

#include <utility>

TClientEngineHelper::TClientEngineHelper(std::string libraryFolder, TDebugConsole console)
    : libraryFolder_(std::move(libraryFolder)), console_(std::move(console)) {
    console_.Log("TClientEngineHelper.Create called");
}

TClientEngineHelper::~TClientEngineHelper() {
    CloseInstance();
    console_.Log("TClientEngineHelper.Destroy called");
}

bool TClientEngineHelper::CreateInstance() {
    CloseInstance();
    library_ = corvane::TLibrary::Load("Corvane.dll", libraryFolder_);
    if (!library_)
        return false;
    // Must come before library_ is ever reset, because CloseInstance relies on the code staying
    // loaded.
    library_->KeepLoaded();
    auto create = library_->Function<TCreateClientEngine>("CreateClientEngine");
    if (create == nullptr)
        return false;
    IClientEngine* created = nullptr;
    create(&created);
    if (created == nullptr)
        return false;
    engine_ = corvane::TInterfacePtr<IClientEngine>::Adopt(created);
    console_.Log("TClientEngineHelper.CreateInstance successed");
    return true;
}

bool TClientEngineHelper::CloseInstance() {
    // Detaching needs the engine pointer, so it precedes the release.
    if (engine_)
        engine_->DetachSocket();
    engine_.Reset();
    library_.reset();  // forgotten, not freed
    console_.Log("TClientEngineHelper.CloseInstance() successed");
    return true;
}
