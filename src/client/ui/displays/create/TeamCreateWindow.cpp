/*
 * Builds the naming form from top to bottom, then handles two exchanges through the current
 * PlayerCreateManager: asking for a random name and sending the chosen one. configUI keeps node
 * references to the controls it makes, and the later handlers reach the controls through them. A
 * random name is requested at the end of building or by the dice button, and comes back through
 * onRandName, which fills the input and takes the loading screen down. The rename flag picks the
 * heading, the starting text, the invitation row and the command behind OK.
 */
#include "client/ui/displays/create/TeamCreateWindow.h"

#include "client/FontSize.h"
#include "client/GlobalVars.h"
#include "client/Lang.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/kit/Builder.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::create {

using components::Loading;
using kit::Builder;

namespace {

constexpr std::uint32_t INPUT_COLOR = 0xF28201;
constexpr float INSET_X = 16;
constexpr float INSET_Y = 12;
constexpr float PROMPT_HEIGHT = 40;
constexpr float ROW_GAP = 16;
constexpr float OK_GAP = 20;
const char* const CODE_PROMPT = "请输入好友邀请码(可为空)。";

// Null settings count as closed, so the invitation row is then left out.
bool invitationOpen() {
    const auto& setting = GlobalVars::setting();
    return setting && setting->openInv;
}

}  // namespace

TeamCreateWindow::TeamCreateWindow(bool isRename) : KLPopupWindow(isRename), _isRename(isRename) {
    setDesignHeight(HEIGHT);
}

TeamCreateWindow::~TeamCreateWindow() = default;

// The atlas is registered ahead of the base's own start-up; configUI later fetches it by the same
// name for its pictures.
void TeamCreateWindow::initialize() {
    addAtlas(ATLAS);
    KLPopupWindow::initialize();
}

// Gives an empty string when there is no player or the player has no name. OK refuses empty input,
// so in that case the unchanged-name check in createHandler can't match.
std::string TeamCreateWindow::currentName() {
    const auto& player = croe::GameHandle::getInstance().data().player;
    return player ? player->name.value_or("") : std::string();
}

// Lays the rows out with a running y. The prompt starts at panel.y + 12 and the name input at
// panel.y + 52; with an input h high, the invitation prompt follows at panel.y + 68 + h and its
// input at panel.y + 108 + h. A new row must advance y by its height, or the next one is drawn
// over it.
void TeamCreateWindow::configUI() {
    const Atlas atlas = getAtlas(ATLAS);
    const Builder build(*this, atlas, _subscriptions);
    const float width = windowBox().width;
    const kit::Box panel = panelBox();

    if (_isRename) {
        setTitle(std::string(Lang::TEAMCREATEWINDOW_BOAT_1));
    } else {
        const Builder::Size heading = build.regionSize("text_chuangjianduiwu");
        build.image("text_chuangjianduiwu", (width - heading.width) / 2, 14);
    }
    const kit::TextStyle promptStyle{.size = float(FontSize::H2()), .wordWrap = false, .markup = false};
    float y = panel.y + INSET_Y;
    build.text(std::string(Lang::TEAMCREATEWINDOW_BOAT_2), {panel.x + INSET_X, y, panel.width - INSET_X, PROMPT_HEIGHT},
               promptStyle);
    y += PROMPT_HEIGHT;

    const Builder::Size random = build.regionSize("btn_upSkin");
    // The 50 covers the left inset of 16, the gap of 10 before the dice and 24 left free on the
    // right. In a panel 500 wide with a 60 wide button, the input is 390 wide, from 16 to 406, and
    // the button runs from 416 to 476.
    const float inputWidth = panel.width - 50 - random.width;
    const float inputHeight = build.regionSize("inputSkin").height;
    // Shared by both inputs, so the invitation code has the same length limit as the name.
    auto styleInput = [](engine::ui::TextInput& input) {
        input.setColor(INPUT_COLOR);
        input.setMaxChars(NAME_MAX_CHARS);
    };
    const kit::InputSpec input{.skin = kit::picture("inputSkin"), .size = {inputWidth, 0}};
    engine::ui::TextInput& name = build.input(input, kit::at(panel.x + INSET_X, y));
    styleInput(name);
    _input = &name;
    // The dice beside the input, centred on it.
    _randBtn = &build.within({panel.x + INSET_X + inputWidth + 10, y, random.width, inputHeight})
                    .button({.up = "btn_upSkin", .down = "btn_downSkin", .skins = atlas}, kit::centreLeft(),
                            [this] { requestRandomName(); });
    y += inputHeight + ROW_GAP;

    // Without this row _codeinput stays null, and createHandler sends an empty code.
    if (!_isRename && invitationOpen()) {
        build.text(CODE_PROMPT, {panel.x + INSET_X, y, panel.width - INSET_X, PROMPT_HEIGHT}, promptStyle);
        y += PROMPT_HEIGHT;
        engine::ui::TextInput& code = build.input(input, kit::at(panel.x + INSET_X, y));
        styleInput(code);
        _codeinput = &code;
    }

    // OK centred under the panel's bottom edge, in the frame's room below it: inside the panel it
    // would meet the invitation-code input, on the edge it would sit on the panel's frame.
    _createBtn = &build.button({.up = "btn_red_big",
                                .down = "btn_red_big_down",
                                .icon = "text_ok",
                                .downIcon = "text_ok_down",
                                .skins = atlas},
                               kit::topCentre(0, panel.y + panel.height + OK_GAP), [this] { createHandler(); });

    // Filling the name comes last, when _input is already set, so that onRandName has a field to
    // write to.
    if (_isRename) {
        name.setText(currentName());
    } else {
        requestRandomName();
    }
}

// The loading screen goes up only when the manager returns true; onRandName is what takes it down
// again.
void TeamCreateWindow::requestRandomName() {
    data::PlayerCreateManager* manager = data::PlayerCreateManager::current();
    if (!manager || !manager->requestRandomName()) return;
    Loading::showLoading();
}

void TeamCreateWindow::close() { closeWindow(); }

bool TeamCreateWindow::closed() const { return disposed(); }

// The name is dropped when the window is off the stage or its atlas is not loaded, but the loading
// screen is hidden in either case.
void TeamCreateWindow::onRandName(const std::string& name) {
    if (inStage() && atlasLoadComplete())
        if (engine::ui::TextInput* input = _input.get()) input->setText(name);
    Loading::hideLoading();
}

void TeamCreateWindow::createHandler() {
    engine::ui::TextInput* input = _input.get();
    // An empty name does nothing.
    if (!input || input->text().empty()) return;
    const std::string name = input->text();
    if (_isRename) {
        // An unchanged name ends in a notice: no command goes out, and the window stays open with
        // no loading screen.
        if (name == currentName()) {
            croe::GameHandle::getInstance().addSystemNotice(std::string(Lang::TEAMCREATEWINDOW_BOAT_2));
            return;
        }
        if (data::PlayerCreateManager* manager = data::PlayerCreateManager::current())
            manager->requestPlayerRename(name);
        Loading::showLoading();
        return;
    }
    const engine::ui::TextInput* code = _codeinput.get();
    if (data::PlayerCreateManager* manager = data::PlayerCreateManager::current())
        manager->onCreatePlayer(name, code ? code->text() : std::string());
    Loading::showLoading();
}

}  // namespace client::ui::displays::create
