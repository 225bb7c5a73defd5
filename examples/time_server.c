/* Prints the time server that a recorder uses.
 * Build: cc time_server.c -o time_server $(pkg-config --cflags --libs trellis) */
#include <stdio.h>
#include <stdlib.h>
#include <trellis/sdk.h>

static int fail(const char* what) {
    fprintf(stderr, "Cannot %s: %s\n", what, U7_NET_DVR_GetErrorMsg());
    return EXIT_FAILURE;
}

static int printTimeServer(int32_t userId) {
    VEXO_NET_DVR_NTPCFG ntp;
    uint32_t filled;
    if (!U7_NET_DVR_GetDVRConfig(userId, U7_NET_DVR_GET_NTPCFG, U7_NET_DVR_NO_CHANNEL, &ntp, sizeof ntp, &filled)) {
        return fail("read the time settings");
    }
    /* A text that fills its member has no final zero. */
    printf("Time server: %.*s, port %d\n", (int)sizeof ntp.szServer, ntp.szServer, ntp.wPort);
    return EXIT_SUCCESS;
}

int main(int argc, char** argv) {
    const char* password = getenv("RECORDER_PASSWORD");
    if (argc != 4 || password == NULL) {
        fputs("usage: time_server ADDRESS PORT USER, with the password in RECORDER_PASSWORD\n", stderr);
        return EXIT_FAILURE;
    }
    if (!U7_NET_DVR_Init()) {
        fputs("Cannot start the SDK\n", stderr);
        return EXIT_FAILURE;
    }
    VEXO_NET_DVR_DEVICEINFO device;
    const int32_t userId = U7_NET_DVR_Login(argv[1], (uint16_t)atoi(argv[2]), argv[3], password, &device);
    int status;
    if (userId < 0) {
        status = fail("log in");
    } else {
        status = printTimeServer(userId);
        U7_NET_DVR_Logout(userId);
    }
    U7_NET_DVR_Cleanup();
    return status;
}
