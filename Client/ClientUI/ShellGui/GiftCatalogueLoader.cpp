/*
 * Reads the catalogues on a worker thread and gives each result to the manager of the job with the
 * same index. WaitAndHandOver runs from the posted task or from a caller that cannot wait for it;
 * joining the worker first makes its results readable without a lock.
 */
#include "Client/ClientUI/ShellGui/GiftCatalogueLoader.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "Platform/Base/Paths.h"

TGiftCatalogueLoader::TGiftCatalogueLoader(corvane::IHostApplication& host, std::vector<TJob> jobs)
    : jobs_(std::move(jobs)), results_(jobs_.size()) {
    worker_ = std::thread([this, post = life_.Poster(host)] {
        Read();
        post([this] { WaitAndHandOver(); });
    });
}

TGiftCatalogueLoader::~TGiftCatalogueLoader() {
    // Destroying a thread that is still joinable would end the program.
    if (worker_.joinable())
        worker_.join();
}

void TGiftCatalogueLoader::Read() {
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        try {
            std::error_code error;
            const std::string file = corvane::FindExistingPath(jobs_[i].File);
            if (std::filesystem::is_regular_file(file, error))
                results_[i] = TGiftInfoManager::ReadFile(file);
        } catch (const std::exception&) {
            results_[i] = {};  // an unreadable catalogue stays empty
        }
    }
}

void TGiftCatalogueLoader::WaitAndHandOver() {
    // Whichever call comes second must stop here, since results_ is empty by then.
    if (handedOver_)
        return;
    if (worker_.joinable())
        worker_.join();
    for (std::size_t i = 0; i < jobs_.size(); ++i)
        jobs_[i].Manager->Adopt(std::move(results_[i]));
    results_.clear();
    handedOver_ = true;
}
