#pragma once
// What every group of command handlers is given: the room state it changes,
// the reporter to the view, the context of the line builders, and the few
// services of its engine (sending, sounds, the tick and the log).

#include "Corvane/Engine/MessageHandlerHost.h"
#include "Corvane/Engine/RoomState.h"
#include "Corvane/Engine/ViewReporter.h"
#include "Corvane/Html/HtmlContext.h"

struct THandlerContext {
    TRoomState& Room;
    const TViewReporter& View;
    const corvane::THtmlContext& Html;
    IMessageHandlerHost& Host;
};
