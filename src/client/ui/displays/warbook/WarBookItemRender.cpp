#include "client/ui/displays/warbook/WarBookItemRender.h"

#include <stdexcept>

#include "client/common/KLUtil.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/common/image/RISkillSmallIcon.h"
#include "client/ui/GameUI.h"
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"

namespace client::ui::displays::warbook {

namespace {

namespace dat = ::client::common::dat;

std::string itemGrade(const dat::ItemRow* row) { return row ? row->aptitudeText() : std::string(); }

// A picture of the shared icon atlas at the entry's scale, at a design offset.
std::unique_ptr<engine::display::Image> iconPicture(std::string_view name, float offset, bool touchable = false) {
    auto image = ::client::common::KLUtil::getImage(name, GameUI::atlas_icon(), touchable);
    if (!image) return nullptr;
    image->setScale(kit::StagePixels::px(1));
    image->setPosition(kit::StagePixels::px(offset), kit::StagePixels::px(offset));
    return image;
}

}  // namespace

WarBookItemRender::WarBookItemRender(int type, long long id, int poolId, int show)
    : _type(type), _id(id), _poolId(poolId), _show(show) {
    if (type < TYPE_ROLE || type > TYPE_EQUIP) throw std::invalid_argument(BAD_TYPE);
}

WarBookItemRender::~WarBookItemRender() = default;

std::vector<std::string> WarBookItemRender::layerNames() const {
    std::vector<std::string> names{LAYER_BG, LAYER_BG_API, LAYER_BG_FRONT};
    for (int i = 0; i < 10; ++i) names.push_back(getLayerIconNameByIndex(i));
    names.emplace_back(LAYER_BG_MASK);
    return names;
}

void WarBookItemRender::initUI() {
    auto bg = iconPicture(_type == TYPE_ROLE ? "head_bg_role" : "head_bg_skill", 0, true);
    if (bg) {
        _renderWidth = bg->width() * bg->scaleX();
        _renderHeight = bg->height() * bg->scaleY();
        _bg = addChildToLayer(std::move(bg), LAYER_BG);
    }
    if (_show == SHOW_NONE) return;
    if (auto* back = _bg.get()) attachTap(*back);
    addFrameAndIcon();
    if (_show == SHOW_SEEN)
        if (auto mask = iconPicture("head_mask", float(utils::Constants::icon_mask_offset)))
            addChildToLayer(std::move(mask), LAYER_BG_MASK);
}

void WarBookItemRender::addFrameAndIcon() {
    std::string frame;
    std::unique_ptr<engine::display::DisplayObject> icon;
    std::string layer;
    if (_type == TYPE_ROLE) {
        const auto* row = dat::row(dat::ROLE_SHEET, _id);
        if (!row) return;
        const long long face = row->face;
        frame = "head_" + std::to_string(row->apt);
        icon = std::make_unique<::client::common::image::RIFaceIcon>(face, _poolId);
        layer = getFaceLayerIconNameById(face);
    } else if (_type == TYPE_SKILL) {
        frame = "head_" + itemGrade(dat::row(dat::SKILL_SHEET, _id));
        icon = std::make_unique<::client::common::image::RISkillSmallIcon>(_id, _poolId);
        layer = getSkillIconLayerIconNameById(_id);
    } else {
        frame = "head_" + itemGrade(dat::itemRow(_id));
        icon = std::make_unique<::client::common::image::RIItemSmallIcon>(_id, _poolId);
        layer = getEquipIconLayerIconNameById(_id);
    }
    _opens = true;
    if (auto apt = iconPicture(frame, 0)) addChildToLayer(std::move(apt), LAYER_BG_API);
    icon->setScale(kit::StagePixels::px(1));
    icon->setPosition(kit::StagePixels::px(utils::Constants::icon_offsetX),
                      kit::StagePixels::px(utils::Constants::icon_offsetX));
    icon->setTouchable(false);
    addChildToLayer(std::move(icon), layer);
}

void WarBookItemRender::onTouch(engine::display::TouchEvent&) {
    if (!_opens || !onTap) return;
    if (auto* grid = layerScrollContainer()) grid->stopScrolling();
    onTap(*this);
}

}  // namespace client::ui::displays::warbook
