/*
 * Draws one row of a replay: two fighters with face, name and HP over an optional background, plus
 * the defeat marks. setData fills both sides once and works out where each face starts and ends
 * its slide; startMoveAni then drives a progress value up to 1000, which setMovePro turns into
 * positions. addDamage changes the HP and keeps the number and the mark in step with it. Team 1 is
 * the left side and any other number the right. The row's pictures and texts are held as
 * references that can be null, so the methods test them before use.
 */
#include "client/ui/displays/fight/FightRoleCell.h"

#include <algorithm>
#include <cmath>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "engine/core/Saturating.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::fight {

using utils::Constants;

namespace {
float W() { return float(Constants::StageWidth); }
// A side's name stands in the row's top band and its hp in the foot band, both at the row's
// outer end: the band between and the faces' near sides are where a hit's damage figure rises
// (beside the face it hit, from the row's middle up).
constexpr float EDGE = 14;
constexpr float NAME_TOP = 1;
constexpr float NAME_WIDTH = 160;
constexpr float NAME_HEIGHT = 34;
constexpr float HP_WIDTH = 100;
constexpr float HP_FROM_FOOT = 36;
// The row's height while it has no background picture.
constexpr client::ui::kit::DesignSize BARE_ROW{0, 110};
engine::display::Juggler* clock() {
    auto* stage = UiStage::get();
    return stage ? &stage->juggler() : nullptr;
}
}  // namespace

FightRoleCell::FightRoleCell(Atlas atlas, bool slideIn, bool leftMove)
    : _atlas(std::move(atlas)), _tomove(slideIn), _leftMove(leftMove) {
    setTouchable(false);
    // Without an atlas or its picture the row goes bare: _bg stays null and the height methods
    // fall back to BARE_ROW.
    if (auto bg = _atlas ? client::common::KLUtil::getImage("fight_cell_bg", _atlas) : nullptr) {
        const float h = bg->height() * kit::units::pictureScale();
        bg->setWidth(W());
        bg->setHeight(h);
        _bg = &addChild(std::move(bg));
    }
}

// The delayed call and the tween work through this pointer, so the move has to be cancelled before
// the row goes.
FightRoleCell::~FightRoleCell() { cancelMove(); }

float FightRoleCell::rowHeight() const {
    auto* bg = _bg.get();
    return bg ? bg->height() : BARE_ROW.stageHeight();
}

float FightRoleCell::designHeight() const {
    auto* bg = _bg.get();
    return bg ? kit::Builder::sizeOf(*bg).height : BARE_ROW.design().height;
}

kit::Builder FightRoleCell::builder() {
    // Over the row: the stage's width and the row's height.
    const kit::Builder stage(*this, _atlas, _subscriptions);
    // Read anew on each call, because remvoeDis can drop the background and the height then
    // changes to the bare one.
    auto* bg = _bg.get();
    return stage.within({0, 0, stage.width(), bg ? kit::Builder::sizeOf(*bg).height : BARE_ROW.design().height});
}

void FightRoleCell::setData(Data data) {
    // A second call would stack another set of texts on the first.
    if (_hasData) return;
    _hasData = true;
    // Texts first, then the icons over them, side by side.
    if (data.role1) showSide(0, std::move(*data.role1));
    if (data.role2) showSide(1, std::move(*data.role2));
}

void FightRoleCell::showSide(int index, Role role) {
    Side& side = _sides[std::size_t(index)];
    const bool left = index == 0;
    const kit::Builder row = builder();
    const float middle = row.width() / 2;
    const kit::TextStyle nameStyle{
        .size = float(FontSize::NORMAL()),
        .color = 0xFFFFFF,
        .bold = true,
        .hAlign = left ? engine::display::TextField::HAlign::LEFT : engine::display::TextField::HAlign::RIGHT,
        .vAlign = engine::display::TextField::VAlign::TOP,
        .wordWrap = false,
        .markup = false,
        .font = {}};
    // The name comes from the server: shown as it is.
    side.name = &row.text(role.name, {left ? EDGE : row.width() - EDGE - NAME_WIDTH, NAME_TOP, NAME_WIDTH, NAME_HEIGHT},
                          nameStyle);
    side.hp = &row.put(kit::iconLabel({.width = HP_WIDTH,
                                       .icon = "hp",
                                       .text = std::to_string(role.hp),
                                       .fontSize = FontSize::LITTLE_SMALL(),
                                       .colour = 0xFFFFFE}),
                       kit::at(left ? EDGE : row.width() - EDGE - HP_WIDTH, row.height() - HP_FROM_FOOT));
    if (role.head) {
        role.head->setScale(kit::units::pictureScale());
        auto& head = addChild(std::move(role.head));
        // The slide runs in the row's own pixels between the icon's two places: in from past
        // the screen's edge to beside the row's middle.
        row.moveTo(head, kit::at(left ? -100 : row.width(), 5));
        side.startX = head.x();
        row.moveTo(head, kit::at(left ? middle - 140 : middle + 40, 5));
        side.endX = head.x();
        // A face that slides waits at its start; one that does not, such as the left one without
        // _leftMove, stands at its end at once.
        if (_tomove && (!left || _leftMove)) head.setX(side.startX);
        side.head = &head;
    }
    // The row starts at full HP, whatever curhp the role came with.
    role.curhp = role.hp;
    side.role = std::move(role);
}

engine::display::DisplayObject* FightRoleCell::head(int team) const { return _sides[team == 1 ? 0 : 1].head.get(); }

engine::display::DisplayObject* FightRoleCell::failMark(int team) const { return _sides[team == 1 ? 0 : 1].fail.get(); }

int FightRoleCell::curhp(int team) const {
    const auto& side = _sides[team == 1 ? 0 : 1];
    return side.role ? side.role->curhp : 0;
}

bool FightRoleCell::defeated(int team) const { return _sides[team == 1 ? 0 : 1].fail.get() != nullptr; }

void FightRoleCell::addDamage(int team, int amount) {
    Side& side = _sides[team == 1 ? 0 : 1];
    if (!side.role) return;
    // A hit of 50 on 30 HP stops at 0, and a negative amount adds HP. The saturating subtraction
    // keeps extreme amounts from overflowing before max is applied.
    side.role->curhp = std::max(0, engine::core::saturatingSub(side.role->curhp, amount));
    if (auto* hp = side.hp.get()) hp->setText(std::to_string(side.role->curhp));
    if (side.role->curhp == 0) {
        // More damage at 0 HP must not add a second mark.
        if (side.fail.get()) return;
        auto mark = _atlas ? client::common::KLUtil::getImage("fight_fail", _atlas) : nullptr;
        if (!mark) return;
        mark->setScale(kit::units::pictureScale());
        // Measured in the row, where it is drawn at the layout scale: 45 from the row's middle on
        // the defeated side, centred down.
        auto& shown = addChild(std::move(mark));
        const kit::Builder row = builder();
        const kit::Builder half = row.within(kit::columns(row.fill(), 2, 90)[team == 1 ? 0 : 1]);
        half.moveTo(shown, team == 1 ? kit::centreRight() : kit::centreLeft());
        // Centring can give half a pixel: 12.5 becomes 12.
        shown.setY(std::floor(shown.y()));
        side.fail = &shown;
    } else if (auto* mark = side.fail.get()) {
        // HP back above 0 takes the mark away again, and defeated() turns false with it.
        mark->dispose();
        side.fail.reset();
    }
}

void FightRoleCell::setMovePro(int value) {
    if (value == _movePro) return;
    _movePro = value;
    for (std::size_t i = 0; i < _sides.size(); ++i) {
        if (i == 0 && !_leftMove) continue;
        const Side& side = _sides[i];
        // value counts thousandths of the way: from -100 to 300, a value of 500 gives -100 + 400 *
        // 0.5 = 100.
        if (auto* icon = side.head.get()) icon->setX(side.startX + (side.endX - side.startX) * float(value) / 1000.f);
    }
}

void FightRoleCell::cancelMove() {
    // A delayed call already queued is not removed here; it carries the old run number and drops
    // out when it finds a newer one.
    ++_moveRun;
    if (auto* tween = _tween.get(); tween && clock()) clock()->remove(*tween);
    _tween.reset();
}

// onEnd gets id back when the slide is done, and is not called at all if sliding is off, there is
// no stage or the move is cancelled first.
void FightRoleCell::startMoveAni(int delayMs, int id, std::function<void(int)> onEnd) {
    if (!_tomove) return;
    cancelMove();
    auto* juggler = clock();
    if (!juggler) return;
    // run is captured after cancelMove has raised _moveRun, so just the latest start passes the
    // check inside.
    juggler->delayCall(
        *this,
        [this, id, onEnd = std::move(onEnd), run = _moveRun]() mutable {
            if (run != _moveRun) return;
            auto* j = clock();
            if (!j) return;
            if (auto* old = _tween.get()) j->remove(*old);
            auto& tween = j->tween(*this, 0.6, "easeInOut");
            tween.animate([this] { return double(_movePro); }, [this](double v) { setMovePro(int(std::lround(v))); },
                          1000);
            tween.onComplete([this, id, onEnd] {
                // Puts the faces exactly on their ends, whatever the last rounded step was.
                for (std::size_t i = 0; i < _sides.size(); ++i)
                    if (auto* icon = _sides[i].head.get(); icon && (i != 0 || _leftMove)) icon->setX(_sides[i].endX);
                // Released before onEnd, which may start another move whose tween must not be
                // reset afterwards.
                _tween.reset();
                if (onEnd) onEnd(id);
            });
            _tween = &tween;
        },
        delayMs / 1000.0);
}

void FightRoleCell::remvoeDis() {
    auto drop = [](auto& ref) {
        if (auto* object = ref.get()) object->dispose();
        ref.reset();
    };
    drop(_bg);
    for (std::size_t i = 0; i < _sides.size(); ++i) {
        Side& side = _sides[i];
        // The left face is the one part kept: it stays in the row when the others are disposed.
        if (i == 1) drop(side.head);
        drop(side.name);
        drop(side.hp);
        drop(side.fail);
    }
}

void FightRoleCell::dispose() {
    // Comes before the base class takes the row apart, so that no later step works on a disposed
    // row.
    cancelMove();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::fight
