/*
 * Draws one list row as a body picture standing on a shadow, and opens the team page when tapped.
 * setData replaces the body; if its atlas is not there yet, placing waits for the pool's callback,
 * which also flattens the row.
 */
#include "client/ui/displays/index/TeamListRender.h"

#include "client/common/image/RIFaceBody.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/index/HomeTeam.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::displays::index {

using utils::Constants;

TeamListRender::TeamListRender() : KLListRender(true) {
    const float width = static_cast<float>(Constants::StageWidth) / 3;
    setSize(width, HomeTeam::HEIGHT);
    // The pool has to exist before setData, which passes its id to each new body.
    _pool = client::common::image::ResTexturePool::getInstance().addOnePool([this] { onPoolLoaded(); });
    const GameUI::Atlas& atlas = GameUI::atlas_index();
    if (auto texture = atlas ? atlas->getTexture("shadow") : nullptr) {
        // Index 0 keeps the shadow behind the body.
        auto& shadow = addChildAt(std::make_unique<engine::display::Image>(std::move(texture)), 0);
        shadow.setScale(kit::units::pictureScale());
        shadow.setPosition((width - shadow.width()) / 2, SHADOW_TOP);
        _shadow = &shadow;
    }
}

TeamListRender::~TeamListRender() = default;

void TeamListRender::setData(const engine::ui::ListItem& data) {
    _data = data;
    // The row can be given new data many times, so the previous body is disposed first. Data that
    // is not a Row leaves just the shadow.
    if (auto* old = _body.get()) old->dispose();
    _body.reset();
    auto row = engine::ui::itemAs<HomeTeam::Row>(data);
    if (!row) return;
    // A row flattened by onPoolLoaded would otherwise go on showing its old picture.
    unflatten();
    auto& body = addChild(std::make_unique<client::common::image::RIFaceBody>(row->face_id, _pool.id()));
    body.setScale(BODY_SCALE * kit::units::pictureScale());
    _body = &body;
    if (body.atlasExist()) placeBody();
}

void TeamListRender::placeBody() {
    client::common::image::RIFaceBody* body = _body.get();
    if (!body) return;
    // The feet stand on the middle of the shadow, at every layout scale.
    const engine::display::Image* shadow = _shadow.get();
    const float feet = shadow ? shadow->y() + shadow->height() / 2 : SHADOW_TOP;
    // With a shadow at y 245 and 40 high, the feet are at 265, and a body 200 high is placed at y
    // 65.
    body->setPosition((actualWidth() - body->width()) / 2, feet - body->height());
}

void TeamListRender::onPoolLoaded() {
    placeBody();
    flatten();
}

void TeamListRender::onTouch(engine::display::TouchEvent&) {
    // Read before the page swap, so that the later steps no longer need this row.
    const int position = index();
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::TEAM_PAGE);
    // The line-up page turns to the tapped slot.
    croe::GameHandle::getInstance().data().roleData->selectRolePos = position;
    team::TeamPage::show(position);
}

void TeamListRender::dispose() {
    _pool.reset();
    KLListRender::dispose();
}

client::common::image::RIFaceBody* TeamListRender::body() const { return _body.get(); }
engine::display::Image* TeamListRender::shadow() const { return _shadow.get(); }

}  // namespace client::ui::displays::index
