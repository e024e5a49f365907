/*
 * Describes one guild for the ranking, search hits and the detail record, which all reuse this
 * type.
 */
#include "client/net/data/banghui/Banghui.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// The table names members rather than holding values, so a single static copy serves all
// instances.
const FieldTable& Banghui::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(Banghui, banghui_id),
        RECORD_FIELD(Banghui, leader_server_id),
        RECORD_FIELD(Banghui, leader_player_id),
        RECORD_FIELD(Banghui, rank),
        RECORD_FIELD(Banghui, level),
        RECORD_FIELD(Banghui, name),
        RECORD_FIELD(Banghui, leader_name),
        RECORD_FIELD(Banghui, memberCount),
        RECORD_FIELD(Banghui, applied),
        RECORD_FIELD(Banghui, notice),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
