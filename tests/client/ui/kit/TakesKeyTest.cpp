/*
 * Checks that a value arriving under a string key reaches the one setData override written for
 * that key, with its type restored. A screen takes three keys and logs each delivery, so the log
 * shows both what arrived and in which order.
 */
#include "client/ui/kit/TakesKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/Json.h"

namespace {

using client::croe::UiData;
using client::ui::kit::From;
using client::ui::kit::KeyTaker;
using client::ui::kit::TakesKey;
using client::ui::kit::UiKey;
using Json = engine::codec::Json;

// OPEN and RESULT carry the same record type, so only the key can tell their overrides apart.
constexpr UiKey<Json> OPEN{"open"};
constexpr UiKey<Json> RESULT{"result"};
constexpr UiKey<int> COUNT{"count"};

// Two keys of one record type and one of another: each override knows its key.
struct Screen : TakesKey<OPEN>, TakesKey<RESULT>, TakesKey<COUNT> {
    std::vector<std::string> log;
    void setData(From<OPEN>, const std::shared_ptr<Json>& j) override { log.push_back("open " + j->dump()); }
    void setData(From<RESULT>, const std::shared_ptr<Json>& j) override { log.push_back("result " + j->dump()); }
    void setData(From<COUNT>, const std::shared_ptr<int>& n) override { log.push_back("count " + std::to_string(*n)); }
};

TEST(TakesKeyTest, EachKeyReachesItsOwnOverrideAndOthersPassBy) {
    Screen screen;
    // The calls go through the base type, where the key is a plain run-time string.
    const KeyTaker& taker = screen;
    EXPECT_TRUE(taker.take("result", UiData(std::make_shared<Json>(2))));
    EXPECT_TRUE(taker.take("open", UiData(std::make_shared<Json>(1))));
    EXPECT_TRUE(taker.take("count", UiData(std::make_shared<int>(3))));
    EXPECT_FALSE(taker.take("other", UiData(std::make_shared<Json>(4))));
    // A stored null and a value of another type reach no override.
    EXPECT_TRUE(taker.take("open", UiData(std::shared_ptr<Json>())));
    // True means that the key is known, not that anything was delivered: the log below gains no
    // entry from this call or the null before it.
    EXPECT_TRUE(taker.take("count", UiData(std::make_shared<Json>(5))));
    EXPECT_EQ(screen.log, (std::vector<std::string>{"result 2", "open 1", "count 3"}));
    EXPECT_TRUE(taker.takesKey("count"));
    EXPECT_FALSE(taker.takesKey("other"));
    static_assert(client::ui::kit::TakesKeyOf<Screen, OPEN>);
}

}  // namespace
