/*
 * Gives the host C entry points to install its application object and to obtain the engine and the
 * download service. Both factories use whichever application object is current when they are
 * called, so the host's own has to be installed beforehand if they are to receive it.
 */
#include "Corvane/Library/CorvaneExports.h"

#include <exception>

#include "Common/TarnwickHelper.h"
#include "Common/Utility/LogWriter.h"
#include "Common/Utility/MacAddress.h"
#include "Common/Utility/VideoDevice.h"
#include "Corvane/Download/DownLoadService.h"
#include "Corvane/Engine/ClientEngine.h"
#include "Corvane/Library/LibraryApplication.h"

namespace {

// A new socket from the socket library in the host's program folder, or
// none when the library or its factory is missing.
corvane::TInterfacePtr<ITarnwick> NewSocket(const std::string& folder) {
    TTarnwickHelper helper(folder);
    if (!helper.CreateInstance())
        return {};
    return *helper.GetSocket();
}

}  // namespace

extern "C" {

void SetApplication(corvane::IHostApplication* application) {
    ApplicationSlot().SetApplication(application);
}

void CreateClientEngine(IClientEngine** engine) {
    if (engine == nullptr)
        return;
    *engine = nullptr;
    // A std::exception thrown while the engine is being built is logged here instead of crossing
    // the C boundary; `*engine` was set to null first, so the caller then finds null.
    try {
        corvane::IHostApplication& host = Application();
        TClientEngine::TOptions options;
        options.MacAddress = GetMacAddress();
        options.HasVideoDevice = HasVideoDevice() ? 1 : 0;
        // NewSocket may return an empty pointer; creation still goes ahead with it.
        auto created = TClientEngine::Create(host, NewSocket(host.ProgramFolder()), std::move(options));
        created->AddRef();  // the caller's reference
        *engine = created.Get();
    } catch (const std::exception& e) {
        WriteLog(std::string("CreateClientEngine: ") + e.what());
    }
}

void CreateDownLoadService(IDownLoadService** service) {
    if (service != nullptr)
        *service = corvane::NewDownLoadService(Application());
}

}  // extern "C"
