/*
 * Holds the account's switches in memory and mirrors them in one section of an INI file.
 * SetFileName has to come before Load, which creates the list that the other methods work on.
 * SetSwitch changes memory only, so a Save must follow for the change to last.
 */
#include "Client/ClientUI/Shell/MaskOffSet.h"

#include "Platform/Base/IniFile.h"

TMaskOffSet gMaskOffSet;

namespace {

constexpr std::string_view kSection = "MaskOff";

struct TSwitchName {
    std::string_view Key;
    std::string_view Caption;
};

// The position is the switch number that IsMasked and SetSwitch take, so reordering rows changes
// what callers block, although the file goes by key.
constexpr TSwitchName kSwitches[TMaskOffSet::SwitchCount] = {
    {"PublicChat", "屏蔽公聊信息"},
    {"PrivateChat", "屏蔽私聊信息"},
    {"UserEL", "屏蔽用户进出信息"},
    {"Gift", "屏蔽礼物信息"},
    {"GiftTipInLaba", "屏蔽礼物在小喇叭提示"},
    {"GiftTipInPrivate", "屏蔽接收礼物在私聊框提示"},
    {"PropSound", "屏蔽道具声音"},
    {"PropShake", "屏蔽道具振动"},
    {"LuxuryGiftInPrivate", "屏蔽大型道具私聊框提示"},
    {"LuckWinning", "屏蔽幸运礼物中奖提示"},
};

}  // namespace

std::string_view TMaskOffSet::Key(int index) {
    return index >= 0 && index < SwitchCount ? kSwitches[index].Key : std::string_view();
}

std::string_view TMaskOffSet::Caption(int index) {
    return index >= 0 && index < SwitchCount ? kSwitches[index].Caption : std::string_view();
}

void TMaskOffSet::Load() {
    const corvane::TIniText text = corvane::TIniFile(fileName_).Load();
    switches_.assign(SwitchCount, false);
    for (int i = 0; i < SwitchCount; ++i) {
        std::optional<std::string> value = text.Value(kSection, Key(i));
        // Text that is not an integer counts as off. Any number but 0 is on, so "2" reads as on
        // and is written back as "1".
        std::optional<int> number = value ? corvane::ParseIniInteger(*value) : std::nullopt;
        switches_[static_cast<std::size_t>(i)] = number.value_or(0) != 0;
    }
    Save();
}

void TMaskOffSet::Save() const {
    if (switches_.empty())
        return;
    // One write for all ten keys, so the file never holds half of them.
    corvane::TIniFile file(fileName_);
    // Starts from the file's present text, so that only the keys of this section are replaced.
    corvane::TIniText text = file.Load();
    for (int i = 0; i < SwitchCount; ++i)
        text.SetValue(kSection, Key(i), switches_[static_cast<std::size_t>(i)] ? "1" : "0");
    file.Save(text);
}

bool TMaskOffSet::IsMasked(std::uint8_t index) const {
    // The top bit is dropped: 131 becomes 3, while 10 to 127 lie past the list and read as false.
    const std::size_t i = index & 127u;
    return i < switches_.size() && switches_[i];
}

void TMaskOffSet::SetSwitch(std::uint8_t index, bool on) {
    const std::size_t i = index & 127u;
    if (i < switches_.size())
        switches_[i] = on;
}
