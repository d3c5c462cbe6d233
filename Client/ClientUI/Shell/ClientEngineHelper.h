#pragma once
// Loader of a room window's engine: loads the engine library by file name,
// calls its factory "CreateClientEngine" and holds one reference to the
// engine. The library stays loaded for the rest of the run, so engines of
// several room windows, and a new engine after a reconnection, share it.

#include <memory>
#include <string>

#include "Client/ClientUI/Shell/DebugConsole.h"
#include "Common/ClientEngineInterfaces.h"
#include "Platform/Base/Interface.h"
#include "Platform/Base/Library.h"

class TClientEngineHelper {
public:
    // `libraryFolder`: where the library is looked for; the program folder when empty.
    explicit TClientEngineHelper(std::string libraryFolder = {}, TDebugConsole console = {});
    ~TClientEngineHelper();
    TClientEngineHelper(const TClientEngineHelper&) = delete;
    TClientEngineHelper& operator=(const TClientEngineHelper&) = delete;

    // Closes any held engine and makes a new one. False, without a message or
    // trace line, when the library or its factory is missing or the factory
    // gave nothing.
    bool CreateInstance();
    // Detaches the held engine from its socket and releases it; always true.
    bool CloseInstance();
    // The holder of the engine: a room window keeps this address and calls
    // through it, so it sees the engine of the latest CreateInstance.
    const corvane::TInterfacePtr<IClientEngine>* GetEngine() const { return &engine_; }

private:
    std::string libraryFolder_;
    TDebugConsole console_;
    std::unique_ptr<corvane::TLibrary> library_;
    corvane::TInterfacePtr<IClientEngine> engine_;
};
