/* The command numbers of U7_NET_DVR_GetDVRConfig and U7_NET_DVR_SetDVRConfig. Each is named after the record that it
 * carries: U7_NET_DVR_GET_NTPCFG reads a VEXO_NET_DVR_NTPCFG. commands.def lists them, with what each carries. */
#pragma once

/* The channel argument for a record that belongs to the whole device. */
#define U7_NET_DVR_NO_CHANNEL 0xFFFFFFFFu

typedef enum U7_NET_DVR_COMMAND {
#define U7_RECORD(NAME, get, getType, set, ...) U7_NET_DVR_GET_##NAME = get, U7_NET_DVR_SET_##NAME = set,
#define U7_RECORD_GET(NAME, get, ...) U7_NET_DVR_GET_##NAME = get,
#define U7_LIST U7_RECORD
#define U7_LIST_GET U7_RECORD_GET
#define U7_ARRAY U7_RECORD
#include "trellis/commands.def"
} U7_NET_DVR_COMMAND;
