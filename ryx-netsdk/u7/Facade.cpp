// The U7_NET_* functions, expanded from the TRELLIS_TWIN and TRELLIS_FIXED lines of the public headers.

#include <cstddef>
#include <tuple>

namespace {

template <class Function>
struct Signature;

template <class Returned, class... Parameters>
struct Signature<Returned(Parameters...)> {
    using Result = Returned;
    using List = std::tuple<Parameters...>;
};

template <class Function, std::size_t index>
using Parameter = std::tuple_element_t<index, typename Signature<Function>::List>;

}  // namespace

#define PARAMETERS_0(f)
#define PARAMETERS_1(f) Parameter<decltype(f), 0> a1
#define PARAMETERS_2(f) PARAMETERS_1(f), Parameter<decltype(f), 1> a2
#define PARAMETERS_3(f) PARAMETERS_2(f), Parameter<decltype(f), 2> a3
#define PARAMETERS_4(f) PARAMETERS_3(f), Parameter<decltype(f), 3> a4
#define PARAMETERS_5(f) PARAMETERS_4(f), Parameter<decltype(f), 4> a5
#define PARAMETERS_6(f) PARAMETERS_5(f), Parameter<decltype(f), 5> a6
#define PARAMETERS_7(f) PARAMETERS_6(f), Parameter<decltype(f), 6> a7
#define PARAMETERS_8(f) PARAMETERS_7(f), Parameter<decltype(f), 7> a8
#define PARAMETERS_9(f) PARAMETERS_8(f), Parameter<decltype(f), 8> a9

#define ARGUMENTS_0
#define ARGUMENTS_1 a1
#define ARGUMENTS_2 ARGUMENTS_1, a2
#define ARGUMENTS_3 ARGUMENTS_2, a3
#define ARGUMENTS_4 ARGUMENTS_3, a4
#define ARGUMENTS_5 ARGUMENTS_4, a5
#define ARGUMENTS_6 ARGUMENTS_5, a6
#define ARGUMENTS_7 ARGUMENTS_6, a7
#define ARGUMENTS_8 ARGUMENTS_7, a8
#define ARGUMENTS_9 ARGUMENTS_8, a9

// A wrong count does not compile: the definition then contradicts the declaration.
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
