#pragma once

// The equipment screens on a headless stage with the page system and the development pack's
// art and tables, logged in against the local game server: the bag, the player and the gem
// switch as a test sets them, and finders for what the screens show.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include "client/GlobalVars.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/net/data/equip/MergeStoneRes.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/BtnSelect.h"
#include "client/ui/GameUI.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "client/ui/displays/baoshi/GemstonePage.h"
#include "client/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "client/ui/displays/equip/EquipPage.h"
#include "client/ui/displays/equip/EquipSelectPage.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"
#include "engine/display/TextField.h"
#include "support/RoadFixture.h"

namespace equiptest {

using client::game::dataCenter::ClientDataType;
using client::ui::data::EquipDataManager;
using client::ui::displays::equip::EquipPage;
using Json = engine::codec::Json;
namespace equip = client::net::data::equip;
namespace baoshi = client::ui::displays::baoshi;

template <class Record>
std::shared_ptr<Record> record(const Json& json) {
    auto made = std::make_shared<Record>();
    made->fromObject(json);
    return made;
}

// Every text under an object, in tree order.
inline void texts(engine::display::DisplayObject& root, std::vector<std::string>& out) {
    if (auto* field = dynamic_cast<engine::display::TextField*>(&root)) out.push_back(field->text());
    if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&root))
        for (int i = 0; i < container->numChildren(); ++i) texts(*container->getChildAt(i), out);
}

template <class T>
T* find(engine::display::DisplayObject& root) {
    if (auto* hit = dynamic_cast<T*>(&root)) return hit;
    if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&root))
        for (int i = 0; i < container->numChildren(); ++i)
            if (T* hit = find<T>(*container->getChildAt(i))) return hit;
    return nullptr;
}

// A row's tick or radio mark, and whether it shows on.
inline engine::display::Image* markOf(engine::display::DisplayObject& root, const char* region) {
    auto on = client::ui::GameUI::atlas_icon()->getTexture(region);
    if (auto* image = dynamic_cast<engine::display::Image*>(&root); image && image->texture() == on) return image;
    if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&root))
        for (int i = 0; i < container->numChildren(); ++i)
            if (auto* hit = markOf(*container->getChildAt(i), region)) return hit;
    return nullptr;
}
// The tick or radio mark of a row: the change list's radio or the decompose row's big box.
inline engine::display::Image* tickOf(engine::display::DisplayObject& row) {
    for (const char* region : {"radio_down", "radio_up", "radio_big_selected", "radio_big"})
        if (auto* mark = markOf(row, region)) return mark;
    return nullptr;
}
inline bool ticked(engine::display::DisplayObject& row) {
    return markOf(row, "radio_down") != nullptr || markOf(row, "radio_big_selected") != nullptr;
}

class EquipScreensTest : public testsupport::RoadFixture {
protected:
    EquipScreensTest() { packArt = true; }
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        startGame();
        waitMs(300);
        player(20);
        gems(true);
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static EquipDataManager& manager() { return *data().equipData; }
    static void player(int level, int silver = 0, int vip = 0) {
        auto p = std::make_shared<client::net::data::player::PlayerData>();
        p->level = level;
        p->yinbi = silver;
        p->vip = vip;
        data().player = p;
    }
    static void gems(bool on) {
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        setting->openBaoShi = on;
        client::GlobalVars::setting() = setting;
    }
    // Pieces of the tables' ids, unworn unless a wearer is given.
    static void bag(const std::vector<std::tuple<int, std::string, int, int>>& pieces) {
        Json equips = Json::array();
        for (const auto& [id, uid, strength, wearer] : pieces)
            equips.push_back(
                {{"itemid", id}, {"uid", uid}, {"strength", strength}, {"teamMember", wearer}, {"shenjia", 10}});
        data().save(ClientDataType::EQUIP_BAG_DATA, record<equip::EquipBagData>({{"equips", equips}}));
    }
    EquipPage* openEquipPage() {
        ui()->swapPage("0102");
        waitMs(500);
        return page<EquipPage>();
    }
    static std::vector<std::string> uids(const std::vector<client::ui::data::EquipRow>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.uid);
        return out;
    }
    // The cell of a row once the list has laid out what it was last given.
    client::ui::kit::Cell* cellOf(client::ui::kit::ListBase& list, int row) {
        engine::testing::validateAll(*stage);
        return list.cellAt(row);
    }
    std::vector<std::string> popUpTexts() {
        std::vector<std::string> out;
        texts(*stage, out);
        return out;
    }
    bool shows(const std::string& text) {
        const auto all = popUpTexts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

}  // namespace equiptest
