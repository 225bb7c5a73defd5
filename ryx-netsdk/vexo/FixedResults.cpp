// The functions that do nothing, expanded from their list in the public header.

#include "data/SharedState.h"
#include "vexo/CallSite.h"

#define FIXED_FUNCTION(name, result) \
    TRELLIS_API int32_t name(...) {  \
        const CallFrame frame;       \
        return result;               \
    }

#define TRELLIS_FIXED(result, facade, twin) FIXED_FUNCTION(twin, result)
#define TRELLIS_FIXED_CLEARING_ERROR(result, facade, twin) FIXED_FUNCTION(twin, failWith(U7_ERR_NONE, result))
#define TRELLIS_FIXED_VOID(facade, twin) \
    TRELLIS_API void twin(...) {         \
        const CallFrame frame;           \
    }

#include "trellis/sdk/fixed.h"

FIXED_FUNCTION(VEXO_NET_DVR_EnableAudio, failWith(U7_ERR_NONE, 0))
FIXED_FUNCTION(VEXO_NET_DVR_ManagerSVRSendMessage, 1)
