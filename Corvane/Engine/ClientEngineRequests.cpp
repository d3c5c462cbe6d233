// The room window's requests of IClientEngine. The engine's own requests
// (login, entry, keepalive, leave) are in ClientEngine.cpp.

#include "Corvane/Engine/ClientEngine.h"

void TClientEngine::RequestMic(std::int16_t) {}
void TClientEngine::InviteToMic(std::int16_t, std::int32_t) {}
void TClientEngine::ReleaseMic() {}
void TClientEngine::CancelUserMic(std::int32_t) {}
void TClientEngine::SendChat(std::int32_t, const char*, std::uint8_t, std::uint8_t, const char*) {}
void TClientEngine::SendGift(std::int32_t, std::int32_t, std::int32_t, const char*, std::uint8_t) {}
void TClientEngine::GiveCheque(std::int32_t, std::uint16_t, std::uint16_t, const char*) {}
void TClientEngine::ModifyMyInfo(const char*, const char*, const char*, std::uint16_t) {}
void TClientEngine::ExchangeScore(std::int32_t) {}
void TClientEngine::PlayDice(std::uint16_t) {}
void TClientEngine::AddFavoriteRoom() {}
void TClientEngine::QueryUserInfo(std::int32_t) {}
void TClientEngine::SealUser(std::int32_t, std::int32_t, const char*) {}
void TClientEngine::ClearSeal(std::int32_t, const char*) {}
void TClientEngine::QueryUserIP(std::int32_t) {}
void TClientEngine::AddTempManager(std::int32_t) {}
void TClientEngine::RemoveTempManager(std::int32_t) {}
void TClientEngine::AddRoomManager(std::int32_t) {}
void TClientEngine::PunishUser(std::uint8_t, std::int32_t) {}
void TClientEngine::SendTempNotice(const char*) {}
void TClientEngine::SendSystemNotice(const char*) {}
void TClientEngine::SendHorn(const char*, std::uint16_t) {}
void TClientEngine::SaveRoomSettings(const TRoomInfo*, std::uint8_t, const TRoomNotices*, std::uint8_t) {}
void TClientEngine::RequestVideo(std::int32_t) {}
void TClientEngine::CloseVideo(std::int32_t) {}
void TClientEngine::CutPersonMic(std::int32_t) {}
void TClientEngine::AnswerVideoRequest(std::int32_t, std::uint8_t) {}
void TClientEngine::BanChat(std::int32_t, std::int32_t, std::int32_t, std::uint8_t) {}
void TClientEngine::ShakeWindow(std::int32_t) {}
