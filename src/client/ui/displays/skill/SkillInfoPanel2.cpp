/*
 * Shows the owned pieces of a fragment skill and offers the merge once the set is full.
 * pieceCounts reads the optional entry given at construction; complete judges those counts, and
 * configUI uses both to set up the merge button and lay out the cells. A tap goes through
 * onTransformTouched, which checks completeness again, to onHeChengHandler, which sends the
 * request. Without an entry the counts are empty: no cells are drawn and the button stays
 * disabled.
 */
#include "client/ui/displays/skill/SkillInfoPanel2.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/CanJuanBookCell2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/kit/Builder.h"
#include "engine/display/Image.h"

namespace client::ui::displays::skill {

namespace {

constexpr float PIECE_ROW_HEIGHT = 110;

}  // namespace

SkillInfoPanel2::SkillInfoPanel2(net::data::skill::SkillData skill, int index, std::string title,
                                 std::optional<data::canjuan::CanJuanSkillEntry> fragments)
    : SkillInfoPanel(std::move(skill), index, std::move(title)), _data(std::move(fragments)) {}

SkillInfoPanel2::~SkillInfoPanel2() = default;

void SkillInfoPanel2::initialize() {
    // configUI later fetches this atlas by the same name for the row and its cells.
    addAtlas(FRAGMENT_ATLAS);
    SkillInfoPanel::initialize();
}

// Slot i holds the count of piece i + 1. A piece with no id or no owned entry counts 0, and if two
// entries carry the same id the later count replaces the earlier; they are not added up.
std::vector<int> SkillInfoPanel2::pieceCounts() const {
    std::vector<int> counts;
    if (!_data) return counts;
    for (int piece = 1; piece <= _data->canjuanType; ++piece) {
        const auto id = data::CanJuanDataManager::getCanjuanIdFromSkillId(_data->skillId, piece);
        int count = 0;
        for (const auto& owned : _data->canjuans)
            if (id && owned.id == *id) count = owned.count;
        counts.push_back(count);
    }
    return counts;
}

bool SkillInfoPanel2::complete() const {
    // Every piece of the skill, each counted once: an entry of another number, or a piece
    // listed twice, does not stand in for a missing one.
    const std::vector<int> counts = pieceCounts();
    // all_of is true for an empty range, so the empty test is what keeps a panel without fragment
    // data from offering a merge.
    return !counts.empty() && std::all_of(counts.begin(), counts.end(), [](int count) { return count > 0; });
}

void SkillInfoPanel2::configUI() {
    SkillInfoPanel::configUI();
    if (auto* merge = _transformBtn.get()) {
        const bool offered = complete();
        const auto icon = [](const char* name) {
            return client::common::KLUtil::getImage(name, GameUI::atlas_popupwindow());
        };
        // An image that is not found leaves the button with the icon it already had.
        if (auto up = icon(offered ? "text_hecheng" : "text_hecheng_down")) merge->setDefaultIcon(std::move(up));
        if (auto down = icon("text_hecheng_down")) merge->setDownIcon(std::move(down));
        if (auto off = icon("text_hecheng_down")) merge->setDisabledIcon(std::move(off));
        merge->setEnabled(offered);
    }
    const std::vector<int> counts = pieceCounts();
    if (counts.empty()) return;
    const kit::Builder row(content(), getAtlas(FRAGMENT_ATLAS), _pieceSubscriptions,
                           {0, BELOW_PICTURE, contentWidth(), PIECE_ROW_HEIGHT});
    const float cell = 90;
    // The free width is shared by the gaps before, between and after the cells. With a width of
    // 500 and 4 pieces, (500 - 360) / 5 = 28, so the cells start at 28, 146, 264 and 382 and the
    // last ends 28 short of the edge.
    const float gap = _spreadPieces ? (contentWidth() - cell * static_cast<float>(counts.size())) /
                                          static_cast<float>(counts.size() + 1)
                                    : 10;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        components::CanJuanBookCell2::Piece piece{counts[i], static_cast<int>(i) + 1, _data->skillId, 0};
        row.put(std::make_unique<components::CanJuanBookCell2>(piece, getAtlas(FRAGMENT_ATLAS)),
                kit::at(gap + static_cast<float>(i) * (cell + gap), 10));
    }
}

void SkillInfoPanel2::onTransformTouched() {
    if (complete()) onHeChengHandler();
}

void SkillInfoPanel2::onHeChengHandler() {
    // The id is copied before the window closes, so nothing after closeWindow reads a member of
    // the panel.
    const int skillId = _skill.itemid;
    closeWindow();
    components::Loading::showLoading();
    if (auto& fragments = croe::GameHandle::getInstance().data().canjuanData) fragments->requestCanjuanMerge(skillId);
}

}  // namespace client::ui::displays::skill
