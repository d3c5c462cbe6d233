/*
 * Obtains a download service from the engine library's factory and owns both the service and the
 * library handle. CreateInstance starts by closing, so a repeated call replaces the service, and
 * the destructor closes too.
 */
#include "Client/ClientUI/Shell/DownloadServiceHelper.h"

#include <utility>

TDownloadServiceHelper::TDownloadServiceHelper(std::string libraryFolder, TDebugConsole console)
    : libraryFolder_(std::move(libraryFolder)), console_(std::move(console)) {
    console_.Log("TDownLoadServiceHelper.Create called");
}

TDownloadServiceHelper::~TDownloadServiceHelper() {
    CloseInstance();
    console_.Log("TDownLoadServiceHelper.Destroy called");
}

bool TDownloadServiceHelper::CreateInstance() {
    CloseInstance();
    library_ = corvane::TLibrary::Load("Corvane.dll", libraryFolder_);
    if (!library_)
        return false;
    // If the factory is missing or returns nothing, the library stays held without a service until
    // the next CloseInstance.
    auto create = library_->Function<TCreateDownLoadService>("CreateDownLoadService");
    if (create == nullptr)
        return false;
    IDownLoadService* created = nullptr;
    create(&created);
    if (created == nullptr)
        return false;
    // Takes over the reference the factory handed out; CloseInstance gives it up.
    service_ = corvane::TInterfacePtr<IDownLoadService>::Adopt(created);
    console_.Log("TDownLoadServiceHelper.CreateInstance successed");
    return true;
}

bool TDownloadServiceHelper::CloseInstance() {
    // The service goes before the library that holds its code.
    service_.Reset();
    library_.reset();
    console_.Log("TDownLoadServiceHelper.CloseInstance() successed");
    return true;
}
