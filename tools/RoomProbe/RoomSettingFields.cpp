/*
 * Maps the names of room settings to the record's members through one table, so that printing, the
 * usage text and changes agree on the names. DescribeRoomInfo and SettingNames walk the table;
 * ApplySetting searches it for the name before the equals sign and calls the entry's setter.
 * Notices lie in a separate record and are handled beside the table by their index. A new setting
 * needs an entry in Fields to be printed, listed and settable.
 */
#include "tools/RoomProbe/RoomSettingFields.h"

#include <functional>
#include <limits>
#include <vector>

#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"
#include "Platform/Base/Text.h"
#include "tools/RoomProbe/RequestArgs.h"
#include "tools/RoomProbe/ViewSinkPrinter.h"

namespace {

// One setting as a pair of closures over a member of TRoomInfo, which lets numbers and texts of
// different types share one table.
struct TField {
    std::string Name;
    std::function<std::string(const TRoomInfo&)> Get;
    std::function<bool(TRoomInfo&, const std::string&)> Set;  // false: the value does not fit
};

// Takes the range from the member's own type and writes nothing when the value is refused. A flag
// kept in a number takes whatever its type can hold, not just 0 and 1.
template <class T>
bool SetNumber(T& field, const std::string& value) {
    const auto number =
        TRequestArgs::ParseNumber(value, static_cast<long long>(std::numeric_limits<T>::min()),
                                  static_cast<long long>(std::numeric_limits<T>::max()));
    if (number)
        field = static_cast<T>(*number);
    return number.has_value();
}

template <class T>
TField Number(const char* name, T TRoomInfo::*member) {
    return {name, [member](const TRoomInfo& r) { return std::to_string(r.*member); },
            [member](TRoomInfo& r, const std::string& v) { return SetNumber(r.*member, v); }};
}

// Quoted on the way out but stored as given on the way in, since a word from SplitRequestLine has
// its quotes and escapes already resolved.
TField Text(const char* name, std::string TRoomInfo::*member) {
    return {name, [member](const TRoomInfo& r) { return TViewSinkPrinter::Quote((r.*member).c_str()); },
            [member](TRoomInfo& r, const std::string& v) {
                r.*member = v;
                return true;
            }};
}

// Names count from 1 and the array from 0: ViceOwner(0) is ViceOwnerId1 and writes
// ViceOwnerIds[0].
TField ViceOwner(std::size_t index) {
    return {"ViceOwnerId" + std::to_string(index + 1),
            [index](const TRoomInfo& r) { return std::to_string(r.ViceOwnerIds[index]); },
            [index](TRoomInfo& r, const std::string& v) { return SetNumber(r.ViceOwnerIds[index], v); }};
}

// Built on the first call and kept; the order here is the order of the printed words.
const std::vector<TField>& Fields() {
    static const std::vector<TField> fields = {
        Number("RoomId", &TRoomInfo::RoomId),
        Text("RoomName", &TRoomInfo::RoomName),
        Number("OwnerId", &TRoomInfo::OwnerId),
        ViceOwner(0),
        ViceOwner(1),
        ViceOwner(2),
        ViceOwner(3),
        Number("HasPassword", &TRoomInfo::HasPassword),
        Text("RoomPassword", &TRoomInfo::RoomPassword),
        Number("GiftIntervalMs", &TRoomInfo::GiftIntervalMs),
        Number("AllowDice", &TRoomInfo::AllowDice),
        Number("FreePublicMic", &TRoomInfo::FreePublicMic),
        Number("FreePrivateMic", &TRoomInfo::FreePrivateMic),
        Number("RoomClosed", &TRoomInfo::RoomClosed),
        Number("AllowColorWords", &TRoomInfo::AllowColorWords),
        Number("PublicChatOn", &TRoomInfo::PublicChatOn),
        Number("PrivateChatOn", &TRoomInfo::PrivateChatOn),
        Number("TempNoticeOn", &TRoomInfo::TempNoticeOn),
        Number("ShowEnterLeave", &TRoomInfo::ShowEnterLeave),
    };
    return fields;
}

// The notice index of a name "Notice0" to "Notice3".
std::optional<std::size_t> NoticeIndex(const std::string& name) {
    for (std::size_t i = 0; i < TRoomNotices::Count; ++i)
        if (corvane::EqualsIgnoreAsciiCase(name, "Notice" + std::to_string(i)))
            return i;
    return std::nullopt;
}

}  // namespace

std::string DescribeRoomInfo(const TRoomInfo& room) {
    std::string out;
    for (const TField& field : Fields())
        out += (out.empty() ? "" : " ") + field.Name + "=" + field.Get(room);
    return out;
}

std::string DescribeNotices(const TRoomNotices& notices) {
    std::string out;
    for (std::size_t i = 0; i < TRoomNotices::Count; ++i) {
        if (i != 0)
            out += ' ';
        out += "Notice";
        out += std::to_string(i);
        out += '=';
        out += TViewSinkPrinter::Quote(notices.Notices[i].c_str());
    }
    return out;
}

std::string SettingNames() {
    std::string out;
    for (const TField& field : Fields())
        out += field.Name + " ";
    // Written out by hand, while NoticeIndex goes up to TRoomNotices::Count, so the two must be
    // kept in step.
    return out + "Notice0 Notice1 Notice2 Notice3";
}

// Sets flags in change but does not clear them, so one TSettingChange can gather the result of
// several words. A refused word leaves both records and the flags as they were.
std::optional<std::string> ApplySetting(const std::string& word, TRoomInfo& room, TRoomNotices& notices,
                                        TSettingChange& change) {
    // The first equals sign divides the word, so RoomName=a=b sets the name to a=b.
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos)
        return "a setting is written Name=Value: \"" + word + "\"";
    const std::string name = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    if (const auto index = NoticeIndex(name)) {
        notices.Notices[*index] = value;
        change.NoticesChanged = true;
        return std::nullopt;
    }
    for (const TField& field : Fields()) {
        if (!corvane::EqualsIgnoreAsciiCase(field.Name, name))
            continue;
        if (!field.Set(room, value))
            return name + " does not take \"" + value + "\"";
        change.InfoChanged = true;
        return std::nullopt;
    }
    return "no setting is named \"" + name + "\"";
}
