// Field tables of one user account, for the table of accounts and for the answers that carry a single one.
#pragma once

#include "codec/Fields.h"
#include "trellis/records/user.h"

namespace codec {

/// A reader clears the rights whose masks the element lacks.
void account(Fields& f, VEXO_NET_DVR_USER_INFO& r);
void accountV2(Fields& f, VEXO_NET_DVR_USER_INFO_V2& r);

}  // namespace codec
