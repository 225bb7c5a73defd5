// The U7_NET_* functions, expanded from the TRELLIS_TWIN and TRELLIS_FIXED lines of the public headers.

#include "Signature.h"

#define TRELLIS_TWIN(name, count)                                                  \
    TRELLIS_DECLARE_TWIN(name);                                                    \
    extern "C" Signature<decltype(VEXO_NET_DVR_##name)>::Result U7_NET_DVR_##name( \
        PARAMETERS_##count(VEXO_NET_DVR_##name)) {                                 \
        return VEXO_NET_DVR_##name(ARGUMENTS_##count);                             \
    }

#define FORWARD_WITHOUT_ARGUMENTS(Result, facade, twin) \
    TRELLIS_API Result twin(...);                       \
    TRELLIS_API Result facade(...) {                    \
        return twin();                                  \
    }

#define TRELLIS_FIXED(result, facade, twin) FORWARD_WITHOUT_ARGUMENTS(int32_t, facade, twin)
#define TRELLIS_FIXED_CLEARING_ERROR TRELLIS_FIXED
#define TRELLIS_FIXED_VOID(facade, twin) FORWARD_WITHOUT_ARGUMENTS(void, facade, twin)

#include "trellis/sdk.h"

// The ones that do not simply forward.

uint32_t U7_NET_DVR_SetCheckUserCallBack(VEXO_UNUSED_CALLBACK /*callback*/, void* /*user*/) {
    return 0;
}

int32_t U7_NET_DVR_ManagerSVRSendMessage(...) {
    return 0;
}

int32_t U7_NET_DVR_PlayBackControlEx(VEXO_NET_DVR_PLAYBACKCONTROLREQ* request) {
    if (!request) {
        return VEXO_NET_DVR_PlayBackControlEx(nullptr);
    }
    VEXO_NET_DVR_PLAYBACKCONTROLREQ copy = *request;
    const int32_t result = VEXO_NET_DVR_PlayBackControlEx(&copy);
    *request = copy;
    return result;
}
