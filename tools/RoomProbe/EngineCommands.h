#pragma once
// The room probe's requests: one input line names an IClientEngine method
// and its arguments, and the probe calls the method on its engine. The
// records the engine hands out (GetMyself, GetRoomInfo, GetRoomNotices) are
// printed as one line each, the method's name followed by Name=Value words.
// SaveRoomSettings takes Name=Value words for the fields it changes and
// sends the engine's current records with those changes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

class IClientEngine;
class TRequestArgs;

class TEngineCommands {
public:
    using LineFunction = std::function<void(const std::string& line)>;

    TEngineCommands(IClientEngine& engine, LineFunction print) : engine_(engine), print_(std::move(print)) {}

    // Runs one request line; the error text when it cannot be run (it is not
    // split, the method is unknown, the arguments do not fit).
    std::optional<std::string> RunLine(const std::string& line);

    // Every method with its arguments, one per line, for the usage text.
    static std::string MethodList();

private:
    struct TMethod {
        const char* Name;
        const char* Arguments;
        std::function<void(TEngineCommands& self, TRequestArgs& args)> Call;
    };
    static const std::vector<TMethod>& Methods();
    // Runs a line split into words, the method's name first.
    std::optional<std::string> Run(const std::vector<std::string>& words);
    void SaveRoomSettings(TRequestArgs& args);

    IClientEngine& engine_;
    LineFunction print_;
};
