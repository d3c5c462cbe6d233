#pragma once
// The microphones a room window shows: the three public microphone slots and
// the private microphones it holds a window for, with the nickname each shows.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class TRoomMicTable {
public:
    static constexpr int PublicSlots = 3;

    struct TMic {
        std::int32_t UserId = 0;
        std::string Nickname;
        bool Mine = false;

        friend bool operator==(const TMic&, const TMic&) = default;
    };

    // A slot outside 0..2 is ignored.
    void OpenPublic(int slot, TMic mic);
    void ClosePublic(int slot);
    const std::optional<TMic>& Public(int slot) const;
    // False when the user has a private microphone window already.
    bool AddPrivate(TMic mic);
    void RemovePrivate(std::int32_t userId);
    const std::map<std::int32_t, TMic>& Private() const { return private_; }

    // Users watching the local user's private microphone.
    struct TViewer {
        std::string Nickname;  // at most 31 GBK bytes, whole characters
        std::int32_t Level = 0;
        std::int32_t Role = 0;

        friend bool operator==(const TViewer&, const TViewer&) = default;
    };
    void AddViewer(std::int32_t userId, TViewer viewer);
    void RemoveViewer(std::int32_t userId);
    const std::map<std::int32_t, TViewer>& Viewers() const { return viewers_; }

    // Every public slot and private window showing the user, and the user
    // as a viewer.
    void RemoveUser(std::int32_t userId);
    void RenameUser(std::int32_t userId, const std::string& nickname);
    // The microphones; the viewers stay.
    void Clear();

private:
    std::array<std::optional<TMic>, PublicSlots> public_;
    std::map<std::int32_t, TMic> private_;
    std::map<std::int32_t, TViewer> viewers_;
};
