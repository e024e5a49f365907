// The cash-shop, limited-time activity and achievement listeners write a trace only where
// their tables give one: each packet goes through its processor to the listener and on to
// its manager.
#include "ModsFixture.h"

namespace {

using namespace sessiontest;

class ShopRewardModsTest : public ModsFixture {
protected:
    void SetUp() override {
        ModsFixture::SetUp();
        enter();
    }
    // Whether a trace line starts with the callback's name.
    bool tracedBy(const std::string& callback) const {
        for (const auto& line : traces)
            if (line.rfind(callback, 0) == 0) return true;
        return false;
    }
};

TEST_F(ShopRewardModsTest, OnlyTheRecruitCoolDownWritesATraceIndented) {
    const struct {
        int module, action;
        Json data;
        const char* callback;
        const char* trace;  // the trace's start, or null for none
    } cases[] = {
        {17, 4, {{"cd", Json::array()}}, "onRecruitCooldown", "onRecruitCooldown {\n  "},
        {17, 1, Json::object(), "onRoleRecruit", nullptr},
        {17, 3, Json::object(), "onBuyItem", nullptr},
        {17, 5, Json::object(), "onOpenMystery", nullptr},
        {17, 8, Json::object(), "updateMystery", nullptr},
        {37, 1, Json::object(), "onLTQuery", nullptr},
        {37, 3, Json::object(), "onLTUpdate", nullptr},
        {37, 2, Json::object(), "handleLTGain", nullptr},
        {37, 4, {{"num", 2}, {"open", 1}}, "handleLTGainNum", nullptr},
        {31, 2, {{"id", 101}, {"level", 1}}, "onUpdateOne", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callback);
        traces.clear();
        push({CmdService::packet(c.module, c.action, c.data)});
        EXPECT_EQ(tracedBy(c.callback), c.trace != nullptr);
        EXPECT_TRUE(!c.trace || traced(c.trace));
        EXPECT_FALSE(traced("yet, skipped")) << "each reaches its manager";
    }
}

}  // namespace
