// The account folders of the program folder: which accounts are listed, what
// a login saves, what is read back, and which texts never become folders.

#include "Client/ClientUI/Login/LoginAccounts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Base/IniFile.h"
#include "Platform/Base/Text.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class LoginAccountsTest : public ::testing::Test {
protected:
    // Ends in a slash because paths are made by plain joining, as in AppPath() +
    // "Users/demo/Config.dat".
    std::string AppPath() const { return folder_.Path() + "/"; }
    // The test texts are UTF-8 while the settings files are GBK, so the content is converted
    // before it is written. An empty config still makes the file, which is enough for the account
    // to be listed.
    void Account(const std::string& name, const std::string& config) const {
        folder_.AddFile("Users/" + name + "/Config.dat", corvane::Utf8ToGbk(config));
    }
    corvane::TIniFile Config(const std::string& name) const {
        return corvane::TIniFile(folder_ / ("Users/" + name + "/Config.dat"));
    }

    TTempFolder folder_;
    // Its initialiser reads folder_ through AppPath(), so folder_ must be declared first.
    TLoginAccounts accounts_{AppPath()};
};

TEST_F(LoginAccountsTest, ListsAccountFoldersWithSettingsButNeitherVisitorsNorTheFolderAbove) {
    // Of the four folders two are listed: visitor7 is left out for its guest type and nosettings
    // for want of a Config.dat. The accounts are made as demo, then 10001, but are expected with
    // 10001 first.
    Account("demo", "[user]\r\nisp=0\r\n");
    Account("10001", "");
    Account("visitor7", "[user]\r\ntype=guest\r\n");
    fs::create_directories(folder_ / "Users/nosettings");
    // What "Users/../Config.dat" would find.
    folder_.AddFile("Config.dat", "[user]\r\n");
    EXPECT_EQ(accounts_.KnownAccounts(), (std::vector<std::string>{"10001", "demo"}));
}

TEST_F(LoginAccountsTest, AMissingUsersFolderIsCreatedAndListsNothing) {
    // Listing has a side effect: the Users folder does not exist before this call and does
    // afterwards.
    EXPECT_TRUE(accounts_.KnownAccounts().empty());
    EXPECT_TRUE(fs::is_directory(folder_ / "Users"));
}

struct TNameCase {
    const char* text;
    bool folder;
};

class FolderNameTest : public ::testing::TestWithParam<TNameCase> {};

TEST_P(FolderNameTest, OnlyOnePlainFolderNameIsAnAccountFolder) {
    EXPECT_EQ(TLoginAccounts::IsFolderName(GetParam().text), GetParam().folder) << GetParam().text;
}

// The accepted names show that letters outside ASCII are allowed, as are dots, underscores and
// hyphens inside a name. The refused ones are the empty text, the two dot entries, either kind of
// slash, a drive colon and a control character, here a tab.
INSTANTIATE_TEST_SUITE_P(Texts, FolderNameTest,
                         ::testing::Values(TNameCase{"10001", true}, TNameCase{"demo.user_1-a", true},
                                           TNameCase{"演示", true}, TNameCase{"", false},
                                           TNameCase{".", false}, TNameCase{"..", false},
                                           TNameCase{"../demo", false}, TNameCase{"a/b", false},
                                           TNameCase{"a\\b", false}, TNameCase{"c:demo", false},
                                           TNameCase{"tab\there", false}));

TEST_F(LoginAccountsTest, AFirstLoginMakesTheFolderWithItsFontsAndRemembersTheTrimmedPassword) {
    // Both texts carry outer spaces on purpose: " demo " must give the folder demo, and the
    // password must come back below as "演示pw". The two flags are remember and visitor.
    const std::string config = accounts_.SaveLogin(" demo ", "  演示pw ", true, false);
    EXPECT_EQ(config, AppPath() + "Users/demo/Config.dat");
    EXPECT_EQ(accounts_.LastUser(), "demo");
    const corvane::TIniFile file = Config("demo");
    for (const char* key : {"roomfont", "labafont", "notifyfont"})
        EXPECT_EQ(file.ReadString("font", key, ""), TLoginAccounts::DefaultFont) << key;
    EXPECT_EQ(file.ReadString("user", "isp", ""), "1");
    // The default is "0" as well, so this holds whether the key is absent or zero; it shows that
    // the account is not marked as a visitor.
    EXPECT_EQ(file.ReadString("user", "type", "0"), "0");
    // Stored enciphered, as hexadecimal digits.
    EXPECT_EQ(file.ReadString("user", "path", "").find_first_not_of("0123456789ABCDEF"), std::string::npos);
    const auto remembered = accounts_.ReadRemembered("demo");
    ASSERT_TRUE(remembered);
    EXPECT_TRUE(remembered->Remember);
    EXPECT_EQ(remembered->Password, "演示pw");
}

TEST_F(LoginAccountsTest, NotRememberingClearsThePasswordAndAVisitorStaysMarked) {
    accounts_.SaveLogin("guest9", "pw", true, true);
    // The second login passes false for the visitor flag, yet the guest mark set by the first must
    // stay, which also keeps the account out of the list.
    accounts_.SaveLogin("guest9", "pw", false, false);
    const corvane::TIniFile file = Config("guest9");
    // The default "x" tells an emptied key from a missing one: only a key that is there and empty
    // reads as "".
    EXPECT_EQ(file.ReadString("user", "path", "x"), "");
    EXPECT_EQ(file.ReadString("user", "isp", ""), "0");
    EXPECT_EQ(file.ReadString("user", "type", ""), "guest");
    EXPECT_FALSE(accounts_.ReadRemembered("guest9")->Remember);
    EXPECT_TRUE(accounts_.KnownAccounts().empty());
}

TEST_F(LoginAccountsTest, AnAccountTextThatIsNoFolderNameIsNeitherSavedNorRead) {
    // This is the file that "Users/.." would lead to, and it says isp=1. A read that skipped the
    // name check would therefore find settings and return a value.
    folder_.AddFile("Config.dat", "[user]\r\nisp=1\r\npath=00\r\n");
    EXPECT_EQ(accounts_.SaveLogin("../x", "pw", true, false), "");
    EXPECT_EQ(accounts_.SaveLogin("..", "pw", true, false), "");
    // Where "../x" would land when taken from the Users folder. The missing lastlogin.dat shows
    // that a refused name is not noted as the last user either.
    EXPECT_FALSE(fs::exists(folder_ / "x"));
    EXPECT_FALSE(fs::exists(folder_ / "lastlogin.dat"));
    EXPECT_FALSE(accounts_.ReadRemembered(".."));
    EXPECT_FALSE(accounts_.ReadFont(".."));
}

TEST_F(LoginAccountsTest, SettingsAreReadOnlyWhereTheyExistWithTheirDefaults) {
    // An account without settings gives no value at all, which differs from an existing account
    // whose missing keys fall back to defaults.
    EXPECT_FALSE(accounts_.ReadRemembered("nobody"));
    Account("demo", "[user]\r\nisp=1\r\n[Font]\r\nChat=黑体,12,0,0,0,0\r\n");
    const auto remembered = accounts_.ReadRemembered("demo");
    ASSERT_TRUE(remembered);
    EXPECT_FALSE(remembered->Remember);  // remembered, but nothing stored
    const auto font = accounts_.ReadFont("demo");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Chat, "黑体,12,0,0,0,0");
    // The file names a chat font and no other, so each font falls back to the default separately.
    EXPECT_EQ(font->Laba, TLoginAccounts::DefaultFont);
    EXPECT_EQ(font->SystemNotice, TLoginAccounts::DefaultFont);
}

TEST_F(LoginAccountsTest, ThePromotionIdComesFromTheServerListFile) {
    // Without the file the id is 0. The same object finds 77 once the file exists, so the first
    // answer must not be kept.
    EXPECT_EQ(accounts_.PromotionId(), 0);
    folder_.AddFile("loginsl.dat", "[Other]\r\nPromotionID=77\r\n");
    EXPECT_EQ(accounts_.PromotionId(), 77);
}

}  // namespace
