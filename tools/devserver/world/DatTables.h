#pragma once

#include <string>
#include <string_view>

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The client's static tables as the world reads them (assets/dat/<name>.json), so the world's
// rules and the client's shown costs come from the same rows. Read once per run; a missing or
// broken table is an empty object.
const Json& datTable(const std::string& name);
// Puts rows in place of the named table for the rest of the run, as if its file held them (an
// object; anything else is an empty table), and returns the rows it replaces: a test's table,
// put back by replacing it again. References datTable gave stay valid and see the new rows.
Json replaceTable(const std::string& name, Json rows);

// A table's rows are read by the client's rule for its table rows, so a value means the same
// to both sides whether the table writes it as a number or as a text:
// - rowInt: a number truncated toward zero (and wrapped to 32 bits), a text read as a decimal
//   number ("12" is 12, "" and "abc" are 0), true 1, anything else 0; a key the row lacks, or a
//   row that is no object, gives fallback.
// - rowNumber: as rowInt, without the truncation and the wrap ("1.5" is 1.5).
// - rowText: a text as it is, a number as its shortest decimal text (3 is "3", 1.5 is "1.5");
//   empty when the row lacks the key.
int rowInt(const Json& row, std::string_view key, int fallback = 0);
double rowNumber(const Json& row, std::string_view key, double fallback = 0);
std::string rowText(const Json& row, std::string_view key);

// The object member of table (a sheet: "tuoBen" of table "TuoBen"); an empty object when the
// table has no such object.
const Json& datSheet(const std::string& table, std::string_view member);
// The row of key in sheet (an object keyed by id); null when there is none or it is no object.
const Json* rowOf(const Json& sheet, std::string_view key);
const Json* rowOf(const Json& sheet, long long id);

}  // namespace devserver::world
