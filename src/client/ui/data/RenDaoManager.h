#pragma once

namespace client::ui::data {

// The shells: the shell module's requests for the screens. The owned shells are the data
// centre's stored "openRenDaoPage" record, which the panel reply fills.
class RenDaoManager {
public:
    RenDaoManager() = default;
    RenDaoManager(const RenDaoManager&) = delete;
    RenDaoManager& operator=(const RenDaoManager&) = delete;

    // The owned shells, the current trader and the free buys used (module 32, action 1).
    void requestOpenPanel();
};

}  // namespace client::ui::data
