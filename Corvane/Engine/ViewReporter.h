#pragma once
// How the engine and its handlers report to the room window. It holds the
// address of the host's sink variable and reads it afresh for every call:
// a sink call may replace the sink. Without a sink nothing is reported.

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/ClientEngineInterfaces.h"

class TViewReporter {
public:
    void SetSinkVar(IClientViewSink* const* sinkVar) { sinkVar_ = sinkVar; }
    // The room window's sink, or nullptr.
    IClientViewSink* Sink() const { return sinkVar_ ? *sinkVar_ : nullptr; }

    // OnChatLine with a finished line (handed on as it is, without a copy).
    void ReportChatLine(const std::string& html, bool isPublic, std::int32_t kind) const;
    // OnChatLine with FormatSystemMessage of `html`.
    void ReportSystemLine(std::string_view html, bool isPublic, std::int32_t kind) const;
    void ReportHornLine(const std::string& html) const;
    void ReportMoney(std::int32_t gold, std::int32_t score) const;
    // The gift's counting word from the sink; empty without a sink.
    std::string GiftUnit(std::int32_t giftId) const;
    // Blocking switch `index` of the sink; off without a sink.
    bool IsMasked(std::int32_t index) const;

private:
    IClientViewSink* const* sinkVar_ = nullptr;
};
