/*
 * Keeps login data in ini files below the program folder: one folder per account with its
 * Config.dat, and a shared file naming the last user. SaveLogin writes what LastUser,
 * KnownAccounts and ReadRemembered later read. Nothing is cached, so each call goes to the disk.
 * Account names become path parts, so the public methods that take one check it with IsFolderName
 * before building a path.
 */
#include "Client/ClientUI/Login/LoginAccounts.h"

#include <algorithm>
#include <filesystem>

#include "Client/ClientUI/Shell/PasswordCipher.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Base/Text.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUser = "user";
constexpr const char* kGuest = "guest";

// The error_code form does not throw; a path that cannot be examined counts as missing.
bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::string Trimmed(std::string_view text) {
    return std::string(corvane::TrimControls(text));
}

}  // namespace

TLoginAccounts::TLoginAccounts(std::string appPath) : appPath_(std::move(appPath)) {}

bool TLoginAccounts::IsFolderName(std::string_view account) {
    // A folder name on every system the program folder may live on, and
    // never one of the two entries that name another folder.
    constexpr std::size_t kLongestName = 255;
    // The length is in bytes, not characters: 85 three-byte UTF-8 characters make 255 and pass, 86
    // make 258 and are refused.
    if (account.empty() || account == "." || account == ".." || account.size() > kLongestName)
        return false;
    return std::none_of(account.begin(), account.end(), [](char c) {
        // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and be refused as
        // control characters.
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    });
}

std::vector<std::string> TLoginAccounts::KnownAccounts() const {
    std::error_code error;
    fs::create_directories(UsersFolder(), error);
    std::vector<std::string> accounts;
    // A folder that cannot be read ends the loop without an exception, and the names found so far
    // are still returned.
    for (fs::directory_iterator it(UsersFolder(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!IsFolderName(name) || !Exists(ConfigFile(name)))
            continue;
        // A file without a type reads as "0" and is listed; only accounts marked as guests are
        // left out.
        if (corvane::TIniFile(ConfigFile(name)).ReadString(kUser, "type", "0") != kGuest)
            accounts.push_back(name);
    }
    // The folder gives its entries in no fixed order; the list is by name.
    std::sort(accounts.begin(), accounts.end());
    return accounts;
}

std::string TLoginAccounts::LastUser() const {
    return corvane::TIniFile(appPath_ + "lastlogin.dat").ReadString("lastuser", "userid", "");
}

int TLoginAccounts::PromotionId() const {
    return corvane::TIniFile(appPath_ + "loginsl.dat").ReadInteger("Other", "PromotionID", 0);
}

std::string TLoginAccounts::ConfigFile(std::string_view account) const {
    // Does no checking of its own, so callers must pass a name that IsFolderName accepts.
    return UsersFolder() + std::string(account) + "/Config.dat";
}

// Nothing is returned for an account without a config file. A known account whose "isp" is not
// "1", or whose stored password is empty, gives a default-built result instead.
std::optional<TLoginAccounts::TRemembered> TLoginAccounts::ReadRemembered(std::string_view account) const {
    if (!IsFolderName(account) || !Exists(ConfigFile(account)))
        return std::nullopt;
    const corvane::TIniFile config(ConfigFile(account));
    TRemembered remembered;
    if (config.ReadString(kUser, "isp", "0") != "1")
        return remembered;
    const std::string stored = config.ReadString(kUser, "path", "");
    if (stored.empty())
        return remembered;
    remembered.Remember = true;
    // Undoes SaveLogin's steps in reverse: decrypt to GBK bytes, then convert to UTF-8.
    remembered.Password = Trimmed(corvane::GbkToUtf8(DecryptString(stored, kPasswordKey)));
    return remembered;
}

TUserFont TLoginAccounts::DefaultFonts() {
    return {DefaultFont, DefaultFont, DefaultFont, DefaultFont};
}

std::optional<TUserFont> TLoginAccounts::ReadFont(std::string_view account) const {
    if (!IsFolderName(account) || !Exists(ConfigFile(account)))
        return std::nullopt;
    const corvane::TIniFile config(ConfigFile(account));
    TUserFont font;
    font.Chat = config.ReadString("Font", "Chat", DefaultFont);
    font.Laba = config.ReadString("Font", "Laba", DefaultFont);
    font.RoomNotice = config.ReadString("Font", "RoomNotice", DefaultFont);
    font.SystemNotice = config.ReadString("Font", "SystemNotice", DefaultFont);
    return font;
}

// Returns the path of the account's config file, or an empty string when the trimmed name is
// refused, in which case nothing is written.
std::string TLoginAccounts::SaveLogin(std::string_view typed, const std::string& password, bool remember,
                                      bool visitor) const {
    const std::string account = Trimmed(typed);
    if (!IsFolderName(account))
        return {};
    std::error_code error;
    fs::create_directories(UsersFolder(), error);
    corvane::TIniFile(appPath_ + "lastlogin.dat").WriteString("lastuser", "userid", account);
    const std::string file = ConfigFile(account);
    // A new account gets its starting values here. The block also ends this ini object's life
    // before the same file is opened again below.
    if (!Exists(UsersFolder() + account)) {
        fs::create_directory(UsersFolder() + account, error);
        corvane::TIniFile config(file);
        config.WriteString(kUser, "path", "");
        for (const char* key : {"roomfont", "labafont", "notifyfont"})
            config.WriteString("font", key, DefaultFont);
    }
    // Reached when the folder exists without its config file, or when creating it failed. The last
    // user is already recorded, but password and type are not.
    if (!Exists(file))
        return file;
    corvane::TIniFile config(file);
    if (visitor)
        config.WriteString(kUser, "type", kGuest);
    // Logging in without remembering overwrites an earlier stored password with an empty one.
    config.WriteString(kUser, "path",
                       remember ? EncryptString(corvane::Utf8ToGbk(password), kPasswordKey) : "");
    config.WriteString(kUser, "isp", remember ? "1" : "0");
    return file;
}
