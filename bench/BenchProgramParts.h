#pragma once
// The program's parts that a room window needs, in a bench's process: the
// data module over the program folder, the engine library and a host for
// it. Needs CORVANE_PROGRAM_DIR (the built program folder).

#include <memory>

#include "Corvane/Library/CorvaneExports.h"
#include "Platform/Base/Library.h"
#include "tests/support/EngineHost/EngineWindow.h"
#include "tests/support/ProgramDataModule.h"

class TBenchProgramParts {
public:
    TBenchProgramParts() {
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
    }
    TBenchProgramParts(const TBenchProgramParts&) = delete;
    TBenchProgramParts& operator=(const TBenchProgramParts&) = delete;

    bool Ready() const { return setApplication_ != nullptr && CreateEngine != nullptr; }

    engine_test::TTestHost Host;
    TCreateClientEngine CreateEngine = nullptr;

private:
    test_support::TProgramDataModule module_;
    std::unique_ptr<corvane::TLibrary> library_;
    TSetApplication setApplication_ = nullptr;
};
