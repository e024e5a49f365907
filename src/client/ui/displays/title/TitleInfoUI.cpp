#include "client/ui/displays/title/TitleInfoUI.h"

#include <optional>

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/ScreenSlots.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "client/ui/displays/title/IBaseInfoView.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/core/Event.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::title {

using game::dataCenter::ClientDataType;
using kit::Builder;

namespace {

// Both rows lie in the right half of the info block, under its top edge and above its foot:
// the band above the block is the marquee's, whose strip would cover them. The columns hold the
// largest gold and silver texts.
constexpr float LABEL_WIDTH = 160;
constexpr float LEFT_COLUMN = 330;
constexpr float RIGHT_COLUMN = 490;
constexpr float TOP_ROW = 56;
constexpr float BOTTOM_ROW = 96;
constexpr int LABEL_POINTS = 5;
// The labels use the common font: the label bitmap font has no glyph for the "万" of large
// silver amounts.

TitleInfoUI::InfoViewFactory& infoViewFactory() {
    static TitleInfoUI::InfoViewFactory factory;
    return factory;
}

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

// A value of the level row (a cap, the experience of a full bar); none for a level without a
// row or a row without the value (0).
std::optional<int> levelValue(int common::dat::PlayerLevelRow::*field) {
    const auto& row = dataCenter().playerDat;
    if (!row || (*row).*field <= 0) return std::nullopt;
    return (*row).*field;
}

// "value/cap", or the value alone when the level row gives no cap.
std::string withCap(int value, int common::dat::PlayerLevelRow::*capField) {
    const std::optional<int> cap = levelValue(capField);
    return cap ? std::to_string(value) + "/" + std::to_string(*cap) : std::to_string(value);
}

}  // namespace

float TitleInfoUI::bottom() { return kit::titledPageTopDesign(); }

void TitleInfoUI::setInfoViewFactory(InfoViewFactory factory) { infoViewFactory() = std::move(factory); }

bool infoViewFactorySet() { return bool(infoViewFactory()); }

std::string TitleInfoUI::silverText(int yinbi) {
    if (yinbi > SILVER_TEN_THOUSANDS_FROM) return std::to_string(yinbi / 10000) + "万";
    return std::to_string(yinbi);
}

TitleInfoUI::TitleInfoUI() = default;

TitleInfoUI::~TitleInfoUI() = default;

IBaseInfoView* TitleInfoUI::infoView() const { return dynamic_cast<IBaseInfoView*>(_infoView.get()); }

void TitleInfoUI::initialize() {
    VJBaseControl::initialize();
    setTouchable(true);
    addAtlas(ATLAS);
    loadAtlas();
}

void TitleInfoUI::initUI() {
    const Atlas atlas = getAtlas(ATLAS);
    const kit::Builder bar(*this, atlas, _subscriptions);
    // A touch anywhere on the bar counts, also between its labels.
    bar.quad(kit::area().height(bottom()).top(0), 0);
    if (infoViewFactory())
        if (auto block = infoViewFactory()(atlas)) _infoView = &addChild(std::move(block));

    struct Label {
        engine::core::NodeRef<components::KLIconLabel>& field;
        const char* icon;
        std::uint32_t color;
        const char* first;
        float x, y;
    };
    const Label labels[] = {
        {_strengthLabel, "strength", 0xFF0000, "0/30", LEFT_COLUMN, TOP_ROW},
        {_breathLabel, "breath", 0x3EF5F9, "0/12", RIGHT_COLUMN, TOP_ROW},
        {_goldLabel, "gold", 0xFFFF66, "0", LEFT_COLUMN, BOTTOM_ROW},
        {_silverLabel, "silver", 0x00FF00, "0", RIGHT_COLUMN, BOTTOM_ROW},
    };
    for (const Label& l : labels) {
        l.field = &bar.put(kit::iconLabel({.width = LABEL_WIDTH,
                                           .icon = l.icon,
                                           .atlas = atlas,
                                           .text = l.first,
                                           .fontSize = FontSize::getFontSizeFromPC(LABEL_POINTS),
                                           .colour = l.color}),
                           kit::at(l.x, l.y));
    }

    if (auto stored = dataCenter().get(ClientDataType::PLAYER_DATA))
        setData(kit::From<ClientDataType::PLAYER_DATA>{}, stored);
    _subscriptions += addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& e) {
        if (static_cast<engine::display::TouchEvent&>(e).getTouch(*this, engine::display::TouchPhase::ENDED)) onTap();
    });
}

void TitleInfoUI::setData(kit::From<ClientDataType::PLAYER_DATA>, const PlayerRecord& data) {
    _data = data;
    if (inStage() && atlasLoadComplete()) show(*_data);
}

void TitleInfoUI::reAddToStage() {
    VJBaseControl::reAddToStage();
    if (auto stored = dataCenter().get(ClientDataType::PLAYER_DATA))
        setData(kit::From<ClientDataType::PLAYER_DATA>{}, stored);
}

void TitleInfoUI::show(const net::data::player::PlayerData& player) {
    if (IBaseInfoView* block = infoView()) {
        block->teamName(player.name.value_or(""));
        block->level(player.level);
        block->vip(player.vip);
        // A level without a row has no full bar: the bar keeps what it showed.
        if (const std::optional<int> full = levelValue(&common::dat::PlayerLevelRow::weiwang))
            block->setExp(player.weiwang, *full);
    }
    if (auto* l = _strengthLabel.get()) l->setText(withCap(player.tili, &common::dat::PlayerLevelRow::max_tili));
    if (auto* l = _breathLabel.get()) l->setText(withCap(player.yuanqi, &common::dat::PlayerLevelRow::max_yuanqi));
    if (auto* l = _goldLabel.get()) l->setText(std::to_string(player.yuanbao));
    if (auto* l = _silverLabel.get()) l->setText(silverText(player.yinbi));
}

void TitleInfoUI::onTap() {
    data::InfoPopDataManager& manager = *dataCenter().infoPopData;
    manager._atlas = getAtlas(ATLAS);
    manager.requestTiliRecoverQuery();
}

void TitleInfoUI::dispose() {
    _subscriptions.clear();
    _data.reset();
    VJBaseControl::dispose();
}

components::KLIconLabel* TitleInfoUI::strengthLabel() const { return _strengthLabel.get(); }
components::KLIconLabel* TitleInfoUI::breathLabel() const { return _breathLabel.get(); }
components::KLIconLabel* TitleInfoUI::goldLabel() const { return _goldLabel.get(); }
components::KLIconLabel* TitleInfoUI::silverLabel() const { return _silverLabel.get(); }

}  // namespace client::ui::displays::title
