#pragma once
// Where a room window gets its engine from: the engine library's loader in
// the program, a scripted engine in tests.

#include "Common/ClientEngineInterfaces.h"
#include "Platform/Base/Interface.h"

class IRoomEngineLoader {
public:
    virtual ~IRoomEngineLoader() = default;
    // Releases any held engine and makes a new one; false when none could be made.
    virtual bool CreateInstance() = 0;
    // Detaches the held engine from its socket and releases it.
    virtual void CloseInstance() = 0;
    // The holder of the current engine; it stays at the same address for the
    // loader's life, so a window calling through it sees each new engine.
    virtual const corvane::TInterfacePtr<IClientEngine>* GetEngine() const = 0;
};
