#include "client/ui/displays/team/SubTeamCellRender.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using kit::Builder;
using net::data::EcmaConvert;

constexpr float PAGE_HEIGHT = 700;
constexpr const char* NUMERALS[] = {"一", "二", "三", "四", "五", "六", "七", "八"};
// The bonus icon of each slot, the upper row holding slots 5 to 8.
constexpr const char* BONUS_ICONS[] = {"mp", "hp", "def", "atk", "mp2", "hp2", "def2", "atk2"};
constexpr kit::Box BOARD{150, 60, 340, 420};
constexpr float HEAD_SIZE = 100;
constexpr std::uint32_t WHITE = 0xffffffff;

kit::TextStyle captionStyle(std::uint32_t colour = 0xff3a2a18) {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = colour;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.markup = false;
    return style;
}

const engine::codec::Json* roleRow(int roleId) {
    auto& crew = croe::GameHandle::getInstance().data().roleData;
    return crew ? crew->roleRow(roleId) : nullptr;
}

}  // namespace

SubTeamCellRender::SubTeamCellRender(Atlas teamAtlas, Atlas benchAtlas, net::data::team::FormationData subTeam, bool isMe)
    : components::KLLayerPageListRender(isMe), _teamAtlas(std::move(teamAtlas)), _benchAtlas(std::move(benchAtlas)),
      _subTeam(std::move(subTeam)), _isMe(isMe), _pool(common::image::ResTexturePool::getInstance().addOnePool()) {}

SubTeamCellRender::~SubTeamCellRender() = default;

int SubTeamCellRender::stateOf(const net::data::team::FormationData& subTeam, int slot) {
    const auto* state = subTeam.formStates.at(slot);
    return state ? EcmaConvert::toInt32(*state) : 0;
}

std::string SubTeamCellRender::caption(int slot) {
    return slot >= 0 && slot < SLOTS ? std::string("第") + NUMERALS[slot] + "位" : std::string();
}

void SubTeamCellRender::updateView(net::data::team::FormationData subTeam) {
    _subTeam = std::move(subTeam);
    if (!_built) return;
    buildSlots();
}

void SubTeamCellRender::createUIWidthData() {
    const bool created = isCreate();
    components::KLLayerPageListRender::createUIWidthData();
    if (created) return;
    if (!_built) build();
    setVisible(true);
}

void SubTeamCellRender::removeDisExceptData() {
    if (_built) setVisible(false);
    components::KLLayerPageListRender::removeDisExceptData();
}

void SubTeamCellRender::build() {
    _built = true;
    const Builder page(*this, _teamAtlas, _subscriptions, {0, 0, Builder::stageSize().width, PAGE_HEIGHT});
    page.image("bg", kit::centre());
    const Builder board(*this, _benchAtlas, _subscriptions, BOARD);
    board.image("bg1", kit::at(0, 0));
    board.text(MOTTO, {10, 10, BOARD.width - 20, 30}, captionStyle(WHITE));
    buildSlots();
}

void SubTeamCellRender::buildSlots() {
    for (auto* parts : {&_icons, &_heads, &_labels}) {
        for (auto& part : *parts)
            if (auto* object = part.get()) object->removeFromParent(true);
        parts->clear();
    }
    _captions.clear();
    _totals.clear();
    _slotSubscriptions.clear();
    const Builder board(*this, _benchAtlas, _slotSubscriptions, BOARD);
    // The bonus icons: slots 5 to 8 above, 1 to 4 below, lit while a member sits in the slot.
    for (int slot = 0; slot < SLOTS; ++slot) {
        const bool lit = stateOf(_subTeam, slot) > 1;
        const int column = slot % 4;
        const float top = slot >= 4 ? 60 : 180;
        const std::string key = std::string(BONUS_ICONS[slot]) + (lit ? "" : "_h");
        _icons.emplace_back(static_cast<engine::display::DisplayObject*>(
            board.image(key, kit::at(10 + 82.f * static_cast<float>(column), top))));
        _labels.emplace_back(
            &board.text(caption(slot), {82.f * static_cast<float>(column), top + 70, 82, 26}, captionStyle(WHITE)));
    }
    // The heads: even slots on the left of the board, odd on the right, slots 1 and 2 at the top.
    const Builder page(*this, GameUI::atlas_icon(), _slotSubscriptions, {0, 0, Builder::stageSize().width, PAGE_HEIGHT});
    for (int slot = 0; slot < SLOTS; ++slot) {
        const int state = stateOf(_subTeam, slot);
        const float x = slot % 2 == 0 ? 30 : 510;
        const float y = 60 + 150.f * static_cast<float>(slot / 2);
        std::string text = caption(slot);
        engine::display::DisplayObject* head = nullptr;
        if (state == 0 || state == 1) {
            head = page.image(state == 0 ? "head_lock" : "chengBian", kit::at(x, y));
        } else {
            head = &page.put(std::make_unique<components::RoleHeadCell>(state, _pool.id()), kit::at(x, y));
            if (state > 100)
                if (const auto* row = roleRow(state); row && row->contains("name"))
                    text = EcmaConvert::toText((*row)["name"]).value_or(text);
        }
        if (head) head->setTouchable(_isMe);
        _heads.emplace_back(head);
        _labels.emplace_back(&page.text(text, {x - 10, y + HEAD_SIZE + 2, HEAD_SIZE + 20, 26}, captionStyle()));
        _captions.push_back(text);
    }
    // The totals the bench gives the fighting crew.
    const int values[] = {_subTeam.attr.hp, _subTeam.attr.atk, _subTeam.attr.def, _subTeam.attr.mp};
    const char* icons[] = {"hp+", "attack+", "define+", "mp+"};
    _labels.emplace_back(static_cast<engine::display::DisplayObject*>(board.image("chuzhan", kit::at(10, 300))));
    for (int i = 0; i < 4; ++i) {
        auto label = std::make_unique<components::KLIconLabel>(Builder::px(150));
        label->setIcon(icons[i], _benchAtlas);
        label->setText(std::to_string(values[i]));
        label->setColor(WHITE);
        label->setTouchable(false);
        _totals.push_back(std::to_string(values[i]));
        _labels.emplace_back(&board.put(std::move(label), kit::at(10 + 160.f * static_cast<float>(i % 2), 340 + 36.f * static_cast<float>(i / 2))));
    }
}

engine::display::DisplayObject* SubTeamCellRender::slotHead(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_heads.size()) ? _heads[std::size_t(slot)].get() : nullptr;
}

std::vector<std::string> SubTeamCellRender::captions() const { return _captions; }
std::vector<std::string> SubTeamCellRender::totals() const { return _totals; }

}  // namespace client::ui::displays::team
