#pragma once

#include "client/net/client/listeners/ISpiritListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the shell module: the panel and the results under the shell screens' UI keys,
// the shell pushes to the shell manager. Holds no state.
class ModSpirit : public engine::core::Trackable, public net::client::listeners::ISpiritListener {
public:
    void onOpen(std::shared_ptr<net::data::spirit::SpiritPanelData> data) override;
    // The level-up page gets the shell first; then the manager patches the stored panel.
    void onLevelUp(std::shared_ptr<net::data::spirit::SpiritData> data) override;
    void onQuerySoulRes(std::shared_ptr<net::data::spirit::SpiritSoulRes> data) override;
    void onExchangeSpiritRes(std::shared_ptr<net::data::spirit::SpiritExchangeRes> data) override;
    void onSpiritLearnRes(std::shared_ptr<net::data::spirit::SpiritLearnRes> data) override;
    // A push of one shell: the manager patches it in, and no screen is called.
    void onUpdateSpiritInfo(std::shared_ptr<net::data::spirit::SpiritData> data) override;
    void onSpiritMultiLearnRes(std::shared_ptr<net::data::spirit::SpiritMultiLearnRes> data) override;
};

}  // namespace client::game::mod
