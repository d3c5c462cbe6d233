// Reading "loginsl.dat": the port, dotted entries as they are, host names
// through the resolver, unresolved and empty entries left out.

#include <gtest/gtest.h>

#include <fstream>

#include "Client/ClientUI/Hall/LoginServerList.h"
#include "tests/support/TempFolder.h"

namespace {

std::string WriteFile(const TTempFolder& folder, const std::string& text) {
    const std::string path = folder / "loginsl.dat";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(LoginServerListTest, ReadsThePortAndTheServersResolvingNamesAndSkippingWhatDoesNotResolve) {
    TTempFolder folder;
    const std::string path = WriteFile(folder,
                                       "[server]\r\nServerCount=5\r\nServerPort=7500\r\nServer1=10.0.0.7\r\n"
                                       "Server2=login.example\r\nServer3=nowhere.example\r\nServer4=\r\n"
                                       "Server5= 127.0.0.1 \r\nServer6=10.0.0.9\r\n");
    std::vector<std::string> asked;
    const TLoginServerList list = TLoginServerList::Read(path, [&](std::string_view host) -> std::uint32_t {
        asked.emplace_back(host);
        return host == "login.example" ? 0x0403020A : 0;
    });
    EXPECT_EQ(list.Port, 7500);
    EXPECT_EQ(list.Servers, (std::vector<std::string>{"10.0.0.7", "10.2.3.4", "127.0.0.1"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"login.example", "nowhere.example"}));
}

TEST(LoginServerListTest, AMissingFileOrCountGivesNoServerOnTheDefaultPort) {
    TTempFolder folder;
    for (const std::string& path :
         {folder / "missing.dat", WriteFile(folder, "[server]\r\nServer1=10.0.0.1\r\n")}) {
        const TLoginServerList list = TLoginServerList::Read(path, nullptr);
        EXPECT_EQ(list.Port, TLoginServerList::DefaultPort) << path;
        EXPECT_TRUE(list.Servers.empty()) << path;
    }
}

}  // namespace
