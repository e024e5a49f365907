/*
 * Sets up a whole page system around the fight page, so that a test can push a report and watch
 * the fight from its entry to the page it leads to. SetUp writes the atlases before it creates
 * GameUI, registers plain probes under the ids a fight may return to, and starts on page 01. The
 * accessors then reach the shared game data, the page on show and the music.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "client/common/mp3/MP3Player.h"

#include "FightFixture.h"
#include "client/croe/GameHandle.h"
#include "client/fight/BannerIntro.h"
#include "client/fight/FightPage2.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/ui/kit/PageSpec.h"

namespace fighttest {

using client::fight::FightPage2;
using client::ui::displays::fight::FightResultPage;

// The page system with the fight pages and stand-ins for the pages a fight leads back to.
class FightPageFixture : public FightFixture {
protected:
    struct Elsewhere : uitest::Probe {
        Elsewhere() : Probe({"ui_home"}) {}
    };

    void SetUp() override {
        FightFixture::SetUp();
        writeSharedAtlases();
        writeAtlas("ui_icon", {"star", "arrow", "icon_wei", "icon_silver", "icon_exp", "icon_level", "btn_yellow_big",
                               "btn_yellow_big_down", "btn_red_big", "btn_red_big_down", "head_4", "head_5"});
        writeAtlas("ui_popupwindow", {"text_replay", "text_replay_down", "text_ok", "text_ok_down"});
        writeAtlas("ui_home");
        writeAtlas("ui_fight", {"role_s", "role_a", "role_b", "role_c", "die", "xianshou", "qishi1_bg", "qishi2_bg",
                                "btn_jump_no", "btn_jump"});
        for (const char* bg : {"2", "xianren", "xuezhan", "drusklaixi"}) writeAtlas(std::string("ui_quest_bg_") + bg);
        writeAtlas("ui_fightresult", {"fight_black", "title_win", "title_fail", "win_1", "win_2", "win_3", "fail_1",
                                      "fail_2", "fail_3", "btn_strength", "btn_strength_down"});
        ui = &stage->addChild(std::make_unique<client::ui::GameUI>());
        // One turn for each shared atlas and one more, so that they are in before pages are
        // registered and swapped.
        turns(int(client::ui::GameUI::sharedAtlases().size()) + 1);
        std::vector<client::ui::kit::PageSpec> elsewhere;
        for (const char* id : {"01", "05", "09", "0502", "0302", "9902", "0102", "0107"})
            elsewhere.push_back(client::ui::kit::PageSpec::of<Elsewhere>(id));
        ui->registerPages(elsewhere);
        ui->swapPage("01");
        turns(3);
        // Banners of a fixed second each, so that the tables hold their times.
        FightCache::instance().makeIntro = [](engine::display::DisplayObjectContainer& container) {
            return std::make_unique<client::fight::BannerIntro>(container);
        };
    }

    // Parses the file anew on each call, so a test may change the report it gets without touching
    // another one. Without the environment variable the path is relative, and the tests must run
    // from the source root.
    static std::shared_ptr<FightReport> fixture(const std::string& name) {
        const char* source = std::getenv("TOLVANE_SOURCE_DIR");
        std::ifstream in(std::string(source ? source : ".") + "/assets/fights/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return report(engine::codec::Json::parse(text.str()));
    }

    client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    client::ui::data::WarDataManager& war() { return *data().warData; }
    // The page is entered within this call: its first timeline line and its music can be checked
    // right after it.
    void push(const std::shared_ptr<FightReport>& r) { data().fightData->onFight(r); }

    template <class T>
    T* onBoard() const {
        // Gives null when the page is not on show, as the cast of a null pointer is null too.
        return dynamic_cast<T*>(ui->getUiFromStage(client::ui::data::PageClass::of<T>(typeid(T).name())));
    }
    FightPage2* fightPage() const { return onBoard<FightPage2>(); }
    std::string music() const {
        const auto& name = client::common::mp3::MP3Player::getInstance().mp3Name();
        return name ? *name : "";
    }

    client::ui::GameUI* ui = nullptr;
    FightTimeline timeline;
};

}  // namespace fighttest
