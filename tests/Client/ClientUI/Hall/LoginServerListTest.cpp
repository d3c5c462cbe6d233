// Reading "loginsl.dat": the port, dotted entries as they are, host names
// through the resolver, unresolved and empty entries left out.

#include <gtest/gtest.h>

#include <fstream>

#include "Client/ClientUI/Hall/LoginServerList.h"
#include "tests/support/TempFolder.h"

namespace {

// Binary mode keeps the "\r\n" line ends as given. The stream is a temporary that closes at the
// end of its statement, so the text is on disk before the path is returned.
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
    // Server3 does not resolve, Server4 is empty and Server6 lies past the count of 5, which
    // leaves three; Server5 loses its spaces.
    EXPECT_EQ(list.Servers, (std::vector<std::string>{"10.0.0.7", "10.2.3.4", "127.0.0.1"}));
    // Dotted and empty entries never reach the resolver.
    EXPECT_EQ(asked, (std::vector<std::string>{"login.example", "nowhere.example"}));
}

TEST(LoginServerListTest, AMissingFileOrCountGivesNoServerOnTheDefaultPort) {
    TTempFolder folder;
    // The second file has an entry but no ServerCount, which reads as a count of none, so Server1
    // is left out.
    for (const std::string& path :
         {folder / "missing.dat", WriteFile(folder, "[server]\r\nServer1=10.0.0.1\r\n")}) {
        const TLoginServerList list = TLoginServerList::Read(path, nullptr);
        EXPECT_EQ(list.Port, TLoginServerList::DefaultPort) << path;
        EXPECT_TRUE(list.Servers.empty()) << path;
    }
}

TEST(LoginServerListTest, AHugeCountAndAPortThatIsNoPortStayHarmless) {
    struct Case {
        const char* name;
        std::string text;
        std::uint16_t port;
        std::vector<std::string> servers;
    };
    // Keys match whatever their case, as "serverN" shows, gaps in the numbering are passed over,
    // and the servers come out by number, not by their place in the text. A port outside the range
    // falls back to the default instead of being cut to 16 bits, where 70000 would become 4464 and
    // -5 would become 65531.
    const Case cases[] = {
        {"the largest count reads only the entries there",
         "[server]\r\nServerCount=2147483647\r\nServer1=10.0.0.1\r\nserver3=10.0.0.3\r\n",
         TLoginServerList::DefaultPort,
         {"10.0.0.1", "10.0.0.3"}},
        {"an entry far along is read without counting up to it",
         "[server]\r\nServerCount=2147483647\r\nServer2147483000=10.0.0.2\r\nServer1=10.0.0.1\r\n",
         TLoginServerList::DefaultPort,
         {"10.0.0.1", "10.0.0.2"}},
        {"the count still ends the list",
         "[server]\r\nServerCount=1\r\nServer1=10.0.0.1\r\nServer2=10.0.0.2\r\n",
         TLoginServerList::DefaultPort,
         {"10.0.0.1"}},
        {"a port past 65535",
         "[server]\r\nServerCount=1\r\nServerPort=70000\r\nServer1=10.0.0.1\r\n",
         TLoginServerList::DefaultPort,
         {"10.0.0.1"}},
        {"a negative port", "[server]\r\nServerPort=-5\r\n", TLoginServerList::DefaultPort, {}},
        {"the highest port", "[server]\r\nServerPort=65535\r\n", 65535, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is read directly, without a file. No resolver is given, as the entries here are
        // dotted addresses.
        const TLoginServerList list = TLoginServerList::FromGbk(c.text, nullptr);
        EXPECT_EQ(list.Port, c.port);
        EXPECT_EQ(list.Servers, c.servers);
    }
}

}  // namespace
