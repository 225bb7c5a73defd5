/* What every Trellis header builds on: the export mark, layout assertions and the small records that others embed.
 *
 * Records are little-endian and have no hidden padding; pass them naturally aligned. A text member holds bytes in the
 * recorder's own encoding and ends at its first zero or at the end of the member. Members named "Res" are reserved:
 * hand back what was read. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define TRELLIS_API extern "C" __attribute__((visibility("default")))
#define TRELLIS_ASSERT static_assert
#else
#define TRELLIS_API extern __attribute__((visibility("default")))
#define TRELLIS_ASSERT __extension__ _Static_assert /* so that C99 will do */
#endif

#define TRELLIS_ASSERT_SIZE(type, bytes) TRELLIS_ASSERT(sizeof(type) == (bytes), "size of " #type)
#define TRELLIS_ASSERT_OFFSET(type, member, offset) \
    TRELLIS_ASSERT(offsetof(type, member) == (offset), "offset of " #type "." #member)

enum {
    VEXO_NAME_LEN = 32,
    VEXO_PASSWD_LEN = 16,
    VEXO_SERIALNO_LEN = 48,
    VEXO_IPV4_LEN = 16,
    VEXO_IPV6_LEN = 128,
    VEXO_MACADDR_LEN = 6,
    VEXO_MAX_CHANNELS = 16,    /* in the first layout of a record */
    VEXO_MAX_CHANNELS_V2 = 64, /* in the later layouts */
    VEXO_MAX_ALARMOUT = 4,
    VEXO_MAX_DAYS = 7,
    VEXO_MAX_SEGMENTS = 8 /* of one day */
};

/* Wall-clock time of the recorder, with no zone. */
typedef struct VEXO_NET_DVR_TIME {
    int32_t dwYear;
    int32_t dwMonth; /* 1 to 12 */
    int32_t dwDay;   /* 1 to 31 */
    int32_t dwHour;
    int32_t dwMinute;
    int32_t dwSecond;
} VEXO_NET_DVR_TIME;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_TIME, 24);

typedef struct VEXO_NET_DVR_IPADDR {
    char szIpV4[VEXO_IPV4_LEN]; /* dotted form */
    char szIpV6[VEXO_IPV6_LEN];
} VEXO_NET_DVR_IPADDR;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_IPADDR, 144);

/* One segment of a day; all zeros is no segment. */
typedef struct VEXO_NET_DVR_SCHEDTIME {
    uint8_t StartHour;
    uint8_t StartMinute;
    uint8_t StopHour;
    uint8_t StopMinute;
} VEXO_NET_DVR_SCHEDTIME;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SCHEDTIME, 4);

/* When an alarm is armed. Day 0 is Monday; a day's segments stand in no particular order. */
typedef VEXO_NET_DVR_SCHEDTIME VEXO_NET_DVR_SCHEDULE[VEXO_MAX_DAYS][VEXO_MAX_SEGMENTS];

typedef enum VEXO_HANDLE_ACTION {
    VEXO_HANDLE_MONITOR = 0x01, /* shows the alarm on the recorder's monitor */
    VEXO_HANDLE_AUDIO = 0x02,
    VEXO_HANDLE_CENTER = 0x04, /* uploads it to the centre */
    VEXO_HANDLE_OUTPUTS = 0x08,
    VEXO_HANDLE_EMAIL = 0x10
} VEXO_HANDLE_ACTION;

/* What the recorder does when an alarm goes off. */
typedef struct VEXO_NET_DVR_HANDLEEXCEPTION {
    uint32_t HandleType;                    /* a set of VEXO_HANDLE_ACTION */
    uint8_t RelAlarmOut[VEXO_MAX_ALARMOUT]; /* 1: trigger this output */
} VEXO_NET_DVR_HANDLEEXCEPTION;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HANDLEEXCEPTION, 8);
