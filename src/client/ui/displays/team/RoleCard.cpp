/*
 * Wraps the shared card face in a control that loads its own atlas, draws once that is ready and
 * flattens itself, again after its pooled pictures load.
 */
#include "client/ui/displays/team/RoleCard.h"

#include "client/ui/kit/Builder.h"

namespace client::ui::displays::team {

namespace {
// Shifted up by CARD_TOP, so the card the face draws at y 40 lands at y 0 of this control.
constexpr kit::Box CARD{0, -RoleCardFace::CARD_TOP, 320, RoleCardFace::ATTR_TOP + RoleCardFace::ATTR_HEIGHT};
}  // namespace

RoleCard::RoleCard(net::data::cashshop::RecruitRes result)
    : _data(std::move(result)), _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { flatten(); })) {
    setTouchable(false);
}

RoleCard::~RoleCard() = default;

void RoleCard::initialize() {
    VJBaseControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void RoleCard::initUI() {
    _face.draw(kit::Builder(*this, getAtlas(ATLAS), _subscriptions, CARD), _data, _pool.id());
    flatten();
}

void RoleCard::dispose() {
    if (disposed()) return;
    _pool.reset();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::team
