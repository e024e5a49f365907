/*
 * Draws one shell's icon in layers: background, badge, picture and count text, with the name below
 * when asked for. fengYin builds the layers after clear has removed the former ones, and count,
 * showCount and showName then work on what it left. The parts are held as node references that are
 * null while a part is missing, so a call for a missing part does nothing.
 */
#include "client/ui/displays/renDao/RenDaoCell.h"

#include <memory>

#include "client/FontSize.h"
#include "client/common/image/RISpiritIcon.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/kit/Builder.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::renDao {

namespace {

using engine::display::TextField;
using kit::Builder;

// The large shell picture is drawn this tall in the cell.
constexpr float PICTURE_SIDE = 84;
constexpr float PICTURE_TOP = 8;
// The large icons are squares of this many pixels.
constexpr float ICON_PIXELS = 178;

// Markup is off, so a shell's name shows as it is written. The vertical alignment is left to the
// callers: centred on the badge, at the top for the name.
kit::TextStyle smallStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.hAlign = TextField::HAlign::CENTER;
    style.markup = false;
    return style;
}

}  // namespace

RenDaoCell::RenDaoCell(long long itemId, int poolId, bool background, bool multiScale)
    : _itemid(itemId), _poolId(poolId), _background(background), _multiScale(multiScale) {}

RenDaoCell::~RenDaoCell() = default;

// The references are reset along with the children, so the getters report nothing, and BLANK makes
// both sealed() and open() false. Redrawing and disposing share this.
void RenDaoCell::clear() {
    _subscriptions.clear();
    removeAllChildren();
    _badge.reset();
    _picture.reset();
    _count.reset();
    _name.reset();
    _look = Look::BLANK;
}

// The order matters: showName needs data, and fengYin would wipe a count or name written before
// it.
std::unique_ptr<RenDaoCell> RenDaoCell::named(const data::RenDaoItem& item, int poolId) {
    auto made = std::make_unique<RenDaoCell>(item.itemid, poolId, true);
    made->data = item;
    made->fengYin(false);
    made->count(item.level);
    made->showName(true);
    return made;
}

void RenDaoCell::fengYin(bool sealed) {
    clear();
    const Builder cell(*this, GameUI::atlas_icon(), _subscriptions, {0, 0, WIDTH, HEIGHT});
    // A sealed slot gets no badge or count text, so a later count() has no effect on it.
    if (sealed) {
        cell.image("rendao_feng", kit::at(0, 0));
        _look = Look::SEALED;
        return;
    }
    _look = Look::OPEN;
    // The background keeps its own size unless it scales with the rest.
    engine::display::Image* background =
        _multiScale ? cell.image("rendao_cell_bg", kit::at(0, 0)) : cell.image("rendao_cell_bg", 0, 0, 1.0f);
    // If the background is missing, a square of 100 by 100 stands in, not the cell's full height
    // of 108.
    const kit::Box ground = background ? cell.boxOf(*background) : kit::Box{0, 0, WIDTH, WIDTH};
    if (auto* badge = cell.image("rendao_count", kit::at(0, 0))) {
        const kit::Box size = cell.boxOf(*badge);
        badge->setTouchable(false);
        // The badge is placed at the origin first to learn its size: one of 30 by 30 on a ground
        // of 100 by 100 moves to 70, 70.
        cell.moveTo(*badge, kit::at(ground.x + ground.width - size.width, ground.y + ground.height - size.height));
        _badge = badge;
    }
    // An id up to and including FIRST_SHELL_ID leaves an open cell with no picture.
    if (_itemid > data::RenDaoManager::FIRST_SHELL_ID) {
        auto icon = std::make_unique<common::image::RISpiritIcon>(_itemid, _poolId);
        icon->setTouchable(false);
        // On a ground 100 wide the picture of 84 starts 8 from the left and 8 + 8 = 16 from the
        // top.
        const float top = ground.y + PICTURE_TOP + (ground.width - PICTURE_SIDE) / 2;
        auto& picture = cell.put(std::move(icon), kit::at(ground.x + (ground.width - PICTURE_SIDE) / 2, top));
        // The factor 84 / 178, about 0.47, multiplies the scale that put left on the picture
        // instead of replacing it.
        picture.setScale(picture.scaleX() * PICTURE_SIDE / ICON_PIXELS);
        _picture = &picture;
    }
    // The text is added after the picture so that the number lies over it. Without a badge there
    // is no count text either.
    if (auto* badge = _badge.get()) {
        const kit::Box over = cell.boxOf(*badge);
        auto style = smallStyle();
        style.vAlign = TextField::VAlign::CENTER;
        auto& text = cell.text("", over, style);
        text.setTouchable(false);
        _count = &text;
    }
}

// A hidden text takes the number too and stays hidden.
void RenDaoCell::count(int n) {
    if (auto* text = _count.get()) text->setText(std::to_string(n));
}

void RenDaoCell::showCount(bool visible) {
    if (auto* badge = _badge.get()) badge->setVisible(visible);
    if (auto* text = _count.get()) text->setVisible(visible);
}

void RenDaoCell::showName(bool visible) {
    // An existing name is not rewritten, so data changed later shows after the next fengYin. A
    // first call with false also makes the name, then hides it.
    if (!_name.get() && data) {
        const Builder cell(*this, GameUI::atlas_icon(), _subscriptions, {0, 0, WIDTH, HEIGHT});
        auto style = smallStyle();
        style.vAlign = TextField::VAlign::TOP;
        auto& name = cell.text(data->name, kit::Box{0, HEIGHT, WIDTH, NAME_HEIGHT}, style);
        name.setTouchable(false);
        _name = &name;
    }
    if (auto* name = _name.get()) name->setVisible(visible);
}

std::string RenDaoCell::countText() const {
    const auto* text = _count.get();
    return text && text->visible() ? text->text() : std::string();
}

std::string RenDaoCell::nameText() const {
    const auto* name = _name.get();
    return name && name->visible() ? name->text() : std::string();
}

void RenDaoCell::dispose() {
    clear();
    Sprite::dispose();
}

}  // namespace client::ui::displays::renDao
