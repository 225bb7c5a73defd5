// The player functions, expanded from their list in the public header.

#define TRELLIS_PLAYER(result, type, name, parameters) \
    TRELLIS_API type name parameters {                 \
        return result;                                 \
    }

#include "trellis/player.h"
