/*
 * Supplies the login reply's table, which extends that of ErrorCode with three fields.
 */
#include "client/net/data/account/LoginRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::account {

const FieldTable& LoginRes::fields() const {
    // The qualified call skips virtual dispatch; a plain fields() would come back here while TABLE
    // is still being built.
    static const FieldTable TABLE{ErrorCode::fields(),
                                  {
                                      RECORD_FIELD(LoginRes, player_id),
                                      RECORD_FIELD(LoginRes, token),
                                      RECORD_FIELD(LoginRes, setting),
                                  }};
    return TABLE;
}

}  // namespace client::net::data::account
