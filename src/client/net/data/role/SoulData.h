#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::role {

// A count of souls or of equipment fragments (module 8, action 7; module 5, action 8). A soul's
// id is its crew member's id plus 1000000; a fragment's id plus 9000000 is its equipment's id.
class SoulData : public ProtoObj {
 public:
  int id = 0;
  int count = 0;

  const FieldTable& fields() const override;
};

}  // namespace client::net::data::role
