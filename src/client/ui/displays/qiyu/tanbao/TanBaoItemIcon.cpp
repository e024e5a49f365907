/*
 * Shows one tile of the dice board as a card that a tap turns over to its description and that
 * turns back after a delay. The tile starts as an empty frame; setItemInfo replaces it with a card
 * holding a front and a back, and adds the description and perhaps a glow as separate layers
 * above. tap starts turn, which animates the card's horizontal scale and lets resetView swap the
 * visible side halfway. _front records the side shown and _turning blocks taps during the
 * animation. The parts are held as NodeRefs and tested before use, since clearShown and removeCell
 * can take them away.
 */
#include "client/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::qiyu::tanbao {

namespace {

using data::TanBaoManager;
constexpr const char* EASE_IN_OUT = "easeInOut";

std::string nameOf(const data::TanBaoItemInfo& info) {
    switch (info.type) {
        case TanBaoManager::TYPE_YUANBAO:
            return "元宝";
        case TanBaoManager::TYPE_YINBI:
            return bag::ItemNames::SILVER;
        case TanBaoManager::TYPE_SKILL:
            return "技能\n等级：" + std::to_string(info.level);
        case TanBaoManager::TYPE_CAILIAO:
            return "神秘材料\n等级：" + std::to_string(info.level);
        case TanBaoManager::TYPE_SANBEI:
            return "下次三倍奖励";
        case TanBaoManager::TYPE_SHAIZI:
            return "骰子";
        // Other types are real items, named from the table by itemid; a missing row gives an empty
        // name.
        default: {
            const common::dat::ItemRow* row = common::dat::itemRow(info.itemid);
            return row ? row->infoName() : std::string();
        }
    }
}

// Returns null when the atlas or the region is missing, and callers then leave that picture out.
// readjustSize makes width() and height() match the texture, which the layout in setItemInfo
// relies on.
std::unique_ptr<engine::display::Image> picture(const TanBaoItemIcon::Atlas& atlas, const std::string& region) {
    auto texture = atlas ? atlas->getTexture(region) : nullptr;
    if (!texture) return nullptr;
    auto image = std::make_unique<engine::display::Image>(texture);
    image->readjustSize();
    return image;
}

}  // namespace

std::string TanBaoItemIcon::iconOf(const data::TanBaoItemInfo& info) {
    switch (info.type) {
        case TanBaoManager::TYPE_YINBI:
            // The limits are inclusive: 300000 silver is "yinbi_s", 300001 is "yinbi" and 1000001
            // is "yinbi_b".
            return info.count >= 0 && info.count <= 300000 ? "yinbi_s" : info.count <= 1000000 ? "yinbi" : "yinbi_b";
        case TanBaoManager::TYPE_YUANBAO:
            if (info.count >= 0 && info.count <= 100) return "yuanbao_l";
            if (info.count <= 300) return "yuanbao";
            return info.count <= 1000 ? "yuanbao_b" : "yuanbao_la";
        case TanBaoManager::TYPE_SKILL:
            return "skill_" + std::to_string(info.level);
        case TanBaoManager::TYPE_CAILIAO:
            return "cailiao_" + std::to_string(info.level);
        case TanBaoManager::TYPE_SANBEI:
            return "sanbei_prize";
        case TanBaoManager::TYPE_SHAIZI:
            return "shaizi";
        default:
            // An empty name means that no atlas picture belongs to the type; setItemInfo then
            // turns to the item's small icon.
            return {};
    }
}

std::string TanBaoItemIcon::backText(const data::TanBaoItemInfo& info) {
    std::string name = nameOf(info);
    // These kinds are described without an amount. Others get a second line, so 50 gold reads
    // "元宝\nx50".
    if (info.type == TanBaoManager::TYPE_SKILL || info.type == TanBaoManager::TYPE_CAILIAO ||
        info.type == TanBaoManager::TYPE_SANBEI)
        return name;
    return name + "\nx" + std::to_string(info.count);
}

// The empty frame stands in until setItemInfo is called. The pool is made here because the item
// icon needs its id later.
TanBaoItemIcon::TanBaoItemIcon(int index, Atlas pageAtlas) : id(index), _atlas(std::move(pageAtlas)) {
    _pool = common::image::ResTexturePool::getInstance().addOnePool([] {});
    if (auto frame = picture(GameUI::atlas_icon(), "chengBian")) _empty = &addChild(std::move(frame));
}

TanBaoItemIcon::~TanBaoItemIcon() = default;

void TanBaoItemIcon::clearShown() {
    // The effect draws into _glowLayer, so it must go before that layer is removed. The tap
    // listener is likewise cut before its card goes.
    _glow.reset();
    _tapListener.disconnect();
    for (auto* part : std::initializer_list<engine::display::DisplayObject*>{_empty.get(), _card.get(), _backText.get(),
                                                                             _glowLayer.get()})
        if (part) part->removeFromParent(true);
    // _frontSide, _icon and _back are inside the card and leave with it, so they need clearing
    // here but no removal of their own.
    _empty = nullptr;
    _card = nullptr;
    _frontSide = nullptr;
    _icon = nullptr;
    _back = nullptr;
    _backText = nullptr;
    _glowLayer = nullptr;
}

void TanBaoItemIcon::setItemInfo(const std::optional<data::TanBaoItemInfo>& info) {
    // Without info the tile keeps what it shows; it is not emptied.
    if (!info) return;
    clearShown();
    _info = info;
    auto& card = addChild(std::make_unique<engine::display::Sprite>());
    // Pivot and x are the same value, so the card stays in place and a change of scaleX folds it
    // about its vertical middle line.
    card.setPivotX(PIVOT);
    card.setX(PIVOT);
    card.setTouchable(true);
    _card = &card;
    _tapListener = card.addEventListener(engine::display::EventType::TOUCH, [this, &card](engine::core::Event& event) {
        auto& touch = static_cast<engine::display::TouchEvent&>(event);
        // Acts on the release of the touch alone, and stops the event there so that parents do not
        // handle the same tap.
        if (!touch.getTouch(card, engine::display::TouchPhase::ENDED)) return;
        touch.stopPropagation();
        tap();
    });
    auto& front = card.addChild(std::make_unique<engine::display::Sprite>());
    _frontSide = &front;
    // Fallback size for the layout below when the frame picture is missing: twice the pivot, the
    // full width around the turning line.
    float frameWidth = 2 * PIVOT;
    float frameHeight = 2 * PIVOT;
    if (auto frame = picture(GameUI::atlas_icon(), "chengBian")) {
        frameWidth = frame->width();
        frameHeight = frame->height();
        front.addChild(std::move(frame));
    }
    auto& icon = front.addChild(std::make_unique<engine::display::Sprite>());
    _icon = &icon;
    const std::string region = iconOf(*info);
    const bool money = info->type == TanBaoManager::TYPE_YINBI || info->type == TanBaoManager::TYPE_YUANBAO;
    if (!region.empty()) {
        // Money pictures come from the shared icon atlas, the others from the atlas the page
        // handed in.
        if (auto image = picture(money ? GameUI::atlas_icon() : _atlas, region)) icon.addChild(std::move(image));
    } else if (info->type > 0) {
        // Reached by positive types without an atlas picture; a type of zero or less leaves the
        // icon blank.
        icon.addChild(std::make_unique<common::image::RIItemSmallIcon>(info->itemid, _pool.id()));
    }
    // An icon that has no picture yet reports empty bounds, so 90 is assumed for centring. In a
    // frame 100 wide it would start at (100 - 90) / 2 = 5.
    const auto iconBounds = icon.bounds();
    const float iconWidth = iconBounds.width > 0 ? iconBounds.width : 90;
    const float iconHeight = iconBounds.height > 0 ? iconBounds.height : 90;
    icon.setPosition((frameWidth - iconWidth) / 2, (frameHeight - iconHeight) / 2);
    float backWidth = frameWidth;
    float backHeight = frameHeight;
    if (auto back = picture(_atlas, "fanmian")) {
        back->setPosition(-2, 2);
        backWidth = back->width();
        backHeight = back->height();
        _back = &card.addChild(std::move(back));
    }
    auto text = std::make_unique<engine::display::TextField>(backWidth, backHeight, backText(*info), "Verdana",
                                                             static_cast<float>(FontSize::LITTLE_SMALL_1()), 0x000000);
    text->setHAlign(engine::display::TextField::HAlign::CENTER);
    text->setVAlign(engine::display::TextField::VAlign::CENTER);
    text->setTouchable(false);
    // The text is a child of the tile and not of the card, so the card's scale of -1 does not
    // mirror it. It lies above the card, and being untouchable it lets taps through.
    _backText = &addChild(std::move(text));
    if (info->level > GLOW_LEVEL) {
        auto& layer = addChild(std::make_unique<engine::display::Sprite>());
        layer.setPosition(53, 53);
        layer.setTouchable(false);
        _glowLayer = &layer;
        // _glow is assigned before loadRes is called, so the callback finds it even if the load
        // ends at once. The callback tests it again because removeCell or clearShown may have
        // dropped the effect meanwhile.
        _glow = std::make_unique<skills::effects::EffectSet>(
            std::vector<skills::effects::EffectSet::Entry>{{skills::effects::EffectFactory::KEY_GAODENGJI}}, &layer);
        _glow->loadRes([this] {
            if (_glow) _glow->startByIndex(0);
        });
    }
    resetView(true);
}

// Switches which side is visible and records it in _front; the card's own scale is left to turn.
void TanBaoItemIcon::resetView(bool front) {
    _front = front;
    if (auto* side = _frontSide.get()) side->setVisible(front);
    if (auto* back = _back.get()) back->setVisible(!front);
    if (auto* text = _backText.get()) {
        text->setVisible(!front);
        text->setScaleX(front ? -1 : 1);
    }
}

// Strips the tile of its icon, back picture and glow, but keeps the frame, the description and
// _info, so itemName still answers. The effect is dropped before the layer it draws into.
void TanBaoItemIcon::removeCell() {
    _glow.reset();
    if (auto* icon = _icon.get()) icon->removeFromParent(true);
    if (auto* back = _back.get()) back->removeFromParent(true);
    if (auto* layer = _glowLayer.get()) layer->removeFromParent(true);
    _icon = nullptr;
    _back = nullptr;
    _glowLayer = nullptr;
}

// Joins the description into one line by deleting the breaks: "元宝\nx50" becomes "元宝x50". Empty
// before any info is set.
std::string TanBaoItemIcon::itemName() const {
    if (!_info) return {};
    std::string text = backText(*_info);
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

void TanBaoItemIcon::tap() {
    // A tap during a turn is dropped, otherwise it would restart the animation halfway and queue a
    // second turn back.
    if (!_info || _turning) return;
    turn();
    auto* stage = UiStage::get();
    if (!stage) return;
    stage->juggler().delayCall(
        *this,
        [this] {
            // The card may have been cleared while the delay ran, so it is looked up again here.
            if (_card.get()) turn();
        },
        BACK_MS / 1000);
}

void TanBaoItemIcon::turn() {
    auto* card = _card.get();
    auto* stage = UiStage::get();
    if (!card || !stage) return;
    // Drops a tween still running on the card, as two of them would pull the same scaleX in
    // different directions.
    stage->juggler().removeTweens(*card);
    _turning = true;
    _swapped = false;
    card->setTouchable(false);
    auto& tween = stage->juggler().tween(*card, TURN_SECONDS, EASE_IN_OUT);
    // The front turns towards -1 and the back towards 1, so scaleX passes through 0 at mid-turn,
    // where the card is edge-on and the sides can change unseen.
    tween.animate("scaleX", _front ? -1 : 1);
    // Both callbacks outlive this call, so they hold references that read as null once the card or
    // the tween is gone.
    engine::core::NodeRef<engine::display::Sprite> turning(card);
    engine::core::NodeRef<engine::display::Tween> running(&tween);
    tween.onUpdate([this, running] {
        const auto* now = running.get();
        // Updates keep coming through the second half of the turn. _swapped lets the first of them
        // flip the side; without it each later update would flip it again.
        if (!_swapped && now && now->currentTime() > TURN_SECONDS / 2) {
            _swapped = true;
            resetView(!_front);
        }
    });
    tween.onComplete([this, turning] {
        // Touch is given back to the very card that was turned, and only if it still exists.
        if (auto* shown = turning.get()) shown->setTouchable(true);
        _turning = false;
        _swapped = false;
    });
}

// The parts go before the pool handle is released, because an item icon among them was created
// with that pool's id. The base class is disposed last.
void TanBaoItemIcon::dispose() {
    _glow.reset();
    clearShown();
    _pool = {};
    Sprite::dispose();
}

}  // namespace client::ui::displays::qiyu::tanbao
