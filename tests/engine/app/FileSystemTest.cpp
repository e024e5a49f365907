/*
 * Exercises FileSystem on a temporary app folder and storage folder, first directly and then
 * through an Application. Reads name the folder they use, while writes, removals and copy targets
 * go to storage. The asynchronous calls queue their work in DeferredCalls, and it is done when
 * that queue runs, which the Application does in its turns. Failures come back as results whose
 * ok() is false. The last test checks what starting an Application clears out of storage.
 */
#include "engine/app/FileSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/app/DeferredCalls.h"
#include "engine/app/ManualClock.h"

using engine::app::Bytes;
using engine::app::DeferredCalls;
using engine::app::FileResult;
using engine::app::FileStatus;
using engine::app::FileSystem;
using engine::app::Folder;
using engine::app::Folders;

namespace {

struct FileSystemTest : ::testing::Test {
    TempDir dir;
    DeferredCalls deferred;
    // Optional so that SetUp can create the folders first. Declared after `deferred`, which it is
    // given, so it is destroyed before it.
    std::optional<FileSystem> files;

    void SetUp() override {
        std::filesystem::create_directories(dir / "app" / "data");
        std::filesystem::create_directories(dir / "storage");
        std::ofstream(dir / "app" / "data" / "table.json") << "{\"rows\":[]}";
        // Lies beside both folders, so "../secret.txt" would reach a real file from either one if
        // the check failed.
        std::ofstream(dir / "secret.txt") << "outside";
        files.emplace(Folders{dir / "app", dir / "storage"}, deferred);
    }
};

TEST_F(FileSystemTest, PathsThatLeaveTheirFolderAreRefusedByEveryOperation) {
    // Climbing out is refused even when the path first goes down: "a/./../../secret.txt" enters a,
    // leaves it, then leaves the folder. Absolute paths need a check of their own, because joining
    // one to a folder with std::filesystem drops the folder.
    for (const char* path :
         {"../secret.txt", "data/../../secret.txt", "a/./../../secret.txt", "..", "/etc/passwd", "//etc/passwd"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files->resolve(Folder::App, path));
        EXPECT_FALSE(files->readText(Folder::App, path).ok());
        EXPECT_FALSE(files->readBytes(Folder::Storage, path).ok());
        EXPECT_FALSE(files->exists(Folder::App, path));
        EXPECT_FALSE(files->writeText(path, "x").ok());
        EXPECT_FALSE(files->copy(Folder::App, path, "copy.txt").ok());
        // The target of a copy is checked as well as its source.
        EXPECT_FALSE(files->copy(Folder::App, "data/table.json", path).ok());
        EXPECT_FALSE(files->remove(path).ok());
        EXPECT_FALSE(files->makeDirectories(path).ok());
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "secret.txt"));
    // Dots are fine as long as the result stays inside, and x need not exist: x/.. cancels out and
    // the single dot is dropped.
    EXPECT_EQ(files->resolve(Folder::App, "x/../data/./table.json"), dir / "app" / "data" / "table.json");
}

TEST_F(FileSystemTest, WriteReadCopyAndDeleteInTheStorageFolder) {
    // Zero bytes and 255 show that the data is neither cut at a terminator nor changed as text.
    const Bytes bytes{0, 1, 255, 0, 42};
    ASSERT_TRUE(files->writeBytes("cache/deep/blob.bin", bytes).ok());
    EXPECT_EQ(files->readBytes(Folder::Storage, "cache/deep/blob.bin").value, bytes);

    ASSERT_TRUE(files->writeText("note.txt", "first").ok());
    // Three bytes in UTF-8 over the five of "first": any remainder of the older, longer content
    // would show in the read.
    ASSERT_TRUE(files->writeText("note.txt", "二").ok());
    EXPECT_EQ(files->readText(Folder::Storage, "note.txt").value, "二");

    ASSERT_TRUE(files->copy(Folder::App, "data/table.json", "copies/table.json").ok());
    EXPECT_EQ(files->readText(Folder::Storage, "copies/table.json").value, "{\"rows\":[]}");

    EXPECT_TRUE(files->remove("cache").ok());
    EXPECT_FALSE(files->exists(Folder::Storage, "cache/deep/blob.bin"));
    EXPECT_TRUE(files->remove("cache").ok()) << "deleting what is gone succeeds";
    // An empty path means the storage folder itself, which must not be removable.
    EXPECT_FALSE(files->remove("").ok()) << "the storage folder itself stays";
    EXPECT_TRUE(files->exists(Folder::Storage, "note.txt"));

    // No temporary files are left behind by the atomic writes.
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::recursive_directory_iterator(dir / "storage")) ++entries;
    EXPECT_EQ(entries, 3);  // note.txt, copies/ and copies/table.json
}

TEST_F(FileSystemTest, FailuresAreReportedNotThrown) {
    EXPECT_FALSE(files->readText(Folder::App, "missing.json").ok());
    // A folder exists under this name, but it cannot be read as text.
    EXPECT_FALSE(files->readText(Folder::App, "data").ok());
    EXPECT_FALSE(files->copy(Folder::App, "missing.json", "x.json").ok());
    ASSERT_TRUE(files->writeText("file", "x").ok());
    // "file" is a regular file, so no folder of that name can be made to hold the child.
    EXPECT_FALSE(files->writeText("file/child", "y").ok());
}

TEST_F(FileSystemTest, AsynchronousWorkCompletesOnALaterTurn) {
    std::optional<FileResult<std::string>> read;
    std::optional<FileStatus> written;
    // The handles must be kept: dropping one before the queue runs cancels its callback.
    auto c1 = files->writeTextAsync("save.json", "{}", [&](FileStatus s) { written = s; });
    auto c2 = files->readTextAsync(Folder::App, "data/table.json", [&](FileResult<std::string> r) { read = r; });
    EXPECT_FALSE(written);
    EXPECT_FALSE(read);
    // Not just the callback but the write itself waits for the queue.
    EXPECT_FALSE(files->exists(Folder::Storage, "save.json"));
    deferred.run();
    ASSERT_TRUE(written && read);
    EXPECT_TRUE(written->ok());
    EXPECT_EQ(read->value, "{\"rows\":[]}");
}

TEST_F(FileSystemTest, DroppedCallbackIsNeverCalledButAWriteIsNotLost) {
    int calls = 0;
    {
        // The handle dies with its block, before the queue runs. That silences the callback, yet
        // the write and the copy are still carried out.
        auto dropped = files->writeTextAsync("kept.txt", "kept", [&](FileStatus) { ++calls; });
    }
    {
        auto dropped = files->copyAsync(Folder::App, "data/table.json", "t.json", [&](FileStatus) { ++calls; });
    }
    {
        auto dropped = files->readTextAsync(Folder::App, "data/table.json", [&](auto) { ++calls; });
    }
    deferred.run();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(files->readText(Folder::Storage, "kept.txt").value, "kept");
    EXPECT_TRUE(files->exists(Folder::Storage, "t.json"));
}

TEST(ApplicationFilesTest, AsyncReadIsDeliveredByTheLoopOnTheNextTurn) {
    TempDir dir;
    engine::app::AppOptions options;
    options.headless = true;
    options.appDir = (dir / "app").string();
    options.storageDir = (dir / "storage").string();
    engine::app::Application app(options, std::make_unique<engine::app::ManualClock>());
    ASSERT_TRUE(app.ok()) << app.error();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "storage")) << "the storage folder is made at start";
    ASSERT_TRUE(app.files().writeText("a.txt", "hello").ok());

    std::string got;
    engine::core::Connection pending;
    auto start = app.addPump([&] {
        // Starts exactly one read: while it is under way `pending` is connected, and once it is
        // delivered `got` is no longer empty.
        if (!pending.connected() && got.empty())
            pending = app.files().readTextAsync(Folder::Storage, "a.txt", [&](auto r) { got = r.value; });
    });
    app.step(0);
    EXPECT_EQ(got, "") << "a read started during a turn completes on a later one";
    app.step(0);
    EXPECT_EQ(got, "hello");
}

}  // namespace

// A run killed mid-write leaves its temporary files; the next start removes them and nothing else.
TEST(ApplicationFilesTest, StartRemovesTemporaryFilesOfAnEarlierRun) {
    TempDir dir;
    const auto storage = dir / "storage";
    std::filesystem::create_directories(storage / "andResources" / "dat");
    std::filesystem::create_directories(dir / "outside");
    // Temporary names have a leading dot, the file's name, ".tmp", a number, a dash and another
    // number. They are looked for in subfolders too.
    const std::vector<std::string> leftovers = {".andResources.zip.tmp4242-1", "andResources/dat/.Role.dat.tmp77-12"};
    // Several of these miss the pattern by one part: "notes.tmp1-2" has no leading dot, ".a.tmp"
    // has no numbers, ".b.tmpx-1" has a letter where the first number belongs, and ".c.tmp12-"
    // lacks the second.
    const std::vector<std::string> kept = {
        ".hidden", "notes.tmp1-2", ".a.tmp", ".b.tmpx-1", ".c.tmp12-", "andResources/dat/Role.dat", "localParams.json"};
    for (const auto& name : leftovers) std::ofstream(storage / name) << "partial";
    for (const auto& name : kept) std::ofstream(storage / name) << "kept";
    std::ofstream(dir / "outside" / ".x.tmp1-1") << "not ours";
    // The file behind this link has a matching name, so it survives only if the search does not
    // follow links out of storage.
    std::filesystem::create_directory_symlink(dir / "outside", storage / "linked");

    engine::app::AppOptions options;
    options.headless = true;
    options.appDir = (dir / "app").string();
    options.storageDir = storage.string();
    // The clean-up happens during construction: no turn is run before the checks.
    engine::app::Application app(options, std::make_unique<engine::app::ManualClock>());
    ASSERT_TRUE(app.ok()) << app.error();
    for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(storage / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(storage / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(dir / "outside" / ".x.tmp1-1"));
}
