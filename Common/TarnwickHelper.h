#pragma once
// Loader of the socket library: loads "Tarnwick.dll" by file name, calls its
// factory "CreateTarnwick" and holds one reference to the socket it returns.
// The library stays loaded for the rest of the run, since objects it made may
// outlive the loader.

#include <memory>
#include <string>

#include "Common/SocketInterfaces.h"
#include "Platform/Base/Interface.h"
#include "Platform/Base/Library.h"

class TTarnwickHelper {
public:
    // `libraryFolder`: where the library is looked for; the program folder
    // when empty.
    explicit TTarnwickHelper(std::string libraryFolder = {});
    ~TTarnwickHelper();
    TTarnwickHelper(const TTarnwickHelper&) = delete;
    TTarnwickHelper& operator=(const TTarnwickHelper&) = delete;

    // Releases any held socket, loads the library and asks it for a new one.
    // True when a socket came back; false, silently, when the file or the
    // export is missing or the factory gave nothing.
    bool CreateInstance();
    // Releases the socket and forgets the library (which stays loaded).
    void CloseInstance();
    // The holder of the socket: callers keep its address and call through it,
    // so they see the socket of the latest CreateInstance, or none.
    const corvane::TInterfacePtr<ITarnwick>* GetSocket() const { return &socket_; }

private:
    std::string libraryFolder_;
    std::unique_ptr<corvane::TLibrary> library_;
    corvane::TInterfacePtr<ITarnwick> socket_;
};
