/*
 * Gives the windows shared helpers: name look-ups in constant tables, host resolution, text
 * cutting, number parsing and one setting kept in an ini file. The name functions share one linear
 * search, and GetUserTitle combines their results. The network line functions open the ini file
 * anew on each call, so they hold no state between calls.
 */
#include "Client/ClientUI/Shell/ClientUtils.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "Platform/Base/IniFile.h"
#include "Platform/Base/Text.h"

namespace {

template <class Code>
struct TNameEntry {
    Code Value;
    const char* Name;
};

// Returns the name of the first entry with that code, or an empty text, which GetUserTitle uses as
// its sign to try the next source. The code's type must match the table's exactly, since both
// deduce the same template parameter.
template <class Code, std::size_t N>
std::string Lookup(const TNameEntry<Code> (&table)[N], Code code) {
    for (const auto& entry : table) {
        if (entry.Value == code)
            return entry.Name;
    }
    return {};
}

constexpr TNameEntry<std::uint8_t> kRoles[] = {
    {1, "注册用户"}, {25, "代理"},  {29, "临时管理员"}, {30, "房间管理员"}, {49, "副室主"},
    {50, "室主"},    {60, "区长"},  {70, "巡管"},       {80, "运营"},       {100, "城主"},
    {200, "城后"},   {235, "客服"}, {255, "站长"},
};

constexpr TNameEntry<std::uint16_t> kLevels[] = {
    {100, "注册用户"},  {1010, "蓝色VIP"},  {1020, "黄色VIP"},  {1022, "体验超管"}, {1023, "体验至尊"},
    {1030, "大亨"},     {1040, "超级大亨"}, {1050, "财主"},     {1060, "超管"},     {1070, "至尊"},
    {1080, "天尊"},     {2010, "一星主持"}, {2011, "二星主持"}, {2012, "三星主持"}, {2013, "四星主持"},
    {2014, "五星主持"}, {2015, "最佳MC"},   {2025, "超级主持"}, {2030, "风云天后"}, {2500, "代理"},
};

constexpr TNameEntry<std::uint16_t> kStarTitles[] = {
    {2016, "鲜花之星"}, {2017, "香水之星"}, {2018, "香吻之星"}, {2019, "猪头之星"},
    {2020, "啤酒之星"}, {2021, "钻戒之星"}, {2022, "跑车之星"}, {2023, "飞机之星"},
};

// Roles whose name stands in for the level's in a title.
constexpr TNameEntry<std::uint8_t> kTitleRoles[] = {
    {49, "副室主"},
    {50, "室主"},
    {100, "城主"},
    {200, "城后"},
};

// The list from getaddrinfo must be released with freeaddrinfo, not delete.
struct AddrInfoFree {
    void operator()(addrinfo* info) const { freeaddrinfo(info); }
};

}  // namespace

std::string GetRoleName(std::uint8_t role) {
    return Lookup(kRoles, role);
}

std::string GetLevelName(std::uint16_t level) {
    return Lookup(kLevels, level);
}

std::string GetStarTitleName(std::uint16_t star) {
    return Lookup(kStarTitles, star);
}

// Role 50 with level 1060 and star 2016 gives "室主(鲜花之星)", as the role is in kTitleRoles and
// replaces the level's name. Role 30 with level 1060 keeps "超管"; with an unlisted level it falls
// back to "房间管理员".
std::string GetUserTitle(std::uint8_t role, std::uint16_t level, std::uint16_t star) {
    std::string title = GetLevelName(level);
    if (std::string roleTitle = Lookup(kTitleRoles, role); !roleTitle.empty())
        title = roleTitle;
    const std::string starTitle = GetStarTitleName(star);
    if (title.empty())
        title = GetRoleName(role);
    if (title.empty())
        return starTitle;
    if (!starTitle.empty())
        title += "(" + starTitle + ")";
    return title;
}

// Either code is enough: a listed level passes with any role, and roles 100 and 200 pass with any
// level.
bool IsPrivilegedUser(std::uint8_t role, std::uint16_t level) {
    switch (level) {
        case 1022:
        case 1023:
        case 1050:
        case 1060:
        case 1070:
        case 1080:
            return true;
        default:
            return role == 100 || role == 200;
    }
}

std::uint32_t ResolveHost(std::string_view host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The copy into a string supplies the terminating null that getaddrinfo needs and a
    // string_view does not promise.
    if (getaddrinfo(std::string(host).c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return 0;
    std::unique_ptr<addrinfo, AddrInfoFree> owner(found);
    // The cast holds because the hints restrict the results to AF_INET.
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    std::uint32_t value = 0;
    std::memcpy(&value, &address->sin_addr.s_addr, sizeof value);  // stays in network order
    return value;
}

std::string TruncateText(std::string_view text, int n) {
    const std::string gbk = corvane::Utf8ToGbk(text);
    // Compared as signed numbers, so a negative n does not turn into a huge unsigned limit. A text
    // of exactly n bytes is already cut.
    if (static_cast<long long>(gbk.size()) < n)
        return std::string(text);
    std::size_t keep = 0;
    // With n = 8 the budget is 5: ten ASCII letters keep 5 and give 8 bytes with the dots. Five
    // double-byte characters fit only 4 bytes, so the limit rises to 6 and the result has 9. For n
    // of 3 or less, a text that is cut becomes just the dots.
    if (n > 3) {
        const std::size_t budget = static_cast<std::size_t>(n - 3);
        keep = corvane::GbkPrefixLength(gbk, budget);
        // The character that straddles the budget is kept whole.
        if (keep < budget && keep < gbk.size())
            keep = corvane::GbkPrefixLength(gbk, budget + 1);
    }
    return corvane::GbkToUtf8(std::string_view(gbk).substr(0, keep)) + "...";
}

int StrToIntDef(std::string_view text, int fallback) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would be read as -5 once the plus is gone.
        if (!text.empty() && text.front() == '-')
            return fallback;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Reaching the end is required, so "12px" gives the fallback and not 12.
    return error == std::errc() && stop == end && !text.empty() ? value : fallback;
}

namespace {

constexpr std::string_view kNetKey = "HKEY_CURRENT_USER\\Software\\RuzuDizu";
constexpr std::string_view kNetType = "NetType";

// Opening a key creates it; here that is the file's folder.
corvane::TIniFile OpenRegistry(const std::string& registryFile) {
    // A folder that cannot be created raises no exception here; the file operations that follow
    // have to cope with it.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(registryFile).parent_path(), ignored);
    return corvane::TIniFile(registryFile);
}

}  // namespace

std::string RegistryFileName() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as unset. With no HOME either, the path starts at
    // the current folder.
    if (config && *config)
        return std::string(config) + "/Corvane/registry.ini";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.config/Corvane/registry.ini";
}

int GetNetType(const std::string& registryFile) {
    corvane::TIniFile registry = OpenRegistry(registryFile);
    // A stored 0 and a missing value differ here: only the missing one causes a write, whose
    // result is ignored because the answer is 0 either way.
    if (registry.ValueExists(kNetKey, kNetType))
        return registry.ReadInteger(kNetKey, kNetType, 0);
    registry.WriteInteger(kNetKey, kNetType, 0);
    return 0;
}

bool SetNetType(int value, const std::string& registryFile) {
    return OpenRegistry(registryFile).WriteInteger(kNetKey, kNetType, value);
}
