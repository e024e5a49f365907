#pragma once

// The screen slots the game's composition fills (client::Game::compose), which the screen
// framework skips while they are unset: the maker of the bottom board, the page class of the
// notice layer and the maker of the title bar's info view. Each is defined beside its slot; the
// unset-hook check reads them.
namespace client::ui {

bool bottomBoardFactorySet();
bool noticeUIClassSet();

}  // namespace client::ui

namespace client::ui::displays::title {

bool infoViewFactorySet();

}  // namespace client::ui::displays::title
