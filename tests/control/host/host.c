#include <stdio.h>
#include <string.h>

#include "trellis/sdk.h"

#define CHECK(condition)                                                                  \
    if (!(condition)) {                                                                   \
        fprintf(stderr, "line %d: last error %u\n", __LINE__, U7_NET_DVR_GetLastError()); \
        return 1;                                                                         \
    }

int runHost(uint16_t port, const char* userName, const char* password) {
    VEXO_NET_DVR_DEVICEINFO info;
    VEXO_NET_DVR_VILOST loss;
    DeviceSupportAbility groups[10];
    uint32_t filled = 0;

    CHECK(U7_NET_DVR_Init());
    const int32_t user = U7_NET_DVR_Login("127.0.0.1", port, userName, password, &info);
    CHECK(user > 0);

    CHECK(U7_NET_DVR_GetDVRConfig(user, U7_NET_DVR_GET_VILOST, info.byFirstChannel, &loss, sizeof loss, &filled));
    loss.ArmSchedule[2][0].StopHour = 9;
    CHECK(U7_NET_DVR_SetDVRConfig(user, U7_NET_DVR_SET_VILOST, info.byFirstChannel, &loss, sizeof loss));
    CHECK(VEXO_NET_DVR_GetDVRConfig(user, U7_NET_DVR_GET_VILOST, info.byFirstChannel, &loss, sizeof loss, &filled));
    CHECK(loss.ArmSchedule[2][0].StopHour == 9);

    CHECK(U7_NET_DVR_GetDeviceAbility(user, VEXO_ABILITY_GUI, NULL, 0, groups, sizeof groups));
    CHECK(groups[0].AbilityType == VEXO_ABILITY_GUI_DEVICE);
    CHECK(U7_NET_DVR_ControlV2(user, 111, 1, 0) == 1);

    CHECK(U7_NET_DVR_Logout(user));
    CHECK(!U7_NET_DVR_RebootDVR(user) && strcmp(U7_NET_DVR_GetErrorMsg(), "Parameter error") == 0);
    CHECK(U7_NET_DVR_Cleanup());

    /* A host may also end while it is logged in, and must not crash for it. */
    CHECK(U7_NET_DVR_Init());
    CHECK(U7_NET_DVR_Login("localhost", port, userName, password, &info) > user);
    return 0;
}
