// The fragment holder list "0401" headless: the piece a fragment is, the heads a holder's faces
// give, the first three holders and the change row, and a robbery that needs energy.
#include <gtest/gtest.h>

#include "../GameRootFixture.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/canjuan/CanjuanOwnerList.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "support/UnsentRequests.h"

namespace {

using client::ui::displays::qiyu::CanjuanOwnerListView;
using Json = engine::codec::Json;
using Row = CanjuanOwnerListView::Row;

client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

TEST(CanjuanOwnerRows, ThePieceIsTheHundredThousandsDigitAndHeadsAreNumbersAtMostThree) {
    // For 12320001, dividing by 100000 gives 123, whose last digit is 3. An id of 0 has the digit
    // 0 but still counts as piece 1.
    for (const auto& [id, piece] : {std::pair{12120001, 1}, {12320001, 3}, {12620001, 6}, {0, 1}})
        EXPECT_EQ(CanjuanOwnerListView::pieceOf(id), piece) << id;
    struct Case {
        int sid;
        const char* faces;
        std::vector<long long> heads;
    };
    // With sid 0 the faces stay as they are and the fourth is dropped. With sid 1001, 52000101
    // becomes 10000101, and "x" and the blank entry are skipped. A number too large to hold is
    // skipped as well, and the 7 after it still counts.
    for (const Case& c : {Case{0, "1,2,3,4", {1, 2, 3}}, Case{1001, "52000101, x,,52000102", {10000101, 10000102}},
                          Case{1001, "", {}}, Case{0, "9999999999999999999999,7", {7}}}) {
        Row row;
        row.sid = c.sid;
        row.faces = c.faces;
        EXPECT_EQ(CanjuanOwnerListView::headsOf(row), c.heads) << c.faces;
    }
}

class CanjuanOwnerListViewTest : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        writeAtlas(CanjuanOwnerListView::ATLAS, {"btn_up", "btn_down", "btn_change", "qiangduo_upSkin"});
        writeAtlas("ui_bg_1", {"bg"});
        // The page takes its skill from here, so this has to be set before a page is created.
        data().canjuanData->selectSkillId = 21020001;
    }
    void energy(int yuanqi) {
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->yuanqi = yuanqi;
        player->level = 20;
        data().player = player;
    }
    // Builds the record through fromObject, as a parsed reply would be. The pids run from 10 and
    // the names carry the index, so a test can tell which holder it got.
    static std::shared_ptr<client::net::data::canjuan::CanjuanOwnerList> holders(int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"sid", 1001},
                            {"pid", 10 + i},
                            {"name", "持有者" + std::to_string(i)},
                            {"level", 20},
                            {"faces", "52000101"},
                            {"canjuan_id", 12220001}});
        auto record = std::make_shared<client::net::data::canjuan::CanjuanOwnerList>();
        record->fromObject({{"owner_list", list}});
        return record;
    }
};

TEST_F(CanjuanOwnerListViewTest, ItAsksForTheChosenSkillsHoldersAndShowsThreeAndTheChangeRow) {
    // Stands before the page so that the request sent on opening is counted too.
    testsupport::UnsentRequests sent;
    auto& page = root->addChild(std::make_unique<CanjuanOwnerListView>());
    // The holders may come before the page is built: they are kept and shown once it is.
    page.setData({}, holders(5));
    turns(5);
    EXPECT_EQ(sent.count("fragment holders"), 1);
    EXPECT_EQ(page.skillId(), 21020001);
    ASSERT_NE(page.list(), nullptr);
    // Five holders came in: the first three are shown, and the change row makes four.
    ASSERT_EQ(page.list()->size(), 4u);
    EXPECT_EQ(page.list()->rows()[2].name, "持有者2");
    EXPECT_TRUE(page.list()->rows()[3].isBtn);
    page.setData({}, holders(0));
    ASSERT_EQ(page.list()->size(), 1u) << "no holders: only the change row";
    // Clears any overlay left from opening, so that the last check speaks for the changes alone.
    client::ui::components::Loading::hideLoading();
    page.change();
    page.change();
    // One request from opening and one for each change; handing over data sends none.
    EXPECT_EQ(sent.count("fragment holders"), 3);
    EXPECT_FALSE(client::ui::components::Loading::isLoading()) << "a change shows no busy overlay";
}

TEST_F(CanjuanOwnerListViewTest, ARobberyNeedsOneEnergyElseTheRefillIsAskedFor) {
    auto& page = root->addChild(std::make_unique<CanjuanOwnerListView>());
    page.setData({}, holders(1));
    turns(5);
    ASSERT_EQ(page.list()->size(), 2u);
    const Row holder = page.list()->rows()[0];
    for (const int yuanqi : {0, 1}) {
        SCOPED_TRACE(yuanqi);
        energy(yuanqi);
        data().curSelectPlayerNameCanquan.clear();
        // A fresh counter in each round, so both expectations start from zero.
        testsupport::UnsentRequests sent;
        page.rob(holder);
        // The energy doubles as the expected count: 0 gives no robbery and one refill request, 1
        // gives one robbery and no refill request.
        EXPECT_EQ(sent.count("fragment robbery"), yuanqi);
        EXPECT_EQ(sent.count("energy refill state"), 1 - yuanqi);
        EXPECT_EQ(data().curSelectPlayerNameCanquan, yuanqi ? "持有者0" : "");
    }
    // The round with energy runs last, and what it noted stays behind: pid 10 is the first
    // holder's, along with the fragment id from his row.
    ASSERT_TRUE(data().canjuanData->canjuanRobberyTempObject);
    EXPECT_EQ(data().canjuanData->canjuanRobberyTempObject->playerId, 10);
    EXPECT_EQ(data().canjuanData->canjuanRobberyTempObject->canjuanId, 12220001);
}

}  // namespace
