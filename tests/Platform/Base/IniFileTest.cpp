/*
 * Tests INI text held in memory and the file class that stores it as GBK bytes. The IniText tests
 * parse strings directly and check lookup, edits and integers. The fixture gives each file test a
 * folder of its own, and its byte helpers go round TIniFile, so a test can see or change exactly
 * what is on disk. The last test forks a child whose write is cut short by a size limit and checks
 * from the parent what is left.
 */
#include "Platform/Base/IniFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Platform/Base/AtomicFile.h"
#include "Platform/Base/Text.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

class IniFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep folders apart, so tests run in parallel do not
        // remove each other's files in TearDown.
        folder_ = fs::temp_directory_path() / ("corvane-ini-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    void WriteBytes(const std::string& name, std::string_view bytes) const {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    std::string BytesOf(const std::string& name) const {
        // An unreadable file turns into a marker text, so a comparison fails with a readable
        // message instead of touching an empty optional.
        return ReadWholeFile(PathOf(name)).value_or("<none>");
    }
    std::size_t FilesInFolder() const {
        // Counts whatever lies directly in the folder, so a temporary file left beside the target
        // raises the number.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

}  // namespace

TEST(IniText, ReadsAsTheProfileRoutinesDo) {
    // The text mixes CRLF, LF and lone CR on purpose: each of them has to end a line.
    const TIniText ini = TIniText::FromGbk(
        "; comment\r\n"
        "orphan=before any section\r\n"
        "[User]\r\n"
        "  Type = guest  \r\n"
        "quoted=\"  spaced  \"\n"
        "single='x'\n"
        "half=\"open\n"
        "empty=\n"
        "type=second wins nothing\n"
        "[ Font ]\r"
        "Chat=a=b\r"
        "[user]\n"
        "late=found in a repeated section\n");
    struct Case {
        const char* section;
        const char* key;
        // nullopt means the key was not found, which differs from the empty text that "empty="
        // gives. A line splits at its first equals sign, so Chat holds "a=b". Quotes come off only
        // as a matching pair, and the blanks inside them stay. Of two equal keys the first wins,
        // so type is guest.
        std::optional<std::string> value;
    } cases[] = {
        {"user", "type", "guest"},         {"USER", "TYPE", "guest"},
        {"user", "quoted", "  spaced  "},  {"user", "single", "x"},
        {"user", "half", "\"open"},        {"user", "empty", ""},
        {"font", "chat", "a=b"},           {"user", "late", "found in a repeated section"},
        {"user", "orphan", std::nullopt},  {"user", "; comment", std::nullopt},
        {"missing", "type", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.Value(c.section, c.key), c.value) << c.section << "/" << c.key;

    // The second [user] joins the first: its key is listed under User, but the section appears
    // once, in its first spelling. The repeated type is not listed again either.
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"User", "Font"}));
    EXPECT_EQ(ini.Keys("USER"),
              (std::vector<std::string>{"Type", "quoted", "single", "half", "empty", "late"}));
    EXPECT_TRUE(ini.HasSection("FONT"));
    EXPECT_FALSE(ini.HasSection("Fon"));
}

TEST(IniText, WritesInPlaceAndKeepsOtherLinesByteForByte) {
    // The stray 0xFF at the end would show up as a difference if untouched lines were decoded and
    // encoded again on the way out.
    const std::string gbkComment = "; " + Utf8ToGbk("注释") + "\xff";  // not even valid GBK at its end
    TIniText ini = TIniText::FromGbk(gbkComment + "\n[a]\nx=1\n\n[b]\ny=2\n");
    // The names match in any case, and the line keeps its own spelling: the result reads
    // "x=changed", not "X=changed".
    ini.SetValue("A", "X", "changed");
    // A new key goes right behind the last key of its section, before the blank line that
    // separates it from [b].
    ini.SetValue("a", "new", "after x");
    ini.SetValue("c", "z", "宋体,9,0,0,0,0");
    // Line ends are the one thing that changes in untouched lines: the input had LF, the output
    // has CRLF throughout.
    EXPECT_EQ(ini.ToGbk(), gbkComment + "\r\n[a]\r\nx=changed\r\nnew=after x\r\n\r\n[b]\r\ny=2\r\n[c]\r\nz=" +
                               Utf8ToGbk("宋体,9,0,0,0,0") + "\r\n");
    EXPECT_EQ(TIniText::FromGbk(ini.ToGbk()).Value("C", "Z"), "宋体,9,0,0,0,0");

    // The result tells whether something was removed, so the same deletion gives true once and
    // false after that.
    EXPECT_TRUE(ini.DeleteKey("a", "NEW"));
    EXPECT_FALSE(ini.DeleteKey("a", "new"));
    EXPECT_TRUE(ini.EraseSection("B"));
    EXPECT_FALSE(ini.EraseSection("b"));
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"a", "c"}));
}

// A $ or 0x prefix marks hexadecimal, which may fill all 32 bits, so $FFFFFFFF reads as -1.
// Decimal has to fit a signed int: 2147483648 is one too many and gives nothing, while -2147483648
// just fits. Without a prefix, FFFFFFFF is no number.
TEST(IniText, IntegersAsTheSystemReadsThem) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"12", 12},        {" -7 ", -7}, {"$1F", 31}, {"0x10", 16},       {"FFFFFFFF", {}},
                 {"$FFFFFFFF", -1}, {"", {}},     {"1a", {}},  {"2147483648", {}}, {"-2147483648", INT32_MIN},
                 {"+3", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseIniInteger(c.text), c.value) << c.text;
}

TEST_F(IniFileTest, RoundTripsGbkThroughTheFile) {
    // The file does not exist yet. Constructing the object is no error, and reads answer with the
    // caller's default.
    TIniFile ini(PathOf("Config.dat"));
    EXPECT_EQ(ini.ReadString("Font", "Chat", "default"), "default");
    EXPECT_FALSE(ini.SectionExists("Font"));

    ASSERT_TRUE(ini.WriteString("Font", "Chat", "宋体,9,0,0,0,0"));
    ASSERT_TRUE(ini.WriteBool("MaskOff", "Gift", true));
    ASSERT_TRUE(ini.WriteInteger("user", "count", -3));
    EXPECT_EQ(BytesOf("Config.dat"), "[Font]\r\nChat=" + Utf8ToGbk("宋体,9,0,0,0,0") +
                                         "\r\n[MaskOff]\r\nGift=1\r\n[user]\r\ncount=-3\r\n");

    // A new object on the same path has seen none of the writes, so its values must come from the
    // disk.
    const TIniFile again(PathOf("Config.dat"));
    EXPECT_EQ(again.ReadString("font", "chat", ""), "宋体,9,0,0,0,0");
    EXPECT_TRUE(again.ReadBool("maskoff", "gift", false));
    EXPECT_EQ(again.ReadInteger("USER", "COUNT", 0), -3);
    // A value that is present but no integer gives the default, just as a missing one does.
    EXPECT_EQ(again.ReadInteger("Font", "Chat", 42), 42);
    EXPECT_TRUE(again.ValueExists("maskoff", "GIFT"));
    EXPECT_EQ(again.ReadSections(), (std::vector<std::string>{"Font", "MaskOff", "user"}));
    EXPECT_EQ(FilesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(IniFileTest, EveryReadSeesTheFileAsItIsNow) {
    TIniFile reader(PathOf("lastlogin.dat"));
    TIniFile writer(PathOf("lastlogin.dat"));
    writer.WriteString("lastuser", "userid", "first");
    EXPECT_EQ(reader.ReadString("lastuser", "userid", ""), "first");
    // This changes the file behind both objects; a reader that kept the earlier contents would
    // still answer "first".
    WriteBytes("lastlogin.dat", "[lastuser]\nuserid=by hand\n");
    EXPECT_EQ(reader.ReadString("lastuser", "userid", ""), "by hand");
}

TEST_F(IniFileTest, AWriteIntoAMissingFolderFailsQuietly) {
    // Neither Users nor nobody exists. The write must report false and must not create the folders
    // on its way.
    TIniFile ini(PathOf("Users/nobody/Config.dat"));
    EXPECT_FALSE(ini.WriteString("user", "isp", "1"));
    EXPECT_FALSE(fs::exists(PathOf("Users")));
}

// A write killed half-way (the file-size limit stops the process in the
// middle of writing) and a write refused half-way (the limit reported as an
// error) both leave the previous file and no temporary one.
TEST_F(IniFileTest, AnInterruptedWriteLeavesTheOldFile) {
    const std::string old = "[user]\r\nisp=1\r\n";
    WriteBytes("Config.dat", old);
    // 4096 bytes are far past the limit of 100 set in the child, so the new contents cannot be
    // written whole.
    const std::string big(4096, 'x');

    for (bool killed : {true, false}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The limit and the signal setting belong to the child alone; set in the parent, they
        // would also hit the later tests.
        if (child == 0) {
            ::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
            // A write past this limit raises SIGXFSZ. Its default action ends the process, which
            // is the killed round; when it is ignored, the write call fails with an error instead,
            // which is the refused round.
            rlimit limit{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            TIniFile ini(PathOf("Config.dat"));
            // The child leaves through _exit with the outcome as its code, 3 for a refused write,
            // so it runs neither TearDown, which would delete the folder under the parent, nor the
            // remaining tests.
            bool written = ini.WriteString("user", "path", big);
            ::_exit(written ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (killed) {
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 3);
        }
        EXPECT_EQ(BytesOf("Config.dat"), old);
        EXPECT_EQ(TIniFile(PathOf("Config.dat")).ReadString("user", "isp", ""), "1");
    }
    // The killed writer could not clean up its temporary file; the refused one did.
    EXPECT_LE(FilesInFolder(), 2u);
}
