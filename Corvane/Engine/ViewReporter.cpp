/*
 * Passes finished lines and values to the current view sink and asks it for gift units and
 * blocking switches. System lines are wrapped first and then take the path of chat lines. Without
 * a sink, reports are dropped and queries give an empty or false answer.
 */
#include "Corvane/Engine/ViewReporter.h"

#include "Corvane/Html/ChatLineBlocks.h"

void TViewReporter::ReportChatLine(const std::string& html, bool isPublic, std::int32_t kind) const {
    if (IClientViewSink* sink = Sink())
        sink->OnChatLine(html.c_str(), isPublic ? 1 : 0, kind);
}

void TViewReporter::ReportSystemLine(std::string_view html, bool isPublic, std::int32_t kind) const {
    ReportChatLine(corvane::FormatSystemMessage(html), isPublic, kind);
}

void TViewReporter::ReportHornLine(const std::string& html) const {
    if (IClientViewSink* sink = Sink())
        sink->OnHornLine(html.c_str());
}

void TViewReporter::ReportMoney(std::int32_t gold, std::int32_t score) const {
    if (IClientViewSink* sink = Sink())
        sink->OnMoneyChanged(gold, score);
}

std::string TViewReporter::GiftUnit(std::int32_t giftId) const {
    IClientViewSink* sink = Sink();
    // The sink may return nullptr, which becomes an empty string; other text is copied, so callers
    // don't depend on the sink's buffer.
    const char* unit = sink ? sink->GetGiftUnit(giftId) : nullptr;
    return unit ? std::string(unit) : std::string();
}

bool TViewReporter::IsMasked(std::int32_t index) const {
    IClientViewSink* sink = Sink();
    return sink != nullptr && sink->IsMasked(index) != 0;
}
