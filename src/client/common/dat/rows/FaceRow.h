#pragma once

#include <string>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A picture of a face row: the region it shows.
class FacePictureRow : public TableRow {
public:
    RECORD(FacePictureRow, TableRow);
    FIELD(String, texture);
};

// A face's row of table "Face", keyed by face id: its name and its pictures.
class FaceRow : public TableRow {
public:
    RECORD(FaceRow, TableRow);
    FIELD(String, name);
    FIELD(FacePictureRow, icon);
    FIELD(FacePictureRow, body);
    FIELD(FacePictureRow, bodyName);

    // The number between the first and a second underscore of the body's region ("Face_1203"
    // and "Face_1203_b" both give "1203"), which names the body's atlas; empty without one.
    std::string bodyNumber() const;
};

inline constexpr SheetName<FaceRow> FACE_SHEET{DatType::Face, {}};

}  // namespace client::common::dat
