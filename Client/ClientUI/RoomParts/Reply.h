#pragma once
// One list of prepared chat texts of the room window: the quick replies
// (kind 0, section "ShortCut") or the automatic replies (kind 1, section
// "Auto") of Reply.dat in the program folder. Every room window of the
// program reads and writes the same file, so a list is read again right
// before it is edited, and a save replaces its section in one atomic write
// of the whole file, leaving the other sections as they are.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
class TCustomListView;
class TMenu;
}  // namespace corvane

class TReply {
public:
    // Reply.dat of the program folder (AppPath).
    explicit TReply(int kind);
    TReply(int kind, std::string fileName);

    const std::string& Section() const { return section_; }
    const std::string& FileName() const { return fileName_; }
    const std::vector<std::string>& Texts() const { return texts_; }
    int Count() const { return static_cast<int>(texts_.size()); }

    // The section's values in the order they stand in the file, whatever
    // their keys. A missing file leaves the list as it is.
    void Load();
    // The list under the keys "1".."N"; false (the file unchanged) when it
    // could not be written.
    bool Save();
    // Every room window keeps its lists from this one file: a list that
    // another window saved since this one read it is read again. True when
    // it was.
    bool ReloadIfChanged();
    // Empty for an index outside the list.
    std::string GetText(int index) const;

    // The menu holds one radio item per text, cut to 24 bytes, then a
    // separator and "编辑回复..." (always the last item, opening the editor).
    void FillMenu(corvane::TMenu& menu) const;
    void FillListView(corvane::TCustomListView& view) const;
    // The list becomes the view's captions in order, and is saved.
    bool FromListView(const corvane::TCustomListView& view);

    static constexpr int MenuTextBytes = 24;

private:
    // The file's last write time and size as read or written last; none
    // while there is no file.
    using TStamp = std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>>;
    static TStamp StampOf(const std::string& fileName);

    std::string section_;
    std::string fileName_;
    std::vector<std::string> texts_;
    TStamp stamp_;
};
