#pragma once
// The program's parts that a room window needs, in a bench's process: the
// data module over the program folder, the engine library and a host for
// it. Needs CORVANE_PROGRAM_DIR (the built program folder).

#include <memory>
#include <string_view>

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Corvane/Library/CorvaneExports.h"
#include "Platform/Base/Library.h"
#include "tests/support/EngineHost/EngineWindow.h"

class TBenchProgramParts {
public:
    TBenchProgramParts() {
        module_ = std::make_unique<TgKestrine>(nullptr, [](std::string_view) {});
        gKestrine = module_.get();
        module_->DataModuleCreate(CORVANE_PROGRAM_DIR);
        library_ = corvane::TLibrary::Load("Corvane.dll", CORVANE_PROGRAM_DIR);
        if (library_) {
            library_->KeepLoaded();
            setApplication_ = library_->Function<TSetApplication>("SetApplication");
            CreateEngine = library_->Function<TCreateClientEngine>("CreateClientEngine");
        }
        if (setApplication_)
            setApplication_(&Host);
    }
    ~TBenchProgramParts() {
        if (setApplication_)
            setApplication_(nullptr);
        module_->DataModuleDestroy();
        module_.reset();
        gKestrine = nullptr;
        FinalizeKestrine();
    }
    TBenchProgramParts(const TBenchProgramParts&) = delete;
    TBenchProgramParts& operator=(const TBenchProgramParts&) = delete;

    bool Ready() const { return setApplication_ != nullptr && CreateEngine != nullptr; }

    engine_test::TTestHost Host;
    TCreateClientEngine CreateEngine = nullptr;

private:
    std::unique_ptr<TgKestrine> module_;
    std::unique_ptr<corvane::TLibrary> library_;
    TSetApplication setApplication_ = nullptr;
};
