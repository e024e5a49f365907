#pragma once

#include <memory>

namespace client::net::data::spirit {
class SpiritData;
class SpiritExchangeRes;
class SpiritLearnRes;
class SpiritMultiLearnRes;
class SpiritPanelData;
class SpiritSoulRes;
}  // namespace client::net::data::spirit

namespace client::net::client::listeners {

// The replies of module 32. Records are fresh per packet; a listener may keep them.
class ISpiritListener {
public:
    virtual ~ISpiritListener() = default;
    // Shell page: trader position and owned shells (action 1).
    virtual void onOpen(std::shared_ptr<data::spirit::SpiritPanelData> data) = 0;
    // The shell after levelling (action 2).
    virtual void onLevelUp(std::shared_ptr<data::spirit::SpiritData> data) = 0;
    // Shell-essence balance (action 3).
    virtual void onQuerySoulRes(std::shared_ptr<data::spirit::SpiritSoulRes> data) = 0;
    // Shell bought with essence (action 4).
    virtual void onExchangeSpiritRes(std::shared_ptr<data::spirit::SpiritExchangeRes> data) = 0;
    // One shell from a trader (action 5).
    virtual void onSpiritLearnRes(std::shared_ptr<data::spirit::SpiritLearnRes> data) = 0;
    // One shell changed (action 6).
    virtual void onUpdateSpiritInfo(std::shared_ptr<data::spirit::SpiritData> data) = 0;
    // Ten purchases from traders at once (action 7).
    virtual void onSpiritMultiLearnRes(std::shared_ptr<data::spirit::SpiritMultiLearnRes> data) = 0;
};

}  // namespace client::net::client::listeners
