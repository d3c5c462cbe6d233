#pragma once
// The program's first skin as it ships, installed in a data module as the
// program has it (the frame's menus take their pictures from there).

#include <filesystem>
#include <memory>

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "CorvaneTestPaths.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinData.h"

namespace test_support {

class TShippedSkinModule {
public:
    TShippedSkinModule() : module_(std::make_unique<TgKestrine>(nullptr, [](std::string_view) {})) {
        gKestrine = module_.get();
        module_->storedSkin1->LoadFromCompressedFile(
            (std::filesystem::path(CORVANE_PROGRAM_DIR) / "SkinRes/Default/skin1.skn").string());
        module_->skinData1->SetCompressedStoredSkin(module_->storedSkin1.get());
    }
    ~TShippedSkinModule() {
        gKestrine = nullptr;
        module_.reset();
    }
    TShippedSkinModule(const TShippedSkinModule&) = delete;
    TShippedSkinModule& operator=(const TShippedSkinModule&) = delete;

    corvane::TskSkinData* Skin() const { return module_->skinData1.get(); }

private:
    std::unique_ptr<TgKestrine> module_;
};

}  // namespace test_support
