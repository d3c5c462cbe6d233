#pragma once
// Fills the gift catalogues at start-up without holding up the windows: a
// worker thread reads each gift file and decodes its pictures into plain
// images, then asks the main loop to hand the results over. The catalogues
// themselves are only ever touched on the main thread, in one step per
// catalogue; a window that needs them before that (the first room window)
// calls WaitAndHandOver.

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Platform/Host/HostApplication.h"
#include "Platform/Host/LifeToken.h"

class TGiftCatalogueLoader {
public:
    struct TJob {
        TGiftInfoManager* Manager;
        std::string File;  // read only when it exists
    };

    // Starts the worker at once; the managers must outlive the loader.
    TGiftCatalogueLoader(corvane::IHostApplication& host, std::vector<TJob> jobs);
    // Waits for the worker; what was not handed over yet is dropped.
    ~TGiftCatalogueLoader();
    TGiftCatalogueLoader(const TGiftCatalogueLoader&) = delete;
    TGiftCatalogueLoader& operator=(const TGiftCatalogueLoader&) = delete;

    // Main thread: waits for the worker when it still runs and hands every
    // result over; later calls do nothing.
    void WaitAndHandOver();
    bool HandedOver() const { return handedOver_; }

private:
    void Read();

    std::vector<TJob> jobs_;
    std::vector<TGiftCatalogueData> results_;  // written by the worker, read after joining it
    // The hand-over posted by the worker may come after the loader is gone.
    corvane::TLifeToken life_;
    std::thread worker_;
    bool handedOver_ = false;
};
