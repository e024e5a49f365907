/*
 * Builds zip archives in a temporary folder, runs them through ZipExtractor and compares the
 * resulting tree, file contents and error text with what each case expects. The fixture places the
 * extraction root two folders below a base folder of its own, so a relative entry that climbs one
 * or two levels out still lands where a test can look for it and where teardown deletes it. A
 * typical test writes an archive, steps an extractor over it until the status is no longer
 * WORKING, and then lists the root. Steps return to the caller between slices, which lets tests
 * count them, check progress or drop the extractor midway. The entry name rules are also checked
 * on their own, without touching the disk.
 */
#include "engine/codec/ZipArchive.h"
#include "engine/codec/ZipExtractor.h"
#include "engine/codec/ZipPath.h"

#include "ZipTestArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace engine::codec {
namespace {

namespace fs = std::filesystem;
using testing::TestEntry;
using testing::writeTestZip;

// Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty string,
// so an expected empty file has to be confirmed through listTree instead.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file under a folder, relative, sorted.
std::vector<std::string> listTree(const fs::path& root) {
    std::vector<std::string> names;
    // A root that was never created lists as empty, so tests can expect an empty list whether or
    // not the extractor got as far as making the folder.
    if (!fs::exists(root)) return names;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // The trailing slash tells a folder from a file of the same name, which matters where one
        // replaces the other.
        names.push_back(fs::relative(e.path(), root).string() + (e.is_directory() ? "/" : ""));
    }
    // Directory iteration has no defined order; sorting lets the result be compared with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test a private folder tree and removes it afterwards. Only base_ exists when a test
// starts: root_ is left for the test or the extractor to create, and archive_ is just a path until
// writeTestZip fills it.
class Zip : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run in parallel processes out of each
        // other's folders.
        base_ = fs::temp_directory_path() / ("tolvane-zip-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that was killed before teardown may have left a folder
        // of this name.
        fs::remove_all(base_);
        fs::create_directories(base_);
        root_ = base_ / "storage" / "root";
        archive_ = base_ / "a.zip";
    }
    void TearDown() override { fs::remove_all(base_); }

    // Steps until the status leaves WORKING. The count covers the steps that returned WORKING, not
    // the final one. The bound of 100000 turns an extractor that makes no progress into a status
    // mismatch in the caller rather than a hang.
    ZipExtractor::Status runToEnd(ZipExtractor& x, std::size_t slice, int* steps = nullptr) {
        int n = 0;
        while (x.step(slice) == ZipExtractor::Status::WORKING && n < 100000) ++n;
        if (steps) *steps = n;
        return x.status();
    }

    fs::path base_;
    fs::path root_;
    fs::path archive_;
};

TEST_F(Zip, ExtractsEntryByEntryInSlices) {
    std::string big(300000, 'x');
    // The letters go a, f, k, p and so on, repeating every 26 bytes. A 16384-byte slice is not a
    // multiple of 26, so a slice written in the wrong place changes the content even where the
    // length stays right.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + (i * 31) % 26);
    ASSERT_TRUE(writeTestZip(archive_, {{"andResources/", ""},
                                        {"andResources/dat/Role.dat", big},
                                        {"version.json", R"({"version":[]})", false, true},
                                        {"andResources/empty.txt", ""}}));
    // An older file is replaced; one the archive lacks stays.
    fs::create_directories(root_);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // extractor starts.
    std::ofstream(root_ / "version.json") << "old";
    std::ofstream(root_ / "keep.txt") << "keep";

    ZipExtractor x(archive_, root_);
    int steps = 0;
    ASSERT_EQ(runToEnd(x, 16 * 1024, &steps), ZipExtractor::Status::DONE) << x.error();
    // 300000 bytes divided by 16384 is about 18.3, so more than ten working steps shows that the
    // big entry was spread over many calls.
    EXPECT_GT(steps, 10);
    // Folder entries count as well: one folder and three files make four.
    EXPECT_EQ(x.entryCount(), 4u);
    EXPECT_EQ(x.entriesDone(), 4u);
    EXPECT_EQ(x.bytesDone(), x.bytesTotal());
    EXPECT_EQ(readFile(root_ / "andResources/dat/Role.dat"), big);
    EXPECT_EQ(readFile(root_ / "version.json"), R"({"version":[]})");
    // The archive has no entry for "andResources/dat/", so its presence here shows that missing
    // parent folders are made for a file.
    EXPECT_EQ(listTree(root_),
              (std::vector<std::string>{"andResources/", "andResources/dat/", "andResources/dat/Role.dat",
                                        "andResources/empty.txt", "keep.txt", "version.json"}));
}

TEST_F(Zip, TimedStepsStopAtTheBudgetAndAlwaysMoveOn) {
    std::string big(1000000, 'x');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + (i * 7) % 26);
    ASSERT_TRUE(writeTestZip(archive_, {{"d/", ""}, {"d/e/", ""}, {"d/big.bin", big}, {"d/small.txt", "s"}}));
    // Every reading of the clock moves it on by a millisecond.
    double now = 0;
    // Time depends only on how often the clock is read, so the outcome is the same on a slow
    // machine and a fast one.
    const std::function<double()> clock = [&now] { return now += 1.0; };

    ZipExtractor x(archive_, root_);
    // A 4 ms budget is over after a handful of chunks, well short of the megabyte.
    ASSERT_EQ(x.stepFor(4.0, clock), ZipExtractor::Status::WORKING) << x.error();
    // 512 << 10 is 524288, a little over half of the big file.
    EXPECT_LT(x.bytesDone(), std::uint64_t{512} << 10);

    // With no budget at all each step still handles a chunk or an entry, until done.
    int steps = 0;
    // The counters are read before each step to compare them after it. The step that ends the run
    // leaves the loop before the comparison, and the bound of 1000 stops a run that never
    // finishes.
    for (;;) {
        const auto entries = x.entriesDone();
        const auto bytes = x.bytesDone();
        if (x.stepFor(0.0, clock) != ZipExtractor::Status::WORKING || ++steps > 1000) break;
        // Either counter is enough: a folder entry adds no bytes, and a chunk in the middle of a
        // file completes no entry.
        EXPECT_TRUE(x.entriesDone() > entries || x.bytesDone() > bytes);
    }
    ASSERT_EQ(x.status(), ZipExtractor::Status::DONE) << x.error();
    EXPECT_GT(steps, 10);
    EXPECT_EQ(readFile(root_ / "d/big.bin"), big);
    EXPECT_EQ(readFile(root_ / "d/small.txt"), "s");
}

// An extraction dropped in the middle of a file leaves neither part of it nor a temporary
// file; an older file of that name stays as it was.
TEST_F(Zip, AnExtractionStoppedMidFileLeavesNoPartOfIt) {
    std::string big(400000, 'x');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + (i * 13) % 26);
    ASSERT_TRUE(writeTestZip(archive_, {{"a.txt", "done"}, {"d/big.bin", big}, {"old.bin", big}}));
    // The second round puts an older file at the target path, so the same interruption is checked
    // with and without something to preserve.
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "over an older file" : "where nothing stood");
        fs::remove_all(root_);
        fs::create_directories(root_ / "d");
        if (older) std::ofstream(root_ / "d" / "big.bin") << "old";
        {
            // The inner block destroys the extractor while its file is unfinished. The checks
            // below depend on that having happened, since the destructor is the last chance to
            // clear up.
            ZipExtractor x(archive_, root_);
            // Runs until a.txt is complete; the next step then works on d/big.bin, whose 400000
            // bytes do not fit in one 16 KiB step.
            while (x.entriesDone() < 1 && x.step(16 * 1024) == ZipExtractor::Status::WORKING) {}
            ASSERT_EQ(x.step(16 * 1024), ZipExtractor::Status::WORKING) << x.error();
            // "done" accounts for 4 bytes, so anything above that came from the big entry and
            // proves the stop is mid-file.
            ASSERT_GT(x.bytesDone(), 4u);
        }
        // old.bin is in neither list because the run ends before its entry is reached.
        EXPECT_EQ(listTree(root_), older ? (std::vector<std::string>{"a.txt", "d/", "d/big.bin"})
                                         : (std::vector<std::string>{"a.txt", "d/"}));
        if (older) {
            EXPECT_EQ(readFile(root_ / "d" / "big.bin"), "old");
        }
    }
}

// Entries that go back and forth between more folders than are kept open at once: each file
// lands in its own folder, whole.
TEST_F(Zip, EntriesAcrossManyFoldersInTurnExtractWhole) {
    std::vector<TestEntry> entries;
    // 400 and 3 share no factor, so the 1200 values of i give 1200 different p/q pairs with one
    // file in each: 1 goes to p1/q1 and 401 to p1/q2. Neighbouring entries never share a p folder,
    // and each p folder comes up again 400 entries later.
    for (int i = 0; i < 1200; ++i)
        entries.push_back({"res/p" + std::to_string(i % 400) + "/q" + std::to_string(i % 3) + "/f" + std::to_string(i),
                           "file " + std::to_string(i)});
    ASSERT_TRUE(writeTestZip(archive_, entries));
    ZipExtractor x(archive_, root_);
    ASSERT_EQ(runToEnd(x, 1 << 20), ZipExtractor::Status::DONE) << x.error();
    for (const TestEntry& e : entries) ASSERT_EQ(readFile(root_ / e.name), e.content) << e.name;
    // One "res/", 400 p folders, 1200 q folders and 1200 files, 2801 names in all.
    EXPECT_EQ(listTree(root_).size(), 1u + 400 + 1200 + 1200);
}

TEST_F(Zip, UnsafeEntriesWriteNothingOutsideTheRoot) {
    // A harmless entry comes first in each archive, so checking names only as entries are reached
    // would leave ok.txt behind and fail the listing below. The cases cover parent steps, an
    // absolute path, backslashes, a drive letter, a reserved device name and a symbolic link whose
    // content is its target.
    const std::vector<TestEntry> hostile[] = {
        {{"ok.txt", "fine"}, {"../escape.txt", "evil"}},   {{"ok.txt", "fine"}, {"a/../../escape.txt", "evil"}},
        {{"ok.txt", "fine"}, {"/tmp/escape.txt", "evil"}}, {{"ok.txt", "fine"}, {"..\\escape.txt", "evil"}},
        {{"ok.txt", "fine"}, {"C:/escape.txt", "evil"}},   {{"ok.txt", "fine"}, {"dir/NUL.txt", "evil"}},
        {{"ok.txt", "fine"}, {"link", "../../..", true}},
    };
    for (const auto& entries : hostile) {
        fs::remove_all(base_ / "storage");
        ASSERT_TRUE(writeTestZip(archive_, entries)) << entries[1].name;
        ZipExtractor x(archive_, root_);
        EXPECT_EQ(runToEnd(x, 1 << 20), ZipExtractor::Status::FAILED) << entries[1].name;
        // The message has to carry the name as the archive spells it, so that the entry can be
        // found.
        EXPECT_NE(x.error().find(entries[1].name), std::string::npos) << x.error();
        // Names are checked before anything is written.
        EXPECT_EQ(listTree(base_ / "storage"), (std::vector<std::string>{"root/"})) << entries[1].name;
        // One level above the root is "storage" and two levels is the base folder; both are looked
        // at, because a climbing name could end in either.
        EXPECT_FALSE(fs::exists(base_ / "escape.txt"));
        EXPECT_FALSE(fs::exists(base_ / "storage" / "escape.txt"));
    }
}

// A link in the root, where a folder or a file directly under the root goes, is not followed.
TEST_F(Zip, ALinkAlreadyInTheRootIsNotFollowed) {
    // The three archives write through a linked folder, onto a linked file, and a file entry onto
    // a linked folder.
    const std::vector<TestEntry> archives[] = {{{"res/file.txt", "evil"}}, {{"ok.txt", "evil"}}, {{"res", "evil"}}};
    for (const auto& entries : archives) {
        SCOPED_TRACE(entries.back().name);
        // Removing the tree deletes links themselves and not what they point to. The archive goes
        // with it, which is why it is written again further down in each round.
        fs::remove_all(base_);
        fs::create_directories(root_);
        fs::create_directories(base_ / "outside");
        std::ofstream(base_ / "outside.txt") << "outside";
        fs::create_directory_symlink(base_ / "outside", root_ / "res");
        fs::create_symlink(base_ / "outside.txt", root_ / "ok.txt");
        ASSERT_TRUE(writeTestZip(archive_, entries));
        ZipExtractor x(archive_, root_);
        EXPECT_EQ(runToEnd(x, 1 << 20), ZipExtractor::Status::FAILED);
        EXPECT_NE(x.error().find("outside the extraction folder"), std::string::npos) << x.error();
        EXPECT_TRUE(fs::is_empty(base_ / "outside"));
        EXPECT_EQ(readFile(base_ / "outside.txt"), "outside");
        // The link is still there, so the entry was refused and not written in place of the link.
        EXPECT_TRUE(fs::is_symlink(root_ / "res"));
    }
}

// A folder made earlier in the same run and then replaced by a file entry is made again for
// the entries after it.
TEST_F(Zip, LaterEntriesMayReplaceWhatEarlierOnesMade) {
    // "a/b/x" makes the folders a and a/b, "a" replaces that whole tree with a file, and "a/c"
    // turns the file back into a folder. Relying on a record that "a" was already made, without
    // dropping it at the second entry, would break "a/c". Nothing of a/b is left in the final
    // listing.
    ASSERT_TRUE(writeTestZip(archive_, {{"a/b/x", "1"}, {"a", "file"}, {"a/c", "2"}, {"a/d/", ""}, {"a/d/y", "3"}}));
    ZipExtractor x(archive_, root_);
    ASSERT_EQ(runToEnd(x, 1 << 20), ZipExtractor::Status::DONE) << x.error();
    EXPECT_EQ(listTree(root_), (std::vector<std::string>{"a/", "a/c", "a/d/", "a/d/y"}));
    EXPECT_EQ(readFile(root_ / "a/d/y"), "3");
}

// What an older pack or a damaged run left in the way is replaced, links excepted.
TEST_F(Zip, NodesInTheWayAreReplacedButLinksAreNot) {
    // One obstacle: plant creates it in a fresh root, and extracts says whether the run is
    // expected to get past it.
    struct Case {
        const char* what;
        std::function<void()> plant;
        bool extracts;
    };
    // The lambdas use the fixture's paths when they are called, not here, so they may rely on the
    // folders that the loop creates just before.
    const Case cases[] = {
        {"a file where a folder goes", [&] { std::ofstream(root_ / "res") << "stray"; }, true},
        {"a file where a nested folder goes",
         [&] {
             fs::create_directories(root_ / "res");
             std::ofstream(root_ / "res" / "dat") << "stray";
         },
         true},
        {"a folder where a file goes",
         [&] {
             fs::create_directories(root_ / "res" / "dat" / "Role.dat" / "inner");
             std::ofstream(root_ / "res" / "dat" / "Role.dat" / "inner" / "x") << "stray";
         },
         true},
        {"a link to a file where a folder goes",
         [&] {
             std::ofstream(base_ / "outside.txt") << "outside";
             fs::create_symlink(base_ / "outside.txt", root_ / "res");
         },
         false},
        {"a link to a folder where a file goes",
         [&] {
             fs::create_directories(root_ / "res" / "dat");
             fs::create_directory_symlink(base_ / "outside", root_ / "res" / "dat" / "Role.dat");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(base_);
        fs::create_directories(root_);
        fs::create_directories(base_ / "outside");
        // A known file inside the linked folder shows both kinds of harm: something written
        // through the link adds a name to the listing, and something deleted through it removes
        // this one.
        std::ofstream(base_ / "outside" / "keep") << "outside";
        c.plant();
        ASSERT_TRUE(writeTestZip(archive_, {{"res/", ""}, {"res/dat/", ""}, {"res/dat/Role.dat", "role"}}));
        ZipExtractor x(archive_, root_);
        const auto status = runToEnd(x, 1 << 20);
        if (c.extracts) {
            EXPECT_EQ(status, ZipExtractor::Status::DONE) << x.error();
            EXPECT_EQ(readFile(root_ / "res/dat/Role.dat"), "role");
        } else {
            EXPECT_EQ(status, ZipExtractor::Status::FAILED);
        }
        EXPECT_EQ(listTree(base_ / "outside"), (std::vector<std::string>{"keep"}));
        // Just one case creates this file, so its content is compared only where it exists.
        if (fs::exists(base_ / "outside.txt")) {
            EXPECT_EQ(readFile(base_ / "outside.txt"), "outside");
        }
    }
}

// The zip fuzz target starts from these seeds: real archives that extract, and one for each
// kind of entry the extraction refuses, so every check is reached from the first run.
TEST_F(Zip, FuzzSeedsExtractOrFailAsTheirNamesSay) {
    std::size_t seen = 0;
    for (const auto& seed : fs::directory_iterator(TOLVANE_ZIP_SEEDS_DIR)) {
        const std::string name = seed.path().filename().string();
        // The file name prefix decides the expected result; seeds with a prefix not listed here or
        // below are skipped.
        const bool fails = name.starts_with("unsafe-") || name.starts_with("damaged-") || name.starts_with("size-");
        if (!fails && !name.starts_with("pack-") && !name.starts_with("conflict-") && !name.starts_with("duplicate-"))
            continue;
        SCOPED_TRACE(name);
        ++seen;
        fs::remove_all(base_ / "storage");
        ZipExtractor x(seed.path(), root_, {64 << 10, 1 << 20});
        EXPECT_EQ(runToEnd(x, 16 << 10), fails ? ZipExtractor::Status::FAILED : ZipExtractor::Status::DONE)
            << x.error();
        EXPECT_FALSE(fs::exists(base_ / "escape.txt"));
        EXPECT_FALSE(fs::exists(base_ / "storage" / "escape.txt"));
    }
    // Without a minimum, an empty folder or renamed seeds would let the loop pass with nothing
    // checked.
    EXPECT_GE(seen, 19u);
}

TEST_F(Zip, DamagedArchivesFailCleanly) {
    std::string content(200000, 'q');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 7919) % 251);
    ASSERT_TRUE(writeTestZip(archive_, {{"a.bin", content}, {"b.txt", "second"}}));
    // The intact bytes stay in memory, so each damaged archive starts from the good one and not
    // from the damage before it.
    std::string whole = readFile(archive_);

    // Truncated: the directory at the end is gone.
    std::ofstream(archive_, std::ios::binary | std::ios::trunc)
        .write(whole.data(), static_cast<std::streamsize>(whole.size() / 2));
    {
        // The block ends the extractor's life before the archive under it is rewritten.
        ZipExtractor x(archive_, root_);
        EXPECT_EQ(runToEnd(x, 1 << 20), ZipExtractor::Status::FAILED);
        EXPECT_FALSE(x.error().empty());
    }
    // Corrupted data inside the first entry: no file, whole or partial, is left for it.
    std::string corrupt = whole;
    for (std::size_t i = 1000; i < 1100; ++i) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    std::ofstream(archive_, std::ios::binary | std::ios::trunc)
        .write(corrupt.data(), static_cast<std::streamsize>(corrupt.size()));
    {
        ZipExtractor x(archive_, root_);
        EXPECT_EQ(runToEnd(x, 4096), ZipExtractor::Status::FAILED);
        EXPECT_FALSE(x.error().empty());
        EXPECT_EQ(listTree(root_), std::vector<std::string>{});
    }
    // Not a zip at all, and a missing file.
    std::ofstream(archive_, std::ios::binary | std::ios::trunc) << "not a zip";
    for (const fs::path& p : {archive_, base_ / "missing.zip"}) {
        ZipExtractor x(p, root_);
        EXPECT_EQ(runToEnd(x, 1 << 20), ZipExtractor::Status::FAILED);
        EXPECT_FALSE(x.error().empty());
    }
}

TEST_F(Zip, OversizedEntriesAreRefused) {
    ASSERT_TRUE(writeTestZip(archive_, {{"big.bin", std::string(10000, 'z')}}));
    // The entry limit is one byte below the 10000-byte content while the total limit is far above
    // it, so only the entry limit can refuse this archive.
    ZipExtractor x(archive_, root_, ZipLimits{.maxEntryBytes = 9999, .maxTotalBytes = 1 << 20});
    EXPECT_EQ(runToEnd(x, 1 << 20), ZipExtractor::Status::FAILED);
    EXPECT_NE(x.error().find("larger than 9999"), std::string::npos) << x.error();

    ZipOpenResult opened = ZipArchive::open(archive_);
    ASSERT_TRUE(opened.ok()) << opened.error;
    std::string error;
    // The in-memory read takes its own limit with each call. A refusal must leave the archive
    // usable, as the next call reads the same entry from it with a larger limit.
    EXPECT_FALSE(opened.archive->readEntry(0, 100, error).has_value());
    auto bytes = opened.archive->readEntry(0, 1 << 20, error);
    ASSERT_TRUE(bytes.has_value()) << error;
    EXPECT_EQ(bytes->size(), 10000u);
}

TEST(ZipPath, NormalisesSafeNamesAndRefusesTheRest) {
    EXPECT_EQ(checkZipEntryName("a/b.txt").relative, "a/b.txt");
    // A leading "./", doubled slashes and a trailing slash all drop out; a backslash counts as a
    // separator just like a slash.
    EXPECT_EQ(checkZipEntryName("./a//b/").relative, "a/b");
    EXPECT_EQ(checkZipEntryName("a\\b").relative, "a/b");
    // Dots are refused only when they form a whole component, so "..x" is an ordinary name.
    EXPECT_EQ(checkZipEntryName("icon.d/..x").relative, "icon.d/..x");
    // "./" leaves no name once normalised. "a/.." is refused although it would stay inside the
    // root. Device names are matched in either letter case and with an extension, as "aux" and
    // "a/lpt9.log" show.
    for (const char* bad :
         {"", "/", "./", "/etc/passwd", "../x", "a/../../x", "a/..", "D:x", "COM1", "a/lpt9.log", "aux", "a\nb"}) {
        EXPECT_FALSE(checkZipEntryName(bad).ok()) << bad;
    }
}

}  // namespace
}  // namespace engine::codec
