/*
 * Reads gift catalogues on a worker thread and hands them to their managers in WaitAndHandOver,
 * which a callback posted to the host calls once reading ends. The worker fills one result slot
 * per job, and the join before the hand-over ensures that no slot is still being written.
 */
#include "Client/ClientUI/Data/GiftCatalogueLoader.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "Platform/Base/Paths.h"

TGiftCatalogueLoader::TGiftCatalogueLoader(corvane::IHostApplication& host, std::vector<TJob> jobs)
    : jobs_(std::move(jobs)), results_(jobs_.size()), life_(std::make_shared<TLife>(TLife{this})) {
    worker_ = std::thread([this, &host, life = life_] { Run(host, life); });
}

TGiftCatalogueLoader::~TGiftCatalogueLoader() {
    // A posted callback that runs after this finds null and leaves the destroyed loader alone; it
    // shares ownership of life_, so that stays readable.
    life_->Loader = nullptr;
    if (worker_.joinable())
        worker_.join();
}

void TGiftCatalogueLoader::Run(corvane::IHostApplication& host, std::shared_ptr<TLife> life) {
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
    host.Post([life] {
        if (life->Loader != nullptr)
            life->Loader->WaitAndHandOver();
    });
}

void TGiftCatalogueLoader::WaitAndHandOver() {
    // A direct call and the posted callback may both come here; the later one does nothing.
    if (handedOver_)
        return;
    if (worker_.joinable())
        worker_.join();
    for (std::size_t i = 0; i < jobs_.size(); ++i)
        jobs_[i].Manager->Adopt(std::move(results_[i]));
    results_.clear();
    handedOver_ = true;
}
