/* Every record that the SDK exchanges with its host. */
#pragma once

#include "trellis/records/ability.h"
#include "trellis/records/alarm.h"
#include "trellis/records/detection.h"
#include "trellis/records/device.h"
#include "trellis/records/disk.h"
#include "trellis/records/encoding.h"
#include "trellis/records/network.h"
#include "trellis/records/picture.h"
#include "trellis/records/service.h"
#include "trellis/records/user.h"
