#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/net/data/fight/FightReportRound.h"
#include "client/skills/base/ShownClip.h"
#include "client/skills/base/SkillBase.h"
#include "client/skills/biping/BiPingDrain.h"
#include "client/skills/biping/XueTiao.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace client::skills::biping {

// A contest round played as one skill: the intro with both sides' face stacks, the bar pair
// and one clip per member over a looping background while both pools drain (BiPingDrain),
// then the defeat clip on the losing side. A clip that is missing is skipped on the next
// frame, so the round always ends.
class SkillBiPing : public base::SkillBase {
public:
    static constexpr const char* RESKEY_BIPINGQIAN = "bipingqian";
    static constexpr const char* RESKEY_BG_FADEIN = "bgfadein";
    static constexpr const char* RESKEY_BG_LOOP = "bgloop";
    static constexpr const char* RESKEY_ROLEENEMY = "roleenemy";
    static constexpr const char* RESKEY_LUOBAI = "luobai";
    static constexpr const char* RESKEY_XUETIAO = "biping";
    static constexpr int NUM_FRAME_MPOVER = 10;
    static constexpr int NUM_FRAME_HPOVER = 19;

    // The round is copied: the contest counts its members' curhp and curmp down.
    explicit SkillBiPing(const net::data::fight::FightReportRound& round);
    ~SkillBiPing() override;

    std::vector<battle::BattleResNeed> resNeedVec() const override;

    const BiPingDrain& drain() const { return _drain; }
    const BiPingDrain::Bars& bars() const { return _bars; }
    XueTiao* xueTiao() const { return _xueTiao.get(); }
    frelk::ConvertedClip* memberClip(int team, int pos) const;
    frelk::ConvertedClip* luoBai() const { return _luoBai.get(); }

    static std::string xmlUrl(const std::string& key);
    static std::string pngUrl(const std::string& key);

protected:
    void startProcess() override;
    void stopProcess() override;

private:
    std::unique_ptr<frelk::ConvertedClip> clip(const std::string& key,
                                               frelk::TimelineClipImporter::ReplaceMap* replace = nullptr,
                                               const engine::codec::Json* adjust = nullptr) const;
    std::unique_ptr<engine::display::Sprite> faceStack(int team) const;
    // Builds the next member clip not yet built; false when all are.
    bool buildNextMember();
    void centre(frelk::ConvertedClip& clip, double scale) const;
    void later(void (SkillBiPing::*next)());
    void onIntroComplete();
    void onFadeInComplete();
    void onStep();
    void showLuoBai();
    void onLuoBaiComplete();
    void spent(int team, int pos, bool hp);
    void releaseAll();

    net::data::fight::FightReportRound _round;
    BiPingDrain _drain;
    BiPingDrain::Bars _bars;
    base::ShownClip _intro, _fadeIn, _loop, _luoBai;
    std::array<std::vector<base::ShownClip>, 2> _members;
    std::vector<engine::core::Connection> _memberFrames;
    engine::core::Connection _introFrames, _loopFrames, _complete;
    engine::core::NodeRef<XueTiao> _xueTiao;
    // Counts starts and stops: a delayed step of an older run does nothing.
    unsigned _run = 0;
};

}  // namespace client::skills::biping
