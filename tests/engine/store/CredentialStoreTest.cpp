/*
 * Checks that CredentialStore keeps secrets by key, and that a missing secret service is reported
 * and never passed off as success. The first test puts a memory backend behind the store and makes
 * it fail on demand. The others go through createDefault() and control the environment it finds,
 * so they do not depend on the desktop they run on.
 */
#include "engine/store/CredentialStore.h"
#include "engine/store/MemoryCredentialBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::store {
namespace {

TEST(CredentialStore, SavesLoadsAndDeletesByKey) {
    auto backend = std::make_unique<MemoryCredentialBackend>();
    // The backend is about to be moved into the store. Moving the pointer leaves the object in
    // place, so this reference holds for as long as the store lives.
    MemoryCredentialBackend& memory = *backend;
    CredentialStore store(std::move(backend));
    EXPECT_TRUE(store.remembers());

    EXPECT_EQ(store.load("alice").status, CredentialStatus::NOT_FOUND);
    EXPECT_TRUE(store.save("alice", "pw-1").ok());
    // Saving under a known key replaces the secret and adds no second entry.
    EXPECT_TRUE(store.save("alice", "pw-2").ok());
    // An empty secret is a valid one and loads as ok, which differs from a key that is not there.
    // An empty key is refused further down.
    EXPECT_TRUE(store.save("bob", "").ok());
    EXPECT_EQ(store.load("alice").secret, "pw-2");
    EXPECT_TRUE(store.load("bob").ok());
    EXPECT_TRUE(store.remove("alice").ok());
    EXPECT_EQ(store.remove("alice").status, CredentialStatus::NOT_FOUND);
    // Two keys were saved and alice was removed, so only bob is left.
    EXPECT_EQ(memory.size(), 1u);

    EXPECT_EQ(store.save("", "x").status, CredentialStatus::FAILED);
    memory.failNext("backend broke");
    CredentialResult failed = store.load("bob");
    EXPECT_EQ(failed.status, CredentialStatus::FAILED);
    EXPECT_EQ(failed.error, "backend broke");
    // failNext() spoils a single call, and the stored secret is still there after it.
    EXPECT_TRUE(store.load("bob").ok());
}

// Restores an environment variable when the test ends.
class EnvGuard {
public:
    // Only the pointer to the name is kept, so the name must outlive the guard, as a string
    // literal does.
    explicit EnvGuard(const char* name) : name_(name) {
        // The value is copied at once, since a later setenv may overwrite the text getenv points
        // to. An unset variable leaves the optional empty, so it is unset again and not set to an
        // empty string.
        if (const char* v = std::getenv(name)) value_ = v;
    }
    ~EnvGuard() {
        if (value_) {
            setenv(name_, value_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

TEST(CredentialStore, WithoutASecretServiceNothingIsRememberedAndTheCallerIsTold) {
    // Both guards are created before the first change, so they hold the values the process started
    // with.
    EnvGuard bus("DBUS_SESSION_BUS_ADDRESS");
    EnvGuard runtime("XDG_RUNTIME_DIR");
    for (const char* address : {"", "unix:path=/nonexistent/tolvane-bus"}) {
        setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
        // Bus libraries may look for a session bus under this directory when no address is given,
        // so it has to go too, or a real bus could be found.
        unsetenv("XDG_RUNTIME_DIR");
        std::unique_ptr<CredentialStore> store = CredentialStore::createDefault("tolvane-test");
        EXPECT_FALSE(store->remembers()) << address;
        CredentialResult saved = store->save("alice", "secret-pw");
        EXPECT_EQ(saved.status, CredentialStatus::UNAVAILABLE);
        EXPECT_NE(saved.error.find("nothing is remembered"), std::string::npos);
        // The message may end up in a log or on screen, so it must not repeat the secret.
        EXPECT_EQ(saved.error.find("secret-pw"), std::string::npos);
        EXPECT_EQ(store->load("alice").status, CredentialStatus::UNAVAILABLE);
        EXPECT_EQ(store->remove("alice").status, CredentialStatus::UNAVAILABLE);
    }
}

// Runs under a private session bus (see the CMakeLists); skipped elsewhere.
TEST(CredentialStoreOnBus, WithoutTheServiceNothingIsRemembered) {
    if (!std::getenv("TOLVANE_SESSION_BUS_TEST")) GTEST_SKIP() << "needs a private session bus";
    std::unique_ptr<CredentialStore> store = CredentialStore::createDefault("tolvane-test");
    EXPECT_FALSE(store->remembers());
    CredentialResult saved = store->save("alice", "secret-pw");
    EXPECT_EQ(saved.status, CredentialStatus::UNAVAILABLE);
    // Here a bus can be reached but the service is not on it, and the error has to name what is
    // lacking.
    EXPECT_NE(saved.error.find("secret service"), std::string::npos) << saved.error;
}

}  // namespace
}  // namespace engine::store
