#pragma once

#include <string>

#include "client/ui/common/IReturnable.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Connection.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::chongzhi {

// The own channel's payment centre for one tier: the account and its gold, a refresh of the
// order, and the twelve ways to pay the kept order: the channel's wallet, the bank web payment
// and ten kinds of prepaid card (each on the card page, for orders of at most 500 yuan).
class ChongZhiCenterPage : public components::KLPopupWindow, public common::IReturnable {
public:
    static constexpr const char* ATLAS = "ui_charge_center";
    static constexpr const char* CARD_LIMIT_NOTICE = "充值卡充值最多支持500或500以下";
    static constexpr const char* WEB_TITLE = "易宝网页支付";
    static constexpr const char* WALLET_UNAVAILABLE = "此版本暂不支持支付宝支付，请选择其他支付方式";
    static constexpr long long CARD_LIMIT_FEN = 50000;

    struct Tile {
        const char* picture;
        const char* caption;
        const char* cardKind;  // empty for the wallet and the web payment
    };
    static const std::vector<Tile>& tiles();

    ChongZhiCenterPage(int price, int bonus);
    ~ChongZhiCenterPage() override;

    void configUI() override;
    void returnToLastPnl() override;
    void dispose() override;

    // What a tile does, by its place in the table.
    void onTile(std::size_t place);
    void refresh();
    engine::display::TextField* goldField() const { return _gold.get(); }

private:
    void onCardKind(const std::string& code);
    void redrawGold();

    int _price;
    engine::core::NodeRef<engine::display::TextField> _gold;
    engine::core::Connection _refresh;
    engine::core::Connection _webPay;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chongzhi
