#pragma once
// The length rules of the texts a member writes to the room (replies, horns,
// notices, the room's settings) and the welcome notice's codec. Lengths are
// GBK bytes, the room's wire form; every cut falls between whole characters
// and never inside a tag, an entity or an emotion code, so a cut text still
// closes its FONT element and shows no half character.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace roomtext {

// Editor limits of the bare chat text, as the composers count it.
constexpr int ReplyLimit = 200;
constexpr int HornLimit = 200;
constexpr int TempNoticeLimit = 800;
constexpr int SystemNoticeLimit = 200;
// The horn and system-notice texts travel in fields of this many bytes.
constexpr std::size_t BroadcastFieldBytes = 250;
constexpr std::size_t RoomNameBytes = 50;
constexpr std::size_t RoomPasswordBytes = 33;
constexpr std::size_t NoticeBytes = 500;
constexpr std::size_t WelcomeStyleBytes = 100;

constexpr const char* SystemNoticePrefix =
    "<FONT STYLE=\"FONT:bold 11pt 宋体; color: red\">【系统通知】：</FONT>";
constexpr const char* StyleMarker = "{style}";

// True when a bare text of `length` bytes may be sent under `limit`.
inline bool WithinLimit(int length, int limit) {
    return length <= limit;
}

// `text` cut to at most `budget` GBK bytes between whole atoms (a tag, an
// entity, an emotion code or one character).
std::string CutOnBoundary(std::string_view text, std::size_t budget);

// `prefix` + `wrapped` (a chat text in one FONT element) fitted to `field`
// bytes: the chat text inside the element is cut on a boundary so prefix
// and element stay whole. None when not even the empty element fits.
std::optional<std::string> FitWrapped(std::string_view prefix, std::string_view wrapped, std::size_t field);

// The gift speed items: 慢速, 中速, 快速, 超快, 特快.
constexpr int SpeedCount = 5;
int SpeedIndexOfInterval(std::uint32_t intervalMs);
std::uint32_t IntervalOfSpeedIndex(int index);

// Which controls of the settings dialog a role and level may use. Vice
// owners 3 and 4 are open to everyone who opens the dialog.
struct TSettingsAccess {
    bool AgentId = false;
    bool ViceOwners12 = true;
    bool NameAndPassword = true;
};
TSettingsAccess SettingsAccessOf(int roleCode, int levelCode);

// The welcome's style, as stored after "{style}" in notice 0.
struct TWelcomeStyle {
    enum TShape { Normal, Bold, Italic };
    TShape Shape = Normal;
    int Size = 9;
    std::string FontName = "宋体";
    std::uint32_t Rgb = 0x0000FF;  // red in the high byte

    friend bool operator==(const TWelcomeStyle&, const TWelcomeStyle&) = default;
};
// The size items of the welcome: 8 9 10 11 12 14 16 18.
constexpr int WelcomeSizes[] = {8, 9, 10, 11, 12, 14, 16, 18};
// The item of a size; any size without an item selects 9.
int WelcomeSizeIndex(int size);

// A malformed colour reads as blue; a missing size as 9; a missing font as 宋体.
TWelcomeStyle ParseWelcomeStyle(std::string_view text);
std::string FormatWelcomeStyle(const TWelcomeStyle& style);

// Notice 0 split into the text a person edits (line breaks and characters
// as typed) and its style, when it has one.
struct TWelcome {
    std::string Text;
    std::optional<TWelcomeStyle> Style;
};
TWelcome DecodeWelcome(std::string_view notice);
// The typed text made safe for the chat (line breaks become <br>), followed
// by "{style}" and the style, in at most NoticeBytes bytes: the text is
// cut so the style stays whole. A blank text gives an empty notice.
std::string EncodeWelcome(std::string_view text, const TWelcomeStyle& style);

// A typed setting trimmed and cut to its field.
std::string RoomNameOf(std::string_view typed);
std::string RoomPasswordOf(std::string_view typed);
// Notices 1 to 3 are HTML as typed, cut to NoticeBytes.
std::string NoticeOf(std::string_view typed);

}  // namespace roomtext
