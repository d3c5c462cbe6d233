#pragma once
// The accounts used on this machine, as the login window keeps them in the
// program folder: one folder per account under "Users/" with its
// "Config.dat" (the remembered password, the fonts, the visitor mark),
// "lastlogin.dat" naming the last account that logged in, and the promotion
// id of "loginsl.dat".
//
// An account text becomes a folder name, so only a text that is one plain
// folder name is ever read or written: "." and ".." and texts with a path
// separator (a pasted "../x") stay away from the disk.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Client/ClientUI/ShellGui/Kestrine.h"

class TLoginAccounts {
public:
    static constexpr const char* DefaultFont = "宋体,9,0,0,0,0";

    // `appPath`: the program folder with its trailing separator.
    explicit TLoginAccounts(std::string appPath);

    static bool IsFolderName(std::string_view account);

    // The accounts with a Config.dat that are not visitor accounts, by name;
    // creates "Users/" when it is missing.
    std::vector<std::string> KnownAccounts() const;
    // "lastlogin.dat" [lastuser] userid, empty when there is none.
    std::string LastUser() const;
    // "loginsl.dat" [Other] PromotionID.
    int PromotionId() const;
    std::string ConfigFile(std::string_view account) const;

    struct TRemembered {
        bool Remember = false;
        std::string Password;  // deciphered and trimmed
    };
    // Nothing when the account has no settings.
    std::optional<TRemembered> ReadRemembered(std::string_view account) const;
    std::optional<TUserFont> ReadFont(std::string_view account) const;
    // Every font at DefaultFont.
    static TUserFont DefaultFonts();

    // After an accepted login: the last user, the account's folder (made with
    // its fonts when new), the visitor mark and the remembered password.
    // Returns the account's Config.dat, empty for a text that is no folder name.
    std::string SaveLogin(std::string_view account, const std::string& password, bool remember,
                          bool visitor) const;

private:
    std::string UsersFolder() const { return appPath_ + "Users/"; }

    std::string appPath_;
};
