#pragma once
// The program's data module made from the build's program folder as the
// program makes it at start (skins, pack, image lists), installed where the
// windows look for it, and taken down with the module's shared state when it
// goes. Windows that use it must be gone first.

#include <memory>
#include <string>
#include <string_view>

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "CorvaneTestPaths.h"

namespace test_support {

class TProgramDataModule {
public:
    explicit TProgramDataModule(const std::string& programFolder = CORVANE_PROGRAM_DIR)
        : module_(std::make_unique<TgKestrine>(nullptr, [](std::string_view) {})) {
        gKestrine = module_.get();
        module_->DataModuleCreate(programFolder);
    }
    ~TProgramDataModule() {
        module_->DataModuleDestroy();
        module_.reset();
        gKestrine = nullptr;
        FinalizeKestrine();
    }
    TProgramDataModule(const TProgramDataModule&) = delete;
    TProgramDataModule& operator=(const TProgramDataModule&) = delete;

private:
    std::unique_ptr<TgKestrine> module_;
};

}  // namespace test_support
