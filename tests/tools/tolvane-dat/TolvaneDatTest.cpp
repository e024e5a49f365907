/*
 * Runs the table tool as a separate process and compares its output and exit status with what the
 * codec's own encoder was given. The fixture writes encoded tables into a temporary folder, and
 * runTool passes their paths on a shell command line and collects the result. One test covers
 * faithful printing of whole tables and single members, the other covers faults.
 */
#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using engine::codec::Json;
namespace fs = std::filesystem;

// The exit status and the captured text of one run. A status of -1 means that the tool could not
// be started or did not exit normally, for example because a signal ended it.
struct ToolRun {
    int status;
    std::string out;
};

// Runs the tool with its errors and, unless redirect says otherwise, its output in run.out.
ToolRun runTool(const std::string& args, const std::string& redirect = "2>&1") {
    ToolRun run{-1, {}};
    std::string command = std::string(TOLVANE_DAT_PATH) + " " + args + " " + redirect;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    std::size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
    int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, so it has to be unpacked before it is
    // compared.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class TolvaneDat : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tolvane-dat-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Returns the full path as text, ready to be put on the tool's command line.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }

    fs::path dir_;
};

// Holds the values that are easy to spoil in printing: non-ASCII text, escaped quotes, a newline,
// a control character, a fraction, a very large number, and an empty array and object.
const char* TABLE =
    R"({"Role":{"1001":{"name":"船长","aptitude":12,"note":"a \"b\"\n\u0001"}},"RoleCreate":[1,2.5,"x",1e300,[],{}],"itemId":7})";

TEST_F(TolvaneDat, PrintsTheWholeTableWithCompressedMembersInflated) {
    Json table = Json::parse(TABLE);
    // A mix as in the shipped files: two members compressed, one stored plain.
    Json top = Json::object();
    for (auto it = table.begin(); it != table.end(); ++it) {
        // A binary member holds deflated AMF3; itemId is stored as it is, so both paths of the
        // tool are run.
        top[it.key()] = it.key() == "itemId"
                            ? it.value()
                            : Json::binary(engine::codec::deflate(engine::codec::encodeAmf3(it.value())));
    }
    std::string file = write("Role.dat", engine::codec::encodeAmf3(top));

    ToolRun whole = runTool(file);
    ASSERT_EQ(whole.status, 0) << whole.out;
    EXPECT_EQ(Json::parse(whole.out), table);
    // Printed as the indented text of the decoded tree, byte for byte.
    EXPECT_EQ(whole.out, table.dump(2) + "\n");

    ToolRun member = runTool(file + " Role");
    ASSERT_EQ(member.status, 0) << member.out;
    EXPECT_EQ(Json::parse(member.out), table["Role"]);
    // Each member alone is its text in the whole file's, byte for byte.
    const Json printed = Json::parse(whole.out);
    // Walks the parsed output, not the source table, so each single member is compared with what
    // the whole print showed.
    for (auto it = printed.begin(); it != printed.end(); ++it) {
        ToolRun alone = runTool(file + " " + it.key());
        ASSERT_EQ(alone.status, 0) << it.key() << ": " << alone.out;
        EXPECT_EQ(alone.out, it.value().dump(2) + "\n") << it.key();
    }

    ToolRun plain = runTool(file + " itemId");
    EXPECT_EQ(plain.out, "7\n");
}

TEST_F(TolvaneDat, ReportsFaultsWithAnErrorStatus) {
    std::string file = write("T.dat", engine::codec::encodeTableFile(Json::parse(TABLE)));
    // The file itself is valid AMF3, but the three bytes of its member do not inflate, so the
    // fault must be reported for that member by name.
    Json broken = Json::object({{"bad", Json::binary({1, 2, 3})}});
    std::string bad = write("Bad.dat", engine::codec::encodeAmf3(broken));
    // Valid AMF3 whose top value is an array, which has no named members to print.
    std::string notObject = write("Arr.dat", engine::codec::encodeAmf3(Json::array({1})));

    struct Case {
        std::string args;
        const char* expected;
    };
    const Case cases[] = {
        {file + " Missing", "no member \"Missing\""},
        {bad, "member \"bad\": inflate"},
        {bad + " bad", "member \"bad\": inflate"},
        {notObject + " Role", "not an object"},
        {notObject, "not an object"},
        {(dir_ / "absent.dat").string(), "absent.dat"},
        {"", "usage"},
    };
    for (const Case& c : cases) {
        ToolRun run = runTool(c.args);
        EXPECT_NE(run.status, 0) << c.args;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.args << ": " << run.out;
    }
    // Output that cannot be written is an error, not a silent success.
    ToolRun full = runTool(file, "2>&1 >/dev/full");
    EXPECT_NE(full.status, 0);
    EXPECT_NE(full.out.find("cannot write the output"), std::string::npos) << full.out;
    // Here the default redirection follows, so errors go to /dev/full too and only the status can
    // be checked.
    EXPECT_NE(runTool(file + " >/dev/full").status, 0) << "output that cannot be written";
}

}  // namespace
