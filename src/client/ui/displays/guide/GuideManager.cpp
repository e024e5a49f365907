/*
 * Keeps the tutorial's progress as a list of flags and decides which step is due. The flags come
 * from the stored user data through init or onUserData, and isNeedGuide answers from them.
 * showGuide puts one GameGuide overlay on the stage and keeps the finish action; the overlay's tap
 * comes back through finishOneGuide, which sets the flag, saves, hides the overlay and then runs
 * that action.
 */
#include "client/ui/displays/guide/GuideManager.h"

#include <algorithm>
#include <charconv>

#include "client/Lang.h"
#include "client/Session.h"
#include "client/common/Debug.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/displays/BottomBoard.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "engine/codec/Json.h"
#include "engine/display/Stage.h"

namespace client::ui::displays::guide {

namespace {

bool validStep(int step) { return step >= 0 && step < GuideManager::STEP_COUNT; }

// The stored progress of the last user-data reply, when it has a non-empty one.
std::optional<std::string> storedInUserData() {
    // Each level is checked for presence and type, so a reply of another shape counts as having no
    // stored progress.
    auto data = croe::GameHandle::getInstance().data().get(game::dataCenter::ClientDataType::USER_DATA);
    if (!data || !data->is_object()) return std::nullopt;
    auto config = data->find("config");
    if (config == data->end() || !config->is_object()) return std::nullopt;
    auto value = config->find(GuideManager::KEY);
    if (value == config->end() || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

}  // namespace

// Created on first use and owned by the current session's slot; later calls through that slot
// return the same object.
GuideManager& GuideManager::getInstance() {
    auto& slot = Session::current().instances().guideManager;
    if (!slot) slot = std::make_unique<GuideManager>();
    return *slot;
}

GuideManager::~GuideManager() = default;

GameGuide* GuideManager::gameGuide() const { return _gameGuide.get(); }

std::string GuideManager::guideSaid(int index) {
    const auto& saids = Lang::GUIDEMANAGER_SAIS;
    return index >= 0 && index < int(saids.size()) ? std::string(saids[std::size_t(index)]) : std::string();
}

void GuideManager::onCreatePlayerSuccess() { init(); }

// The first reply goes through init, which also creates missing progress and notifies the bottom
// board. Later ones only replace the flags, and an absent or empty value leaves them alone.
void GuideManager::onUserData() {
    if (!_isInit) {
        init();
        return;
    }
    if (auto stored = common::DataPersistenceServer::getValueForKey(KEY); stored && !stored->empty()) setFlags(*stored);
}

void GuideManager::init() {
    if (auto stored = storedInUserData(); stored && !stored->empty()) {
        // A progress that cannot be read is left on the server as it is: the tutorial starts
        // over in this run, and only a finished step saves.
        if (!setFlags(*stored)) _guideInfo.assign(STEP_COUNT, 0);
    } else {
        // A new progress is 21 zeros and is saved at once.
        _guideInfo.assign(STEP_COUNT, 0);
        save();
    }
    // Set before the bottom board is called, because isNeedGuide answers false until then.
    _isInit = true;
    if (GameUI* ui = GameUI::current())
        if (BottomBoard* bottom = ui->bottomBoard.get()) bottom->showGuideView();
}

bool GuideManager::setFlags(const std::string& stored) {
    // Commas are one fewer than flags: 63 of them make 64 flags and pass, 64 are refused. The
    // check comes before the clear below, so a refusal leaves the old flags intact.
    if (stored.size() > MAX_FLAGS_TEXT || std::count(stored.begin(), stored.end(), ',') >= MAX_FLAGS) {
        ::client::common::Debug::fmTrace("GuideManager: the stored progress (" + std::to_string(stored.size()) +
                                         " bytes) is past " + std::to_string(MAX_FLAGS) + " flags, kept as it was");
        return false;
    }
    _guideInfo.clear();
    std::size_t begin = 0;
    while (true) {
        // Each pass takes the text up to the next comma, and the last part runs to the end. For
        // example, "1,,x" gives 1, 0, 0.
        const std::size_t end = stored.find(',', begin);
        const std::string_view part(stored.data() + begin, (end == std::string::npos ? stored.size() : end) - begin);
        int value = 0;
        // A flag that is not a whole number reads as not done.
        if (std::from_chars(part.data(), part.data() + part.size(), value).ec != std::errc{}) value = 0;
        _guideInfo.push_back(value);
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return true;
}

// Steps past the end of a short progress read as not done.
int GuideManager::flag(int step) const {
    return step >= 0 && step < int(_guideInfo.size()) ? _guideInfo[std::size_t(step)] : 0;
}

// With flags 1,1,0 step 2 is due, but step 3 is not, since the step before it is still open. Step
// 0 has no step before it and needs only its own flag.
bool GuideManager::isNeedGuide(int step) const {
    if (!_isInit || !validStep(step)) return false;
    if (step == 0) return flag(0) == 0;
    return flag(step) == 0 && flag(step - 1) == 1;
}

void GuideManager::showGuide(int step, int indexSaidContent, float circleX, float circleY,
                             std::function<void()> funcFinish, float circleScale, int arrowDirection, float npcX,
                             float npcY) {
    hideGuide();
    ::client::common::Debug::fmTrace(TRACE + std::to_string(step));
    engine::display::Stage* stage = UiStage::get();
    if (!stage) return;
    auto overlay = std::make_unique<GameGuide>(guideSaid(indexSaidContent), step, circleX, circleY, circleScale,
                                               arrowDirection, npcX, npcY);
    // The stage owns the overlay; the manager keeps only a reference to it.
    _gameGuide = &stage->addChild(std::move(overlay));
    _onFinishGuide = std::move(funcFinish);
}

void GuideManager::finishOneGuide(int step) {
    if (!validStep(step)) return;
    // A short progress grows with zeros: finishing step 4 with two flags 1,1 gives 1,1,0,0,1.
    if (int(_guideInfo.size()) <= step) _guideInfo.resize(std::size_t(step) + 1, 0);
    _guideInfo[std::size_t(step)] = 1;
    save();
    // Hiding must come before the finish action, or it would take away the next step's overlay
    // when that action shows one.
    hideGuide();
    // A copy: the action may show the next step, which replaces the stored one.
    if (std::function<void()> finish = _onFinishGuide) finish();
}

void GuideManager::hideGuide() {
    if (GameGuide* overlay = _gameGuide.get()) overlay->removeFromParent(true);
    _gameGuide.reset();
}

// An empty progress counts as unfinished.
bool GuideManager::isFinished() const { return !_guideInfo.empty() && _guideInfo.back() == 1; }

// Writes the same comma-joined form that setFlags reads.
std::string GuideManager::guideInfoText() const {
    std::string text;
    for (std::size_t i = 0; i < _guideInfo.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(_guideInfo[i]);
    }
    return text;
}

// Sent and forgotten: a lost save is not repeated, and the next one carries every flag.
void GuideManager::save() {
    // The value must be set first, as the send takes no data of its own.
    common::DataPersistenceServer::setKeyValue(KEY, guideInfoText());
    common::DataPersistenceServer::sendToServer();
}

}  // namespace client::ui::displays::guide
