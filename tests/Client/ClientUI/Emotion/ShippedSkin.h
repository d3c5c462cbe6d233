#pragma once
// The program's first skin as it ships, for the windows under test; the
// windows find it through the data module, as in the program.

#include <filesystem>
#include <memory>

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "CorvaneTestPaths.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinData.h"

namespace emogift_test {

class TShippedSkin {
public:
    TShippedSkin() : module_(std::make_unique<TgKestrine>(nullptr, [](std::string_view) {})) {
        gKestrine = module_.get();
        module_->storedSkin1->LoadFromCompressedFile(
            (std::filesystem::path(CORVANE_PROGRAM_DIR) / "SkinRes/Default/skin1.skn").string());
        module_->skinData1->SetCompressedStoredSkin(module_->storedSkin1.get());
    }
    ~TShippedSkin() { module_.reset(); }
    TShippedSkin(const TShippedSkin&) = delete;
    TShippedSkin& operator=(const TShippedSkin&) = delete;

    corvane::TskSkinData* Skin() const { return module_->skinData1.get(); }

private:
    std::unique_ptr<TgKestrine> module_;
};

}  // namespace emogift_test
