/* Every record that the SDK exchanges with its host. */
#pragma once

#include "trellis/records/detection.h"
