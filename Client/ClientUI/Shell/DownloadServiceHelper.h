#pragma once
// Loader of the update window's download service: loads the engine library
// by file name, calls its factory "CreateDownLoadService" and holds one
// reference to the service. Closing releases the service and frees the
// library.

#include <memory>
#include <string>

#include "Client/ClientUI/Shell/DebugConsole.h"
#include "Common/DownloadInterfaces.h"
#include "Platform/Base/Interface.h"
#include "Platform/Base/Library.h"

class TDownloadServiceHelper {
public:
    // `libraryFolder`: where the library is looked for; the program folder when empty.
    explicit TDownloadServiceHelper(std::string libraryFolder = {}, TDebugConsole console = {});
    ~TDownloadServiceHelper();
    TDownloadServiceHelper(const TDownloadServiceHelper&) = delete;
    TDownloadServiceHelper& operator=(const TDownloadServiceHelper&) = delete;

    // Closes first; false, silently, when the library or factory is missing
    // or the factory gave nothing.
    bool CreateInstance();
    // Releases the service and frees the library; always true.
    bool CloseInstance();
    const corvane::TInterfacePtr<IDownLoadService>* GetService() const { return &service_; }

private:
    std::string libraryFolder_;
    TDebugConsole console_;
    std::unique_ptr<corvane::TLibrary> library_;
    corvane::TInterfacePtr<IDownLoadService> service_;
};
