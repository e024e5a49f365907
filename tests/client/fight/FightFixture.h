#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "client/common/image/ResTexturePool.h"
#include "client/fight/FightCache.h"
#include "client/fight/FightTimeline.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/net/data/fight/FightReport.h"
#include "engine/codec/Json.h"
#include "engine/display/TextureAtlas.h"

namespace fighttest {

using client::fight::FightCache;
using client::fight::FightTimeline;
using client::fight::asset::AssetsManage;
using client::net::data::fight::FightReport;

// A headless stage on the manual clock with the fight's atlases in the app folder. The frame
// clock and the manual clock move together, 20 ms a step.
class FightFixture : public uitest::UiFixture {
protected:
    static constexpr int STEP_MS = 20;

    void SetUp() override {
        UiFixture::SetUp();
        client::common::image::ResTexturePool::resetInstance();
        client::common::image::ResTexturePool::setFileReader(reader);
        AssetsManage::setFileReader([this](const std::filesystem::path& file, auto done) {
            fightReads.push_back(file.filename().string());
            return reader(file, std::move(done));
        });
        writeFightAtlas("resources/ui/ui_fight", {"role_s", "role_a", "role_b", "role_c", "die", "xianshou",
                                                  "qishi1_bg", "qishi2_bg", "btn_jump_no", "btn_jump"});
        writeFightAtlas("resources/skills/bigskill/CommonAttack", {"CommonAttack_01", "CommonAttack_02"});
        writeFightAtlas("resources/effects/effectnames/effectnames", {"baoji", "gedang", "shanbi"});
        writeFightAtlas("resources/skills/bigskill/shouji01", {"shouji01_01", "shouji01_02"});
    }

    // An atlas at its base path below the resources root: 4 x 4 px regions.
    void writeFightAtlas(const std::string& url, const std::vector<std::string>& regions, bool withTexture = true) {
        writeAtlasAt(url, regions, true, withTexture);
    }

    // Both clocks forward by ms, in steps.
    void play(int ms) {
        for (int t = 0; t < ms; t += STEP_MS) {
            clock.advance(STEP_MS);
            timers.fireDue();
            deferred.run();
            stage->advanceTime(STEP_MS / 1000.0);
            engine::core::Graveyard::instance().flush();
        }
    }

    static std::shared_ptr<FightReport> report(const engine::codec::Json& json) {
        auto r = std::make_shared<FightReport>();
        r->fromObject(json);
        return r;
    }

    // The card atlas and the hit labels, as the fight page loads them on the first fight.
    void loadFightAssets() {
        auto& cache = FightCache::instance();
        auto a =
            AssetsManage::instance().load("resources/ui/ui_fight", [&](const auto& o) { cache.cardAtlas = o.atlas; });
        auto b = AssetsManage::instance().load("resources/effects/effectnames/effectnames", [&](const auto& o) {
            if (!o.atlas) return;
            cache.effectnames = {o.atlas->getTexture("baoji"), o.atlas->getTexture("gedang"),
                                 o.atlas->getTexture("shanbi")};
        });
        turns(3);
    }

    // The playback's own events: the skill animations' details ("anim ...") and the hit
    // pushes are left out.
    static std::vector<std::string> story(const FightTimeline& timeline) {
        std::vector<std::string> out;
        for (auto& text : timeline.texts())
            if (!text.starts_with("anim ") && !text.starts_with("push ")) out.push_back(text);
        return out;
    }

    std::vector<std::string> fightReads;
};

}  // namespace fighttest
