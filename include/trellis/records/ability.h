/* What a device can do: the ability types of VEXO_NET_DVR_GetDeviceAbility and the records that answer them. */
#pragma once

#include "trellis/types.h"

typedef enum VEXO_ABILITY_TYPE {
    /* These carry an input to the device; the SDK reads nothing from their answers. */
    VEXO_ABILITY_TEXT = 0, /* the input is a text */
    VEXO_ABILITY_TEXT_EX = 4,
    VEXO_ABILITY_VCA = 0x110, /* the input is four bytes: type, mode and two reserved */

    VEXO_ABILITY_MATRIX = 0x200, /* one VEXO_NET_DVR_MATRIX_ABILITY */
    /* One VEXO_NET_DVR_ENCODE_ABILITY; the input is a 32-bit channel number in the device's numbering. Any of 64
     * channels can be asked for, so on a device whose first channel is 1, the value 64 asks for channel 64. */
    VEXO_ABILITY_ENCODE = 0x400,
    VEXO_ABILITY_ENCODE_V2 = 0x401, /* one VEXO_NET_DVR_ENCODE_ABILITY_V2; the same input */

    /* One VEXO_NET_DVR_ENCODE_ABILITY per channel. */
    VEXO_ABILITY_ENCODE_LISTS = 0x500,
    VEXO_ABILITY_ENCODE_LISTS_EX = 0x600,

    /* From here on: DeviceSupportAbility entries; the optional input is a VEXO_NET_DVR_SUPPORT_QUERY. */
    VEXO_ABILITY_SUPPORT_FIRST = 0x800,
    VEXO_ABILITY_SENSOR = 0x801,
    VEXO_ABILITY_SUPPORT_LAST = 0x802,
    VEXO_ABILITY_GUI = 0x900, /* the entries of all the groups below */
    VEXO_ABILITY_GUI_DEVICE = 0x902,
    VEXO_ABILITY_GUI_CHANNEL = 0x903,
    VEXO_ABILITY_GUI_NETWORK = 0x904,
    VEXO_ABILITY_GUI_ALARM = 0x905,
    VEXO_ABILITY_GUI_ACCOUNT = 0x906,
    VEXO_ABILITY_GUI_SYSTEM = 0x907,
    VEXO_ABILITY_GUI_OTHER = 0x908 /* rows of the image-colour dialog and of the device page */
} VEXO_ABILITY_TYPE;

enum {
    VEXO_SUPPORT_ABILITY_WORDS = 14,
    VEXO_ENCODE_ABILITY_ENTRIES = 256,
    VEXO_ENCODE_ABILITY_ITEMS = 12,
    VEXO_ENCODE_ABILITY_ITEMS_V2 = 32
};

typedef struct VEXO_NET_DVR_SUPPORT_QUERY {
    uint32_t dwStartChannel;
    uint32_t dwChannelCount;
    uint32_t dwRes[VEXO_SUPPORT_ABILITY_WORDS];
} VEXO_NET_DVR_SUPPORT_QUERY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SUPPORT_QUERY, 64);

/* Which pages and rows of one part of the user interface the device supports. The words hold two-bit states from bit 0
 * upward: 0 shown, 1 hidden, 2 shown but disabled. The alarm and account groups give one bit to a page: 1 hidden. */
typedef struct DeviceSupportAbility {
    uint32_t AbilityType; /* VEXO_ABILITY_TYPE; 0 marks an empty entry */
    uint16_t Channel;
    uint16_t Supported; /* the whole group: 0 hidden, 1 or 2 shown */
    uint32_t Res1;      /* the group's pages */
    uint32_t Res2, Res3, Res4, Res5, Res6, Res7, Res8, Res9, Res10, Res11, Res12, Res13, Res14; /* their rows */
} DeviceSupportAbility;
TRELLIS_ASSERT_SIZE(DeviceSupportAbility, 64);

/* The kind of value that an encoding ability item lists. */
typedef enum VEXO_ENCODE_ITEM_TYPE {
    VEXO_ENCODE_ITEM_MAIN_RESOLUTION = 1,
    VEXO_ENCODE_ITEM_SUB_RESOLUTION = 2,
    VEXO_ENCODE_ITEM_MAIN_FRAME_RATE = 4,
    VEXO_ENCODE_ITEM_MAIN_BIT_RATE = 6,
    VEXO_ENCODE_ITEM_MAIN_STREAM_TYPE = 8,
    VEXO_ENCODE_ITEM_SUB_BIT_RATE = 13,
    VEXO_ENCODE_ITEM_SUB_FRAME_RATE = 15,
    VEXO_ENCODE_ITEM_SUB_STREAM_TYPE = 16
} VEXO_ENCODE_ITEM_TYPE;

typedef struct VEXO_NET_DVR_ENCODE_ABILITY_ENTRY {
    uint32_t dwValue; /* the code that the device accepts in encoding records */
    char szName[VEXO_NAME_LEN];
    uint8_t byRes[16];
} VEXO_NET_DVR_ENCODE_ABILITY_ENTRY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ENCODE_ABILITY_ENTRY, 52);

typedef struct VEXO_NET_DVR_ENCODE_ABILITY_ITEM {
    uint32_t dwType; /* VEXO_ENCODE_ITEM_TYPE */
    uint8_t byRes[32];
    uint32_t dwEntryCount;
    VEXO_NET_DVR_ENCODE_ABILITY_ENTRY struEntry[VEXO_ENCODE_ABILITY_ENTRIES];
} VEXO_NET_DVR_ENCODE_ABILITY_ITEM;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ENCODE_ABILITY_ITEM, 13352);

/* The encoding values that one channel offers. Both layouts are too large for a thread's stack. */
typedef struct VEXO_NET_DVR_ENCODE_ABILITY {
    uint32_t dwSize;
    uint32_t dwItemCount;
    VEXO_NET_DVR_ENCODE_ABILITY_ITEM struItem[VEXO_ENCODE_ABILITY_ITEMS];
} VEXO_NET_DVR_ENCODE_ABILITY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ENCODE_ABILITY, 160232);

typedef struct VEXO_NET_DVR_ENCODE_ABILITY_V2 {
    uint32_t dwSize;
    uint32_t dwItemCount;
    VEXO_NET_DVR_ENCODE_ABILITY_ITEM struItem[VEXO_ENCODE_ABILITY_ITEMS_V2];
} VEXO_NET_DVR_ENCODE_ABILITY_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ENCODE_ABILITY_V2, 427272);

/* The outputs of a matrix decoder; a row of window modes belongs to one output. */
typedef struct VEXO_NET_DVR_MATRIX_ABILITY {
    uint32_t dwSize;
    uint8_t byDecoderChannelCount;
    uint8_t byStartChannel;
    uint8_t byVGACount;
    uint8_t byBNCCount;
    uint8_t byVGAWindowMode[8][12];
    uint8_t byBNCWindowMode[4];
    uint8_t byDSPCount;
    uint8_t byHDMICount;
    uint8_t byDVICount;
    uint8_t byRes1[13];
    uint8_t bySupportResolution[64];
    uint8_t byHDMIWindowMode[4][8];
    uint8_t byDVIWindowMode[4][8];
    uint8_t byRes2[24];
} VEXO_NET_DVR_MATRIX_ABILITY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_ABILITY, 276);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_MATRIX_ABILITY, bySupportResolution, 124);
