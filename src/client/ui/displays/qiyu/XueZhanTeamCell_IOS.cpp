/*
 * Lays out one gate of the run: a header plate, an info box near the foot and, when the reply has
 * at least three opponents, a row of cards between them. Texts and cards are made by static
 * methods from the gate reply, while build() places them and keeps references to the fight
 * buttons. A fight is requested either by a card's button or through fight(), both passing the
 * opponent's index and the skip flag taken from the gate. The heads share one texture pool, which
 * the view holds until dispose().
 */
#include "client/ui/displays/qiyu/XueZhanTeamCell_IOS.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/FontSize.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNpcInfo.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/Image.h"
#include "client/welcome/UIConfig.h"

namespace client::ui::displays::qiyu {

namespace {

constexpr float CARD_WIDTH = 160;
constexpr float CARD_HEIGHT = 278;
constexpr float CARD_GAP = 10;
// The strip at the card's top in which the head is centred; the two strengths start right below
// it.
constexpr float HEAD_BAND = 120;
constexpr float BUTTON_GAP = 10;
// The line "40250 VS 85310": two strengths, the mark between them, across the card.
constexpr float VS_GAP = 5;
constexpr float VS_MIN_SIZE = 10;  // the smallest the numbers are set in, stage pixels

}  // namespace

// The pool's callback captures this view and calls flatten() on it, so the view must give the pool
// up when it is disposed.
XueZhanTeamCell_IOS::XueZhanTeamCell_IOS(Atlas cellAtlas, std::shared_ptr<net::data::battle::BattleGateInfo> gate)
    : XueZhanView(std::move(cellAtlas), ATLAS),
      _gate(std::move(gate)),
      _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { flatten(); })) {}

XueZhanTeamCell_IOS::~XueZhanTeamCell_IOS() = default;

// The shared text ends with a RED tag still open around starsRemain. Both returns begin by closing
// it with END, and a new ending has to do the same.
std::string XueZhanTeamCell_IOS::headerText(const net::data::battle::BattleGateInfo& gate) {
    std::string text = std::string("每关作战不死不休，只要获胜就能一直挑战\n今日单场最多：闯 ") + RED +
                       std::to_string(gate.maxGates) + " " + END + "关 得船锚 " + RED + std::to_string(gate.maxStars) +
                       " " + END + "个\n" + "已闯过 " + RED + std::to_string(gate.currGates) + END +
                       " 关    累计得船锚 " + RED + std::to_string(gate.currStars) + " " + END + "个   剩 " + RED +
                       std::to_string(gate.starsRemain);
    // The size test matches the one in build(): the skip line appears only for a gate whose cards
    // are drawn.
    if (gate.npclist.size() > 2 && gate.canSkip())
        return text + " " + END + "个未获得\n" + RED + "本次闯关可以跳过" + END;
    return text + " " + END + "个未获得";
}

std::string XueZhanTeamCell_IOS::runText(int gates, int stars, int remain) {
    return std::string("已闯过 ") + RED + std::to_string(gates) + END + " 关\n累计得船锚 " + RED +
           std::to_string(stars) + " " + END + "个   剩 " + RED + std::to_string(remain) + " " + END + "个未获得";
}

// Fills one card and returns its button. The method is static, so everything the click needs is
// passed in and the button works without the view's fields.
components::KLButton& XueZhanTeamCell_IOS::TeamCell(const kit::Builder& card, const Atlas& viewAtlas,
                                                    const net::data::battle::BattleNpcInfo& npc, int index, bool skip,
                                                    int poolId) {
    const kit::Builder shared = card.withAtlas(GameUI::atlas_icon2());
    shared.skin(kit::picture("teamBg", GameUI::atlas_icon2()), kit::area());
    const kit::Builder head = card.within(kit::area(0, HEAD_BAND).top(0));
    head.put(std::make_unique<components::RoleHeadCell>(npc.role_id, poolId), kit::centre());
    // The two numbers face each other across the mark: the first ends at it, the second starts
    // from it, so the line stays centred on the card whatever their lengths.
    kit::TextStyle number = plateText(false);
    number.bold = true;
    // The strengths are plain digits, so markup is turned off for them, whereas the multiplier
    // line below needs it for its RED tag.
    number.markup = false;
    kit::TextStyle before = number;
    before.hAlign = engine::display::TextField::HAlign::RIGHT;
    // Each number has half of what the mark leaves of the card; a strength too wide for it is
    // set smaller, so that both show whole.
    const kit::Builder icons = card.withAtlas(GameUI::atlas_icon());
    // With a mark 30 wide on a card of 160, each number gets (160 - 30 - 10) / 2 = 60.
    const float numberWidth = (card.width() - icons.regionSize("vs_small").width - 2 * VS_GAP) / 2;
    const std::string first = std::to_string(npc.vs0), second = std::to_string(npc.vs1);
    // The lambda reads `number` by reference, so each pass of the loop below measures at the size
    // just reduced. Both strings are measured, which gives the two numbers one common size. At
    // VS_MIN_SIZE the loop stops even if a number is still too wide.
    const auto widest = [&] {
        return std::max(kit::Builder::textWidth(first, number), kit::Builder::textWidth(second, number));
    };
    while (number.size > VS_MIN_SIZE && widest() > numberWidth) number.size -= 1;
    // `before` was copied ahead of the shrinking, so it has to take over the final size or the
    // left number would stay larger.
    before.size = number.size;
    auto vs = card.row(kit::topCentre(0, HEAD_BAND), VS_GAP);
    vs.text(first, {numberWidth, 30}, before);
    if (auto mark = icons.picture("vs_small")) vs.add(std::move(mark));
    vs.text(second, {numberWidth, 30}, number);
    kit::TextStyle centred = plateText(true);
    card.text(std::string("拥有倍数:") + RED + std::to_string(npc.star) + END, kit::area(0, 30).bottom(6), centred);
    // This box starts BUTTON_GAP under the card's lower edge, outside the card itself; build()
    // reserves the same gap and 60 of height when it centres the cards.
    const kit::Builder below = card.within(kit::Box{0, card.height() + BUTTON_GAP, card.width(), 60});
    return below.button({.up = "btn_red",
                         .down = "btn_red_down",
                         .icon = "btn_juezhan_upskin",
                         .downIcon = "btn_juezhan_downskin",
                         .icons = viewAtlas},
                        kit::topCentre(), [index, skip] {
                            components::Loading::showLoading();
                            data::xueZhanData().requestFight(index, skip);
                        });
}

// Header and info box come first because the cards are centred in the space between the two boxes
// they return.
void XueZhanTeamCell_IOS::build(const kit::Builder& page, const Backdrop& bg) {
    const net::data::battle::BattleGateInfo& gate = *_gate;
    const kit::Box header = topPlate(page, bg, "bottom");
    // Up to four lines on the plate: the small size keeps the skip line on it.
    kit::TextStyle centred = plateText(true);
    centred.size = static_cast<float>(FontSize::LITTLE_SMALL());
    centred.vAlign = engine::display::TextField::VAlign::CENTER;
    page.text(headerText(gate), header, centred).setTouchable(false);

    const kit::Box box = infoBox(page, bg);
    const kit::Builder info = page.within(box);
    const kit::TextStyle left = boxText(false);
    constexpr float RUN_HEIGHT = 52;
    constexpr float BUFF_HEIGHT = 32;
    // Centres the run text, a gap of 5 and the buffs line in the info box: with a box 100 high,
    // (100 - 52 - 5 - 32) / 2 puts the text at 5.5 and the buffs at 62.5.
    const float top = (box.height - RUN_HEIGHT - 5 - BUFF_HEIGHT) / 2;
    info.text(runText(gate.currGates, gate.currStars, gate.starsRemain),
              kit::area(0, RUN_HEIGHT).left(30).right(140).top(top), left);
    buffsLine(info, 30, top + RUN_HEIGHT + 5, gate.hp, gate.atk, gate.def, gate.mp);

    // With fewer than three opponents no card is drawn, _skip stays false and _buttons stays
    // empty, so fight() then ignores any index.
    if (gate.npclist.size() <= 2) return;
    _skip = gate.canSkip();
    // Three cards and two gaps: 3 * 160 + 2 * 10 = 500.
    const float rowWidth = CARDS * CARD_WIDTH + (CARDS - 1) * CARD_GAP;
    const float space = box.y - (header.y + header.height);
    // Card, gap and button are centred as one block of 278 + 10 + 60 = 348. With 400 between
    // header and info box the cards start 26 below the header.
    const float cardsTop = header.y + header.height + (space - CARD_HEIGHT - BUTTON_GAP - 60) / 2;
    for (int i = 0; i < CARDS; ++i) {
        const kit::Builder card = page.within(kit::Box{
            (page.width() - rowWidth) / 2 + float(i) * (CARD_WIDTH + CARD_GAP), cardsTop, CARD_WIDTH, CARD_HEIGHT});
        // Buttons are stored in opponent order, so a position in _buttons is also the index that
        // fight() and the request use.
        _buttons.emplace_back(&TeamCell(card, ownAtlas(), *gate.npclist.at(i), i, _skip, _pool.id()));
    }
}

// Sends the same request as a click on the card's button. The bound is the number of buttons
// built, so an index is accepted only after build() has made its card.
void XueZhanTeamCell_IOS::fight(int index) {
    if (index < 0 || index >= int(_buttons.size())) return;
    components::Loading::showLoading();
    data::xueZhanData().requestFight(index, _skip);
}

// The guard makes a second call do nothing. The button references and the pool are given up before
// the base class disposes the view, while the view that the pool's callback points to is still
// whole.
void XueZhanTeamCell_IOS::dispose() {
    if (disposed()) return;
    _buttons.clear();
    _pool.reset();
    XueZhanView::dispose();
}

}  // namespace client::ui::displays::qiyu
