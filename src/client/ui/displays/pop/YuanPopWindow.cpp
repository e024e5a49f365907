/*
 * Lays out one role's bonds: a head with a speech beside it, and below them a scrolling column
 * with one line per bond. The bonds are looked up once in configUI and serve both the column and
 * the speech, which also takes the member's own combines into account. The head draws its texture
 * through a pool owned by the window, so the pool is tied to the window's life and given up in
 * dispose.
 */
#include "client/ui/displays/pop/YuanPopWindow.h"

#include "client/common/dat/rows/RoleRow.h"
#include "client/net/data/team/TeamMember.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/crew/BondLines.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::pop {

namespace {

using kit::Builder;

constexpr float HEAD_TOP = 80;
constexpr float LIST_TOP = 250;
constexpr float BOND_LINE = 40;

// Turns markup off so that table text is drawn character for character.
kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

}  // namespace

YuanPopWindow::YuanPopWindow(data::crew::TileEntry entry)
    : components::KLPopupWindow(true),
      _data(std::move(entry)),
      _pool(common::image::ResTexturePool::getInstance().addOnePool([this] {
          // The head is reached through its node reference, which is empty until configUI has made
          // it, so an early callback does nothing.
          if (auto* head = _head.get()) head->flatten();
      })) {
    setDesignHeight(HEIGHT);
}

YuanPopWindow::~YuanPopWindow() = default;

void YuanPopWindow::configUI() {
    const std::string name =
        common::dat::text(common::dat::row(common::dat::ROLE_SHEET, _data.role_id), &common::dat::RoleRow::name);
    setTitle(name + "的義");
    const Builder window(*this, GameUI::atlas_icon(), _subscriptions, contentBox());
    _head = &window.put(std::make_unique<components::RoleHeadCell>(_data.role_id, _pool.id()), kit::at(10, HEAD_TOP));
    // Made empty and filled further down, once the bonds are known. It stands right of the head
    // and ends 6 above the list: 250 - 80 - 6 = 164 high.
    _talkTxt = &window.text("", {130, HEAD_TOP, window.width() - 140, LIST_TOP - HEAD_TOP - 6},
                            plain(kit::styles::windowBody()));

    const kit::Box area = window.fill({.top = LIST_TOP, .bottom = 120});
    auto& scroll = window.fit(std::make_unique<engine::ui::ScrollContainer>(), area);
    scroll.setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    auto* content = scroll.add(std::make_unique<engine::display::Sprite>());
    // Positions here are the scrolled sprite's own, so the box starts at 0,0 and not at the scroll
    // area's place in the window.
    const Builder list(*content, GameUI::atlas_icon(), _subscriptions, {0, 0, area.width, area.height});
    const auto bonds = data::crew::BondLine::of(_data.role_id);
    auto lines = list.column(kit::at(10, 0), 0);
    for (const auto& bond : bonds) {
        // Lines are 40 high with no gap, so five bonds take up 200.
        lines.text(bond.text, {area.width - 20, BOND_LINE}, plain(kit::styles::windowBody()));
        _bondTexts.push_back(bond.text);
    }
    // An entry without content hands the speech an empty Json in place of its combines.
    const engine::codec::Json combines =
        _data.content ? engine::codec::Json(_data.content->combines.value()) : engine::codec::Json();
    _talkTxt->setText(data::crew::BondLine::speech(bonds, combines));

    kit::Look close = kit::looks::redBig("text_close");
    close.icons = _atlas;
    _btn = &window.button(close, kit::bottomCentre(0, -40), [this] { closeWindow(); });
}

// Gives an empty string while configUI has not yet made the field.
std::string YuanPopWindow::talk() const { return _talkTxt ? _talkTxt->text() : std::string(); }

void YuanPopWindow::dispose() {
    if (disposed()) return;
    // Given up before the base class takes the window down, because the pool's callback reaches
    // into this window.
    _pool.reset();
    components::KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
