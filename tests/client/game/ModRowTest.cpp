// One reply listener written as table rows, a row of each kind: trace, push to a key with its
// delay, a call of the data centre or of one of its managers, a skipped manager and a
// function of the Mod's own.
#include "client/game/mod/ModRow.h"

#include "../ui/UiFixture.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "client/ui/displays/pop/InfoPopWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/player/FuseRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "engine/core/Trace.h"

namespace client::game::mod {
namespace {

using dataCenter::ClientDataType;
using dataCenter::DataCenter;
using engine::codec::Json;
namespace player = net::data::player;

// A key of the test's own, typed to carry plain JSON, so the push step is also tried with
// something other than a reply class.
constexpr ui::kit::UiKey<Json> STATS{"stats"};

struct IProbeListener {
    virtual ~IProbeListener() = default;
    virtual void onPlayer(std::shared_ptr<player::PlayerData> data) = 0;
    virtual void onStats(const Json& data) = 0;
    virtual void onTili(std::shared_ptr<player::TiliRecoverRes> data) = 0;
    virtual void onFuse(std::shared_ptr<player::FuseRes> data) = 0;
    virtual void onCount(int count) = 0;
};

// Declares the overrides without bodies; the rows below supply them. A method added here without
// its row would leave the link failing.
struct ProbeMod : IProbeListener {
    void onPlayer(std::shared_ptr<player::PlayerData> data) override;
    void onStats(const Json& data) override;
    void onTili(std::shared_ptr<player::TiliRecoverRes> data) override;
    void onFuse(std::shared_ptr<player::FuseRes> data) override;
    void onCount(int count) override;
};

// A global because the call step is given a plain function, which has no object to count in. It
// outlives a test, so the set-up resets it.
int counted = 0;
void count(int n) { counted += n; }

// The steps run from left to right: the line is traced, the data centre takes the record at once,
// and the key receives it 1000 ms later.
MOD_ROW(ProbeMod, onPlayer, trace(), manager(&DataCenter::initPlayerData), push(ClientDataType::PLAYER_DATA, 1000));
MOD_ROW(ProbeMod, onStats, trace(), push(STATS));
// The first pointer names the data centre's member that holds the manager, the second the method
// to call on it with the reply.
MOD_ROW(ProbeMod, onTili, manager(&DataCenter::infoPopData, &ui::data::InfoPopDataManager::onTiliRecoverRes));
// Does nothing with the reply except trace that the named manager is not there yet.
MOD_ROW(ProbeMod, onFuse, skipped("crew manager"));
// Traces the method's name alone, where `trace()` adds the data after it.
MOD_ROW(ProbeMod, onCount, traceName(), call(&count));

class ModRowTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        previous = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
        // Puts the hub's delayed pushes on the manual clock, so the player push stays back until
        // `after()` is called.
        support::hub().setTimerSource(
            [this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        counted = 0;
    }
    void TearDown() override {
        engine::core::Trace::setSink(previous);
        UiFixture::TearDown();
    }
    void after(int ms) {
        clock.advance(ms);
        timers.fireDue();
    }

    engine::core::Trace::Sink previous;
    std::vector<std::string> traces;
    ProbeMod mod;
};

// Calls each row in turn and looks for its effect in the trace lines, the data centre, the open
// window or the counter.
TEST_F(ModRowTest, EachKindOfStepDoesItsPartInTheRowsOrder) {
    auto record = std::make_shared<player::PlayerData>();
    record->level = 12;
    // Calling through the interface shows that the rows' bodies are reached as a listener's
    // virtual methods.
    IProbeListener& listener = mod;
    listener.onPlayer(record);
    ASSERT_FALSE(traces.empty());
    // Only the start of the line is checked, as the record's own fields follow the brace.
    EXPECT_EQ(traces[0].rfind("onPlayer {", 0), 0u) << traces[0];
    EXPECT_EQ(support::data().player, record);                             // the data centre took it at once
    EXPECT_EQ(support::data().get(ClientDataType::PLAYER_DATA), nullptr);  // the push waits its delay
    after(1000);
    EXPECT_EQ(support::data().get(ClientDataType::PLAYER_DATA), record);

    listener.onStats(Json{{"hp", 3}});
    EXPECT_EQ(traces.back(), R"(onStats {"hp":3})");
    // Asserted first because the next line dereferences the result.
    ASSERT_NE(support::data().get(STATS), nullptr);
    EXPECT_EQ(*support::data().get(STATS), (Json{{"hp", 3}}));

    auto tili = std::make_shared<player::TiliRecoverRes>();
    tili->tiliFullSec = 600;
    listener.onTili(tili);
    // The cast gives null if no window is open or it is of another kind; the 600 seconds set above
    // must have travelled through the manager into this window.
    const auto* shown = dynamic_cast<ui::displays::pop::InfoPopWindow*>(support::data().infoPopData->pop());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->recovery().tiliFullSec, 600);

    listener.onFuse(std::make_shared<player::FuseRes>());
    EXPECT_EQ(traces.back(), "onFuse: no crew manager yet, skipped");

    listener.onCount(4);
    // The second call shows that the argument is passed each time: 4 and then 5 leave the counter
    // at 9.
    listener.onCount(5);
    EXPECT_EQ(traces.back(), "onCount");
    EXPECT_EQ(counted, 9);
}

}  // namespace
}  // namespace client::game::mod
