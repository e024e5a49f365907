/*
 * Plays a story talk as a window: the constructor looks up the talk, the player's name and the
 * other speaker and creates two hidden portraits, and initUI then builds the dialogue box over
 * them. Control runs through showDialog, which a tap calls with the next index and which closes
 * the window once the talk has no such line. The portraits load separately through a texture pool,
 * whose callback places them and shows the current line again, so the text can be read before the
 * pictures arrive. A face id of 0 in a line marks the player as its speaker.
 */
#include "client/ui/displays/war/JuQingView.h"

#include "client/FontSize.h"
#include "client/common/dat/rows/QuestTalkRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/image/RIFaceBody.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "engine/core/Event.h"
#include "engine/display/EventType.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::war {

namespace {

namespace dat = common::dat;

std::string nameOf(long long roleId) { return dat::text(dat::row(dat::ROLE_SHEET, roleId), &dat::RoleRow::name); }

// Gives 0 when the sheet has no such role.
long long faceOf(long long roleId) {
    const auto* row = dat::row(dat::ROLE_SHEET, roleId);
    return row ? row->face : 0;
}

// The crew member a talk's face id stands for.
long long roleOfFace(long long face) { return face % 52000000 + 10000000; }

}  // namespace

JuQingView::JuQingView(int talkId)
    : _talkId(talkId), _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { placePortraits(); })) {
    if (const auto* talk = dat::row(dat::QUEST_TALK_SHEET, talkId)) _talk = *talk;
    auto& data = croe::GameHandle::getInstance().data();
    const auto team = data.get(game::dataCenter::ClientDataType::TEAM_RES);
    const auto* lead = team ? team->team.members.at(0) : nullptr;
    // No team, or no first member, ends the constructor here. The view then has no portraits, its
    // atlas is not added and ready() stays false, so callers should test ready() before opening
    // it.
    if (!lead) {
        croe::GameHandle::getInstance().addSystemNotice(NO_TEAM_NOTICE);
        return;
    }
    _ready = true;
    const long long playerRole = lead->role.role_id;
    _playerName = nameOf(playerRole);
    auto player = std::make_unique<common::image::RIFaceBody>(faceOf(playerRole), _pool.id());
    player->setVisible(false);
    _playerFace = &addChild(std::move(player));
    // Looks for the first line with a nonzero face. Missing lines and the player's own lines are
    // skipped, and a talk without another speaker leaves _otherName empty and _otherFace unset.
    for (int i = 0; i < OTHER_LOOKUP; ++i) {
        const auto* at = line(i);
        if (!at || at->face == 0) continue;
        const long long face = at->face;
        // The role id is worked out from the face id: 62000005 % 52000000 is 10000005, and adding
        // 10000000 gives role 20000005.
        _otherName = nameOf(roleOfFace(face));
        // The picture takes the remainder alone, 10000005 in that example, without the 10000000
        // that belongs to the role id.
        auto other = std::make_unique<common::image::RIFaceBody>(face % 52000000, _pool.id());
        other->setVisible(false);
        _otherFace = &addChild(std::move(other));
        break;
    }
    addAtlas(ATLAS);
}

JuQingView::~JuQingView() = default;

float JuQingView::cWidth() const { return float(utils::Constants::StageWidth); }
float JuQingView::cHeight() const { return float(utils::Constants::StageHeight); }

const common::dat::QuestTalkLine* JuQingView::line(int index) const { return _talk ? _talk->line(index) : nullptr; }

void JuQingView::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void JuQingView::initUI() {
    UIWindow::initUI();
    _subscriptions += addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& e) {
        auto& touch = static_cast<engine::display::TouchEvent&>(e);
        // Only the end of a touch counts, so one press moves the talk on by one line and not by
        // several.
        if (!touch.getTouch(*this, engine::display::TouchPhase::ENDED)) return;
        e.stopPropagation();
        showDialog(_index + 1);
    });
    const kit::Builder view(*this, getAtlas(ATLAS), _subscriptions);
    const float boxHeight = view.regionSize("bg").height;
    // The box is as tall as its background picture and ends at the bottom edge of the view.
    const kit::Box box{0, view.height() - boxHeight, view.width(), boxHeight};
    // The portraits became children in the constructor, so the background has to go to index 0 or
    // it would cover them.
    if (auto* bg = view.skin(kit::picture("bg"), box)) setChildIndex(*bg, 0);
    auto portraits = std::make_unique<engine::display::Sprite>();
    // This sprite stays empty here and serves as a mark: placePortraits reads its y as the line
    // the portraits stand on, 10 below the top edge of the box.
    _portraits = &view.add(std::move(portraits), kit::at(0, box.y + 10));
    const kit::Builder inBox = view.within(box);
    kit::TextStyle name;
    name.size = float(FontSize::NORMAL());
    name.color = 0x753F27;
    name.vAlign = engine::display::TextField::VAlign::CENTER;
    _name = &inBox.text("", {20, 20, 300, 40}, name);
    kit::TextStyle text;
    text.size = float(FontSize::NORMAL());
    text.color = 0x000000;
    _line = &inBox.text("", {20, 60, box.width - 40, box.height - 70}, text);
    showDialog(0);
    flatten();
    components::Loading::hideLoading();
}

void JuQingView::placePortraits() {
    _portraitsLoaded = true;
    engine::display::Sprite* holder = _portraits.get();
    if (!holder) return;
    auto stand = [&](engine::display::DisplayObject* face, bool right, bool mirrored) {
        if (!face) return;
        const float scale = kit::units::pictureScale();
        // A negative scale mirrors the picture, which then extends to the left of its x. That is
        // why a mirrored face 200 wide is put at x 200, to cover 0 to 200.
        face->setScaleX(mirrored ? -scale : scale);
        face->setScaleY(scale);
        const float width = face->width();
        face->setX(right ? float(utils::Constants::StageWidth) - width : (mirrored ? width : 0));
        face->setY(holder->y() - face->height());
    };
    stand(_playerFace.get(), false, true);
    stand(_otherFace.get(), true, false);
    // Shows the same line again, because showDialog kept both faces hidden while _portraitsLoaded
    // was false.
    showDialog(_index);
}

bool JuQingView::showsPlayer() const { return _playerFace.get() && _playerFace.get()->visible(); }
bool JuQingView::showsOther() const { return _otherFace.get() && _otherFace.get()->visible(); }

void JuQingView::showDialog(int index) {
    _index = index;
    const auto* at = line(index);
    // A talk that was not found ends here too, since line() gives null for every index without
    // one.
    if (!at) {
        components::KLPopUpManager::removePopUp(*this, true);
        // Runs after this view has been removed, so that the next queued window can take its
        // place.
        components::KLPopUpManager::popDelay();
        return;
    }
    const bool player = at->face == 0;
    // Both portraits stay hidden until they are loaded; after that the line's speaker alone is
    // visible.
    if (auto* face = _playerFace.get()) face->setVisible(_portraitsLoaded && player);
    if (auto* face = _otherFace.get()) face->setVisible(_portraitsLoaded && !player);
    if (auto* name = _name.get()) name->setText((player ? _playerName : _otherName) + ":");
    if (auto* text = _line.get()) text->setText(at->content.value_or(""));
    flatten();
}

}  // namespace client::ui::displays::war
