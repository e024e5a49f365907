/*
 * Declares the record that groups missions under a chapter number; FBSubData carries an array of
 * them, and each holds its FBSubMission entries by value.
 */
#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/ArrayObj.h"
#include "client/idea/fb/protocol/FBSubMission.h"

namespace client::idea::fb::protocol {

// The missions of one dungeon.
class FBSubChapter : public ::client::net::data::ProtoObj {
public:
    RECORD(FBSubChapter);
    FIELD(int, chapter, 0);
    FIELD(::client::net::data::ArrayObj<FBSubMission>, missions);
};

}  // namespace client::idea::fb::protocol
