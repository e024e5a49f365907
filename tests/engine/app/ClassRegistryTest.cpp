/*
 * Registers factories under qualified names and creates objects from them through a base type.
 * Classes can be registered directly or by a named module, whose function runs when the module is
 * loaded.
 */
#include "engine/app/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::app::ClassRegistry;

namespace {

struct Module {
    virtual ~Module() = default;
    virtual std::string name() const = 0;
};
struct FightModule : Module {
    std::string name() const override { return "fight"; }
};
// Unrelated to Module, so that a known name can be asked for under the wrong base.
struct OtherBase {
    virtual ~OtherBase() = default;
};

struct ClassRegistryTest : ::testing::Test {
    ClassRegistry registry;
};

TEST_F(ClassRegistryTest, CreatesByQualifiedNameAsTheRegisteredBase) {
    registry.registerClass<Module>("game.mod.FightModule", [] { return std::make_unique<FightModule>(); });
    auto made = registry.create<Module>("game.mod.FightModule");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "fight");
    // `made` is still alive here, so the second object cannot have been given the same address.
    EXPECT_NE(made.get(), registry.create<Module>("game.mod.FightModule").get()) << "a new instance each time";
    EXPECT_FALSE(registry.create<OtherBase>("game.mod.FightModule")) << "another base type is refused";
    EXPECT_FALSE(registry.create<Module>("game.mod.Unknown"));
}

TEST_F(ClassRegistryTest, LoadingAModuleRegistersItsClassesOnce) {
    int registrations = 0;
    registry.defineModule("fight", [&](ClassRegistry& r) {
        ++registrations;
        r.registerClass<Module>("game.mod.FightModule", [] { return std::make_unique<FightModule>(); });
    });
    // Defining a module only stores its function; the class appears once the module is loaded.
    EXPECT_FALSE(registry.hasClass("game.mod.FightModule"));
    EXPECT_TRUE(registry.loadModule("fight"));
    // Loading again reports success but does not run the function a second time, as the count
    // below shows.
    EXPECT_TRUE(registry.loadModule("fight"));
    EXPECT_EQ(registrations, 1);
    EXPECT_TRUE(registry.moduleLoaded("fight"));
    EXPECT_TRUE(registry.create<Module>("game.mod.FightModule"));
    EXPECT_FALSE(registry.loadModule("/tmp/downloaded.so")) << "only linked-in modules exist";
}

}  // namespace
