/*
 * Checks that loading a module finds its manifest in the right folder, compares unit and build,
 * and only then makes the module's classes available by name. Each test gets its own folder tree
 * and two module definitions in the shared ClassRegistry; it writes manifests, calls ModuleLoader
 * and looks at the registry. The folders, the version number and the registry are process-wide, so
 * the fixture sets them before and clears them after each test.
 */
#include "client/utils/ModuleLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/sorvell/utils/ObjectUtil.h"
#include "client/utils/AppConfig.h"
#include "client/utils/Constants.h"
#include "engine/app/ClassRegistry.h"

namespace {

namespace fs = std::filesystem;
using client::sorvell::utils::ObjectUtil;
using client::utils::AppConfig;
using client::utils::Constants;
using client::utils::ModuleLoader;
using engine::app::ClassRegistry;

struct Root {
    virtual ~Root() = default;
    std::string from;
};

class ModuleLoaderTest : public ::testing::Test {
protected:
    // Defining a module just stores its callback; the classes are registered when a load succeeds.
    // The version set here is what a manifest's build has to equal.
    void SetUp() override {
        // Process id and test name together give each test its own tree, also when tests run in
        // parallel.
        dir = fs::temp_directory_path() / ("modules-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Constants::setFolders(dir / "app", dir / "storage");
        AppConfig::versionNumber = "1.2.3";
        ClassRegistry::instance().clear();
        // The two units linked into this test, as into the executable.
        ClassRegistry::instance().defineModule("TolvaneMain", [](ClassRegistry& r) {
            r.registerClass<Root>("Game", [] { return std::make_unique<Root>(); });
        });
        ClassRegistry::instance().defineModule("TolvaneWelcome", [](ClassRegistry& r) {
            r.registerClass<Root>("vj.welcome::Welcome", [] { return std::make_unique<Root>(); });
        });
    }
    void TearDown() override {
        ClassRegistry::instance().clear();
        Constants::setFolders({}, {});
        AppConfig::versionNumber.clear();
        fs::remove_all(dir);
    }
    // The values go into the JSON unescaped, so they must hold no quotes or backslashes.
    void manifest(const fs::path& file, const std::string& unit, const std::string& build) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << R"({"unit":")" << unit << R"(","build":")" << build << R"("})";
    }
    fs::path dir;
};

TEST_F(ModuleLoaderTest, SearchOrder) {
    EXPECT_EQ(
        ModuleLoader::candidates("TolvaneWelcome", true),
        (std::vector<fs::path>{dir / "storage/andResources/TolvaneWelcome.module",
                               dir / "app/andResources/TolvaneWelcome.module", dir / "app/TolvaneWelcome.module"}));
    // Without the flag the app root is left out and two places remain.
    EXPECT_EQ(ModuleLoader::candidates("TolvaneMain", false).size(), 2u);
}

TEST_F(ModuleLoaderTest, GetClassFindsTheUnitsClassesOnlyAfterLoading) {
    EXPECT_EQ(ObjectUtil::getClass<Root>("Game"), nullptr);
    manifest(dir / "app/andResources/TolvaneMain.module", "TolvaneMain", "1.2.3");
    ASSERT_TRUE(ModuleLoader::load("TolvaneMain", false).ok);
    auto game = ObjectUtil::getClass<Root>("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game(), nullptr);
    EXPECT_EQ(ObjectUtil::getClass<Root>("vj.welcome::Welcome"), nullptr);
    // A known name asked for as the wrong base still gives a maker, but one that makes null; an
    // unknown name gives no maker at all.
    EXPECT_EQ(ObjectUtil::getClass<int>("Game")(), nullptr) << "not made as that base";
}

TEST_F(ModuleLoaderTest, AppRootOnlyForTheWelcomeModule) {
    manifest(dir / "app/TolvaneMain.module", "TolvaneMain", "1.2.3");
    // The manifest lies in the app root alone, which this call does not search.
    EXPECT_FALSE(ModuleLoader::load("TolvaneMain", false).ok);
    manifest(dir / "app/TolvaneWelcome.module", "TolvaneWelcome", "1.2.3");
    EXPECT_TRUE(ModuleLoader::load("TolvaneWelcome", true).ok);
    EXPECT_TRUE(ClassRegistry::instance().hasClass("vj.welcome::Welcome"));
}

TEST_F(ModuleLoaderTest, ManifestsOfAnotherBuildOrUnitAreRefused) {
    struct Case {
        const char* what;
        std::string unit, build;
    };
    for (const Case& c : {Case{"older build", "TolvaneMain", "1.2.2"}, Case{"other unit", "TolvaneWelcome", "1.2.3"},
                          Case{"unknown unit", "Evil", "1.2.3"}}) {
        SCOPED_TRACE(c.what);
        // The round before ended with a successful load, so Game would still be registered.
        // Clearing drops the definitions too, hence the new one.
        ClassRegistry::instance().clear();
        ClassRegistry::instance().defineModule("TolvaneMain", [](ClassRegistry& r) {
            r.registerClass<Root>("Game", [] { return std::make_unique<Root>(); });
        });
        // The packaged manifest of the round before must go, or the load below would fall through
        // to it and succeed.
        fs::remove_all(dir);
        manifest(dir / "storage/andResources/TolvaneMain.module", c.unit, c.build);
        EXPECT_FALSE(ModuleLoader::load("TolvaneMain", false).ok);
        EXPECT_FALSE(ClassRegistry::instance().hasClass("Game"));
        // The packaged copy behind a refused one still loads.
        manifest(dir / "app/andResources/TolvaneMain.module", "TolvaneMain", "1.2.3");
        EXPECT_TRUE(ModuleLoader::load("TolvaneMain", false).ok);
    }
}

TEST_F(ModuleLoaderTest, UnreadableOrUndefinedModuleFails) {
    fs::create_directories(dir / "storage/andResources");
    // One byte over the limit. Unlike a manifest of another build, this one ends the load although
    // a matching packaged copy follows.
    std::ofstream(dir / "storage/andResources/TolvaneMain.module")
        << std::string(ModuleLoader::MAX_MANIFEST_BYTES + 1, ' ');
    manifest(dir / "app/andResources/TolvaneMain.module", "TolvaneMain", "1.2.3");
    EXPECT_FALSE(ModuleLoader::load("TolvaneMain", false).ok);
    // With the definition gone and the oversized file removed, the good manifest is reached and
    // the missing definition is the one cause left.
    ClassRegistry::instance().clear();
    fs::remove(dir / "storage/andResources/TolvaneMain.module");
    auto result = ModuleLoader::load("TolvaneMain", false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "the build has no module TolvaneMain");
}

}  // namespace
