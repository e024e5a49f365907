/*
 * Runs the contest as a chain of stages, each started by the end of the one before: intro,
 * background fade-in, looping background, defeat clip, stop. A stage ends on its clip's COMPLETE
 * event, except the loop, whose frames drive the drain until it is done. If a clip cannot be
 * built, the chain goes on without it, through a delayed call or, for the loop, by running the
 * drain at once. The single _complete connection serves the intro, fade-in and defeat clips in
 * turn, so a stage disconnects it before the next one connects. The drain reports emptied members
 * back through spent, which moves their clips.
 */
#include "client/skills/biping/SkillBiPing.h"

#include "client/common/Assets.h"
#include "client/common/KLUtil.h"
#include "client/frelk/ConvertedClip.h"
#include "client/skills/battle/BattleRes.h"
#include "client/skills/biping/XueTiao.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"

namespace client::skills::biping {

using battle::BattleResNeed;
using frelk::ConvertedClip;
using utils::Constants;

namespace {
constexpr const char* FOLDER = "resources/skills/biping/";
}

// The drain keeps a reference to the round it is given, so it must get the member _round and not
// the parameter; _round has to stay declared before _drain so that the copy exists first.
SkillBiPing::SkillBiPing(const net::data::fight::FightReportRound& round) : _round(round), _drain(_round) {
    useBackgroundWidthColor();
}

SkillBiPing::~SkillBiPing() { releaseAll(); }

std::string SkillBiPing::xmlUrl(const std::string& key) { return FOLDER + key + "-clipData.xml"; }
std::string SkillBiPing::pngUrl(const std::string& key) { return FOLDER + key + "." + Constants::imageExtension(); }

// Asks for a description and a texture for each of the six clip keys, then one face atlas per
// member. Members sharing a face produce equal entries, which are not filtered here.
std::vector<BattleResNeed> SkillBiPing::resNeedVec() const {
    std::vector<BattleResNeed> needs;
    for (const char* key :
         {RESKEY_BIPINGQIAN, RESKEY_LUOBAI, RESKEY_ROLEENEMY, RESKEY_XUETIAO, RESKEY_BG_FADEIN, RESKEY_BG_LOOP}) {
        needs.emplace_back(BattleResNeed::TYPE_XML, xmlUrl(key));
        needs.emplace_back(BattleResNeed::TYPE_BITMAP, pngUrl(key));
    }
    for (const auto* team : {&_round.team2, &_round.team1})
        for (const auto& member : team->members)
            needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(member.face));
    return needs;
}

// Takes team 1 or 2 and a zero-based position; anything out of range gives null, and so does a
// slot whose clip could not be built.
ConvertedClip* SkillBiPing::memberClip(int team, int pos) const {
    if (team != 1 && team != 2) return nullptr;
    const auto& list = _members[std::size_t(team - 1)];
    return pos >= 0 && std::size_t(pos) < list.size() ? list[std::size_t(pos)].get() : nullptr;
}

// Callers must check the result for null and carry on without the clip.
std::unique_ptr<ConvertedClip> SkillBiPing::clip(const std::string& key,
                                                 frelk::TimelineClipImporter::ReplaceMap* replace,
                                                 const engine::codec::Json* adjust) const {
    return importClip(xmlUrl(key), {pngUrl(key)}, replace, adjust);
}

// Also sets the scale. The two backgrounds pass RationScreenMax, the intro and the defeat clip
// RationScreenMin.
void SkillBiPing::centre(ConvertedClip& c, double scale) const {
    c.setScale(float(scale));
    c.setX(float(Constants::StageWidth / 2.0));
    c.setY(float(Constants::StageHeight / 2.0));
}

std::unique_ptr<engine::display::Sprite> SkillBiPing::faceStack(int team) const {
    auto stack = std::make_unique<engine::display::Sprite>();
    const float d = float(common::KLUtil::numberDPITrans(8));
    const auto& members = (team == 1 ? _round.team1 : _round.team2).members;
    const auto* res = battleRes();
    int i = 0;
    for (const auto& member : members) {
        auto atlas = res ? res->getAtlas(getFaceIconResUrl(member.face)) : nullptr;
        if (auto picture =
                atlas ? common::KLUtil::getImage("Face_" + std::to_string(member.face) + "_icon", atlas) : nullptr) {
            // The stacks fan out in opposite directions: the third member (i = 2) sits at -2d, 2d
            // for team 1 and at 2d, 2d for team 2.
            picture->setX(team == 1 ? -float(i) * d : float(i) * d);
            picture->setY(float(i) * d);
            stack->addChild(std::move(picture));
        }
        // Counted even when the picture is missing, so the other faces keep their places.
        ++i;
    }
    return stack;
}

// Stands in for the COMPLETE event of a clip that could not be built, calling the next stage a
// twelfth of a second later. Without a frame clock nothing is scheduled.
void SkillBiPing::later(void (SkillBiPing::*next)()) {
    auto* clock = frameClock();
    if (!clock) return;
    clock->delayCall(
        *this,
        [this, next, run = _run] {
            // The run number was captured when the call was scheduled; a stop or restart in
            // between changes _run and the call is dropped.
            if (run == _run && running()) (this->*next)();
        },
        1.0 / 12);
}

void SkillBiPing::startProcess() {
    ++_run;
    frelk::TimelineClipImporter::ReplaceMap replace;
    replace["rw001"] = faceStack(1);
    replace["rw002"] = faceStack(2);
    auto intro = clip(RESKEY_BIPINGQIAN, &replace);
    if (!intro) {
        later(&SkillBiPing::onIntroComplete);
        return;
    }
    centre(*intro, Constants::RationScreenMin);
    intro->setLoop(false);
    intro->setTouchable(false);
    // Each intro frame builds at most one member clip, which spreads the imports over the intro;
    // onIntroComplete builds whatever is left.
    _introFrames = intro->setEnterFrameFunc([this](int, ConvertedClip&) { buildNextMember(); });
    _complete = intro->addEventListener(ConvertedClip::COMPLETE, [this](engine::core::Event&) { onIntroComplete(); });
    _intro.set(std::move(intro));
    _intro.show(container(), frameClock());
}

// The length of a team's list is the position to build next, and team 1 is finished before team 2
// begins.
bool SkillBiPing::buildNextMember() {
    for (int team = 1; team <= 2; ++team) {
        auto& list = _members[std::size_t(team - 1)];
        const auto& members = (team == 1 ? _round.team1 : _round.team2).members;
        if (list.size() >= members.size()) continue;
        const int pos = int(list.size());
        frelk::TimelineClipImporter::ReplaceMap replace;
        replace["rw002"] = getFaceIconReplaceObj(members.at(pos)->face);
        base::ShownClip shown;
        if (auto member = clip(RESKEY_ROLEENEMY, &replace)) {
            const double u = Constants::RationScreenMin, W = Constants::StageWidth, H = Constants::StageHeight;
            const double d10 = common::KLUtil::numberDPITrans(10), d20 = common::KLUtil::numberDPITrans(20);
            const bool odd = pos % 2 == 1;
            // Members stand in two columns around the quarter line of their side, mirrored between
            // the teams so that even positions are the ones nearer the middle of the stage.
            const double side = team == 1 ? (odd ? -d10 - 100 * u : d10) : (odd ? d10 : -d10 - 100 * u);
            member->gotoAndStop(1);
            member->setScale(float(u));
            member->setTouchable(false);
            member->setX(float((team == 1 ? 0.25 : 0.75) * W + side - 62 * u));
            // The integer division makes rows of two, stacked upwards: positions 0 and 1 share the
            // lowest row, and 2 and 3 stand 100 * u + d10 above them.
            member->setY(float(0.7 * H - d20 - 100 * u - (pos / 2) * (100 * u + d10) - 180 * u));
            _memberFrames.push_back(member->setEnterFrameFunc([](int frame, ConvertedClip& c) {
                // The clip rests on frame 1, halts on 10 once the mp has run out and on 19 once
                // the hp has.
                if (frame == NUM_FRAME_MPOVER || frame == NUM_FRAME_HPOVER) c.stop();
            }));
            shown.set(std::move(member));
        }
        // Pushed even when the clip is missing: the empty slot keeps list positions equal to
        // member positions, and without it the same member would be tried forever by the loop in
        // onIntroComplete.
        list.push_back(std::move(shown));
        return true;
    }
    return false;
}

void SkillBiPing::onIntroComplete() {
    _complete.disconnect();
    _introFrames.disconnect();
    _intro.release();
    auto* into = container();
    auto* clock = frameClock();
    if (auto fade = clip(RESKEY_BG_FADEIN)) {
        centre(*fade, Constants::RationScreenMax);
        fade->setLoop(false);
        fade->setTouchable(false);
        _complete =
            fade->addEventListener(ConvertedClip::COMPLETE, [this](engine::core::Event&) { onFadeInComplete(); });
        _fadeIn.set(std::move(fade));
        _fadeIn.show(into, clock);
    } else {
        later(&SkillBiPing::onFadeInComplete);
    }
    // Built once and owned by the container; _xueTiao only refers to it. With no atlas the pair is
    // still added, just without pictures.
    if (!_xueTiao && into) {
        auto* res = battleRes();
        auto atlas = res ? res->getAtlasByPNGXML(pngUrl(RESKEY_XUETIAO), xmlUrl(RESKEY_XUETIAO)) : nullptr;
        auto& bars = into->addChild(std::make_unique<XueTiao>(atlas));
        bars.setScale(float(Constants::RationScreenMin));
        bars.setX(float(0.5 * Constants::StageWidth));
        bars.setY(float(0.1 * Constants::StageHeight));
        _xueTiao = &bars;
    }
    // Needed when the intro was missing or had fewer frames than there are members.
    while (buildNextMember()) {}
    for (auto& list : _members)
        for (auto& member : list) member.show(into, clock);
}

void SkillBiPing::onFadeInComplete() {
    _complete.disconnect();
    auto* into = container();
    int depth = -1;
    // The fade-in's place among the children is read before its release. The loop is shown after
    // the bars and members, so it is moved to that place to stay behind them.
    if (auto* fade = _fadeIn.get(); fade && into && fade->parent() == into) depth = into->getChildIndex(*fade);
    _fadeIn.release();
    auto loop = clip(RESKEY_BG_LOOP);
    if (!loop) {
        // Nothing to count the steps on: the drain runs out at once and the defeat follows.
        while (!_drain.done()) onStep();
        return;
    }
    centre(*loop, Constants::RationScreenMax);
    loop->setLoop(true);
    loop->setTouchable(false);
    _loopFrames = loop->setEnterFrameFunc([this](int, ConvertedClip&) { onStep(); });
    ConvertedClip& shown = *loop;
    _loop.set(std::move(loop));
    _loop.show(into, frameClock());
    if (into && depth >= 0 && shown.parent() == into) into->setChildIndex(shown, depth);
}

void SkillBiPing::onStep() {
    if (_drain.done()) return;
    // The spent callback runs inside this call, while the member clips still exist; they are
    // released only after the last step.
    _drain.step(_bars, [this](int team, int pos, bool hp) { spent(team, pos, hp); });
    if (auto* bars = _xueTiao.get()) {
        bars->setMp2(_bars.mp2);
        bars->setHp2(_bars.hp2);
        bars->setMp1(_bars.mp1);
        bars->setHp1(_bars.hp1);
    }
    if (!_drain.done()) return;
    _loopFrames.disconnect();
    if (auto* bars = _xueTiao.get()) bars->dispose();
    _xueTiao.reset();
    for (auto list = _members.rbegin(); list != _members.rend(); ++list)
        for (auto member = list->rbegin(); member != list->rend(); ++member) member->release();
    _memberFrames.clear();
    showLuoBai();
    // Released after the defeat clip has been set up, so the background is not taken away first.
    _loop.release();
}

void SkillBiPing::spent(int team, int pos, bool hp) {
    ConvertedClip* member = memberClip(team, pos);
    if (!member) return;
    // Mp running out plays from frame 1 to the halt at 10, hp from 10 to the halt at 19. If both
    // run out in one step, the hp report comes second and its jump wins.
    member->gotoAndStop(hp ? NUM_FRAME_MPOVER : 1);
    member->play();
}

void SkillBiPing::showLuoBai() {
    frelk::TimelineClipImporter::ReplaceMap replace;
    auto block = std::make_unique<engine::display::Sprite>();
    auto red = std::make_unique<engine::display::Image>(common::Assets::RedTexture());
    red->setScaleX(5.5f);
    red->setScaleY(4.5f);
    red->setX(-22);
    red->setY(-18);
    block->addChild(std::move(red));
    // Flattened only after the red image has been added, so that the image is part of the
    // flattened content.
    block->flatten();
    replace["honhdi"] = std::move(block);
    // The whole clip is scaled by RationScreenMin below, so this factor brings the block to
    // RationScreenMax: with 1 and 1.5, k is 1.5.
    const double k = Constants::RationScreenMax / Constants::RationScreenMin;
    engine::codec::Json adjust = engine::codec::Json::array();
    adjust.push_back({{"name", "honhdi"}, {"value", {{"scaleX", k}, {"scaleY", k}}}});
    auto luobai = clip(RESKEY_LUOBAI, &replace, &adjust);
    if (!luobai) {
        later(&SkillBiPing::onLuoBaiComplete);
        return;
    }
    centre(*luobai, Constants::RationScreenMin);
    luobai->setLoop(false);
    luobai->setTouchable(false);
    // The clip as drawn suits a defeat of team 2; a negative x scale turns it towards team 1. This
    // must follow centre, which sets both scales.
    if (_drain.loseDirection() == 2) luobai->setScaleX(-luobai->scaleX());
    _complete = luobai->addEventListener(ConvertedClip::COMPLETE, [this](engine::core::Event&) { onLuoBaiComplete(); });
    _luoBai.set(std::move(luobai));
    _luoBai.show(container(), frameClock());
}

void SkillBiPing::onLuoBaiComplete() {
    _complete.disconnect();
    _luoBai.release();
    stop();
}

// Connections go first, so no handler runs into a half-released stage. Clearing the lists makes
// buildNextMember begin again at position 0.
void SkillBiPing::releaseAll() {
    _complete.disconnect();
    _introFrames.disconnect();
    _loopFrames.disconnect();
    _memberFrames.clear();
    _intro.release();
    for (auto& list : _members) {
        for (auto& member : list) member.release();
        list.clear();
    }
    if (auto* bars = _xueTiao.get()) bars->dispose();
    _xueTiao.reset();
    _fadeIn.release();
    _loop.release();
    _luoBai.release();
}

void SkillBiPing::stopProcess() {
    // Invalidates any call still pending from later.
    ++_run;
    releaseAll();
}

}  // namespace client::skills::biping
