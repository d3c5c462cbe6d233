#pragma once
// The room engine from the engine library, through the shell's loader.

#include <string>

#include "Client/ClientUI/Room/RoomEngineLoader.h"
#include "Client/ClientUI/Shell/ClientEngineHelper.h"

class TRoomEngineLibrary final : public IRoomEngineLoader {
public:
    // `libraryFolder`: the program folder when empty.
    explicit TRoomEngineLibrary(std::string libraryFolder = {});

    bool CreateInstance() override { return helper_.CreateInstance(); }
    void CloseInstance() override { helper_.CloseInstance(); }
    const corvane::TInterfacePtr<IClientEngine>* GetEngine() const override { return helper_.GetEngine(); }

private:
    TClientEngineHelper helper_;
};
