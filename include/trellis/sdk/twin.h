/* How the headers declare the VEXO_NET_DVR_* twin of a U7_NET_DVR_* function. */
#pragma once

#include "trellis/types.h"

#define TRELLIS_DECLARE_TWIN(name) TRELLIS_API __typeof__(U7_NET_DVR_##name) VEXO_NET_DVR_##name

/* A twin to which the facade function passes its arguments, `count` in all, unchanged. The library defines this to
 * generate the facade. */
#ifndef TRELLIS_TWIN
#define TRELLIS_TWIN(name, count) TRELLIS_DECLARE_TWIN(name)
#endif
