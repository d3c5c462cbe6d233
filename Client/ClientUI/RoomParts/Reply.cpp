/*
 * Keeps a list of texts in step with one section of a shared ini file and moves it to and from
 * menus and list views. Load and Save both note the file's stamp; ReloadIfChanged compares it with
 * the present one and reads the file only when they differ.
 */
#include "Client/ClientUI/RoomParts/Reply.h"

#include "Client/ClientUI/RoomParts/ReplyText.h"

#include <filesystem>
#include <utility>

#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Base/IniText.h"
#include "Platform/Base/Paths.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/ListView.h"
#include "Platform/Gui/Menus.h"

namespace {

std::string SectionOf(int kind) {
    switch (kind) {
        case 0:
            return "ShortCut";
        case 1:
            return "Auto";
        default:
            return {};
    }
}

corvane::TMenuItem* NewItem(corvane::TMenu& menu, const std::string& caption) {
    auto* item = new corvane::TMenuItem(&menu);
    item->SetCaption(caption);
    menu.Items()->Add(item);
    return item;
}

}  // namespace

TReply::TReply(int kind) : TReply(kind, AppPath + "Reply.dat") {}

TReply::TReply(int kind, std::string fileName) : section_(SectionOf(kind)), fileName_(std::move(fileName)) {
    Load();
}

void TReply::Load() {
    const std::string path = corvane::FindExistingPath(fileName_);
    std::error_code error;
    // Leaves both the list and the stamp untouched when there is no file.
    if (!std::filesystem::exists(path, error))
        return;
    // One read of the whole file: the keys and their values come from the
    // same version of it.
    const corvane::TIniText ini = corvane::TIniFile(path).Load();
    stamp_ = StampOf(fileName_);
    texts_ = ReadReplyTexts(ini, section_);
}

bool TReply::Save() {
    corvane::TIniFile file(corvane::FindExistingPath(fileName_));
    // The file is read afresh before writing, so what other windows saved in the other sections
    // since the last Load is kept.
    corvane::TIniText ini = file.Load();
    WriteReplyTexts(ini, section_, texts_);
    if (!file.Save(ini))
        return false;
    // Without the new stamp, ReloadIfChanged would take this object's own save for a change made
    // elsewhere.
    stamp_ = StampOf(fileName_);
    return true;
}

// Fails as a whole: if either the time or the size cannot be had, there is no stamp. The size
// tells apart two writes that fall on the same file time but differ in length.
TReply::TStamp TReply::StampOf(const std::string& fileName) {
    const std::string path = corvane::FindExistingPath(fileName);
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return std::make_pair(time, size);
}

bool TReply::ReloadIfChanged() {
    const TStamp now = StampOf(fileName_);
    // Two absent stamps are equal, so a file that was never there does not count as changed.
    if (now == stamp_)
        return false;
    // Noting the absence means that a file which comes back, even with its old time and size, is
    // read again.
    if (!now) {
        // The file is gone: the list stays as it is, as a missing file leaves it.
        stamp_ = now;
        return false;
    }
    Load();
    return true;
}

std::string TReply::GetText(int index) const {
    if (index < 0 || index >= Count())
        return {};
    return texts_[static_cast<std::size_t>(index)];
}

// The menu is emptied first, so an item's position is its index for GetText, which returns the
// uncut text. With three texts, the items are 0 to 2, the separator 3 and the editor entry 4.
void TReply::FillMenu(corvane::TMenu& menu) const {
    menu.Items()->Clear();
    for (const std::string& text : texts_) {
        corvane::TMenuItem* item = NewItem(menu, TruncateText(text, MenuTextBytes));
        item->SetGroupIndex(0);
        item->SetRadioItem(true);
    }
    NewItem(menu, "-");
    NewItem(menu, "编辑回复...");
}

void TReply::FillListView(corvane::TCustomListView& view) const {
    view.Items().Clear();
    for (const std::string& text : texts_)
        view.Items().Add()->SetCaption(text);
}

// The list in memory is already the new one when Save fails; only the file keeps the old texts.
bool TReply::FromListView(const corvane::TCustomListView& view) {
    texts_.clear();
    for (int i = 0; i < view.Items().Count(); ++i)
        texts_.push_back(view.Items()[i]->Caption());
    return Save();
}
