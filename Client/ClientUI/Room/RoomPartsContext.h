#pragma once
// What the room window gives the parts it makes (its views and the parts
// behind them): each part takes the pieces it needs from here at
// construction and never sees the window itself.

namespace corvane {
class TForm;
class TskSkinButton;
}  // namespace corvane

class IRoomChatSending;
class IRoomLines;
class IRoomSession;
class TGiftStatistic;
class TRoomMicrophones;
class TVideoRequests;
struct TRoomPlaces;

struct TRoomPartsContext {
    // Owns the parts' controls and dialogs; their message boxes stand over it.
    corvane::TForm& Window;
    const TRoomPlaces& Places;
    IRoomSession& Session;
    IRoomLines& Lines;
    IRoomChatSending& Chat;
    // The video windows, the private microphones and their viewers.
    TRoomMicrophones& Microphones;
    // Requests to watch the own video, unanswered.
    TVideoRequests& VideoRequests;
    // The gifts of this visit.
    const TGiftStatistic& GiftTallies;
    // The owner's settings button in the top bar.
    corvane::TskSkinButton& OwnerButton;
};
