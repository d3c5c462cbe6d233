#pragma once
// The ten message-blocking switches of the logged-in account, kept in the
// [MaskOff] section of its Config.dat. A switch that is on suppresses that
// kind of line, sound or shake: the room window asks 0 to 3, the engine 4 to
// 9 (through its view sink).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {
class TMenu;
class TPopupMenu;
}  // namespace corvane

class TMaskOffSet {
public:
    static constexpr int SwitchCount = 10;

    // The switch's key in [MaskOff] and its menu caption; empty outside 0..9.
    static std::string_view Key(int index);
    static std::string_view Caption(int index);

    // The account's Config.dat.
    void SetFileName(std::string file) { fileName_ = std::move(file); }
    const std::string& FileName() const { return fileName_; }

    // Reads the ten switches (off when missing, also when the file is) and
    // writes all ten back, so the section always holds every key.
    void Load();
    // Writes all ten as "1" / "0"; a file that cannot be written stays as it was.
    void Save() const;

    // The switch at index & 127; false before the first load.
    bool IsMasked(std::uint8_t index) const;
    // Same index rule; ignored before the first load. Not saved.
    void SetSwitch(std::uint8_t index, bool on);
    // The switches, empty before the first load.
    const std::vector<bool>& Switches() const { return switches_; }

    // Remembers the (skinned) pop-up menu, empties it and adds the ten
    // switches in index order, each ticked when on. Clicking an item of the
    // menu filled last toggles its tick, sets the switch at the item's
    // position and saves all ten. (MaskOffSetMenu.cpp)
    void FillMenu(corvane::TPopupMenu& menu);

private:
    std::string fileName_;
    std::vector<bool> switches_;
    // Compared with, never used: the menu may be gone by now.
    const corvane::TMenu* menu_ = nullptr;
};

// The switches of the account that logged in last.
extern TMaskOffSet gMaskOffSet;
