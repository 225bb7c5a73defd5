/*
 * libclipvault: records audio and video frames as AVI files, indexes and recycles them, and plays them back.
 *
 * Rules that hold for every function:
 *  - The result is CLVT_OK or a negative code. Outputs are written only on success.
 *  - Call VEXO_AviFile_Init before, and VEXO_AviFile_UnInit after, all other use. In between, any thread may call
 *    anything. No handle survives VEXO_AviFile_UnInit. In a host of libTrellis, the first U7_NET_DVR_Init and the last
 *    U7_NET_DVR_Cleanup make these two calls, unless the host has started the library before.
 *  - The library copies what it keeps; buffers stay the caller's.
 *  - Times are "local seconds": seconds since 1970 of the local wall clock, so a day is a multiple of 86400.
 *  - Channels are 0..63. Record types are 1..7, and 8 stands for all of them; in a mask, type t is bit t - 1.
 *  - The library prints its log on standard output, from the callers' threads and from its own: lines where a call
 *    fails, and its warnings and errors. A host that writes its own data to standard output finds them among it.
 */
#ifndef CLIPVAULT_CLIPVAULT_H
#define CLIPVAULT_CLIPVAULT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CLVT_API __attribute__((visibility("default")))

enum {
    CLVT_OK = 0,
    CLVT_ERR_FAILED = -1000,
    CLVT_ERR_NOT_INITED = -999,
    CLVT_ERR_NO_MEMORY = -998,
    CLVT_ERR_ARGUMENT = -997,
    CLVT_ERR_HANDLE = -996, /* out of range */
    CLVT_ERR_FILE = -995,   /* missing or unusable */
    CLVT_ERR_NO_ROOM = -994,
    CLVT_ERR_NO_SLOT = -993,
    CLVT_ERR_STARTED = -992,
    CLVT_ERR_NOT_STARTED = -991, /* or a handle that is not in use */
    CLVT_ERR_EXISTS = -990,
    CLVT_ERR_RELEASED = -989,
    CLVT_ERR_NO_MORE = -988,
    CLVT_ERR_END_OF_FILE = -987
};

enum {
    CLVT_CHANNEL_COUNT = 64,
    CLVT_ALL_CHANNELS = -1,
    CLVT_ALL_RECORD_TYPES = 8,
    CLVT_ALL_DAYS = -1,
    CLVT_MAX_FRAME_DATA = 1048576
};

/* ---- Frames ---- */

#define CLVT_FRAME_MAGIC 0xAB010000u

/* Types 18 and 24 are key frames too; 10, 15, 16, 19, 20, 25 and 26 are further dependent video frames. */
enum { CLVT_FRAME_I = 1, CLVT_FRAME_AUDIO = 8, CLVT_FRAME_P = 9 };

enum { CLVT_VIDEO_H264 = 1, CLVT_VIDEO_MJPEG = 2 }; /* any other value counts as H.264 */
enum { CLVT_AUDIO_ALAW = 1, CLVT_AUDIO_MULAW = 2 };

typedef struct _tagVexoIPCVideoHeader {
    uint16_t width;
    uint16_t height;
    uint8_t encoding;
    uint8_t reserved[3];
    uint32_t streamWord; /* the device's own; carried unchanged */
} _tagVexoIPCVideoHeader;

typedef struct _tagVexoIPCAudioHeader {
    uint8_t encoding;
    uint8_t reserved[7];
    uint32_t streamWord;
} _tagVexoIPCAudioHeader;

/*
 * The 36 bytes in front of every frame's data. An audio block may hold several frames of equal length back to back,
 * each after the first with a header of its own.
 */
typedef struct _tagVexoIPCFrameHeader {
    uint32_t magic; /* CLVT_FRAME_MAGIC */
    int32_t type;
    uint32_t sequence;
    uint32_t seconds;
    uint32_t microseconds;
    uint32_t length; /* of the data */
    __extension__ union {
        _tagVexoIPCVideoHeader video;
        _tagVexoIPCAudioHeader audio;
    };
} _tagVexoIPCFrameHeader;

/* ---- Records ---- */

/*
 * Recordings go to a usable partition of priority 1 to 4, the highest first; one of priority 0 or below is never
 * chosen. A priority is kept as it is given, but one above 4 has no rank of its own: such a partition may be chosen
 * before or after a usable one of priority 4.
 */
typedef enum eRecPriority { CLVT_PRIORITY_NEVER = 0, CLVT_PRIORITY_LOWEST = 1, CLVT_PRIORITY_TOP = 4 } eRecPriority;

/* As maxSaveHours: no age limit, and nothing on the partition is ever recycled. */
#define CLVT_KEEP_FOREVER 0xFFFFFFFFu

#pragma pack(push, 4)

typedef struct tagRecPartitionInfo {
    char path[32];         /* absolute mount path */
    int32_t priority;      /* eRecPriority */
    uint64_t recordSpace;  /* bytes that recordings may use */
    uint64_t diskSpace;    /* size of the partition in bytes */
    uint32_t maxSaveHours; /* 0: no age limit */
} tagRecPartitionInfo;

typedef struct tagRecFileInfo {
    char path[128];
    int32_t start;
    int32_t end;
    uint32_t size; /* bytes; UINT32_MAX for a file of that many or more */
    uint32_t typeMask;
} tagRecFileInfo;

#pragma pack(pop)

/* A stretch of continuous recording of one record type. */
typedef struct _PSS_REGSEG {
    int32_t begin;
    int32_t end;
    uint32_t type;
    struct _PSS_REGSEG* next;
} _PSS_REGSEG;

/* ---- Callbacks: they run on the library's threads, and their results are ignored ---- */

/* Called once a second while no partition can take recordings or be made to. `user` is always 0. */
typedef int (*HdFullCBF)(unsigned int user);

enum { CLVT_POP_FRAME = 0, CLVT_POP_END = 2, CLVT_POP_WAITING = 3 };

/*
 * Called on one thread for each channel. `slot` carries the playback handle minus 1. With CLVT_POP_FRAME, `data` is a
 * frame header followed by the frame's data, valid during the call; the other statuses repeat while they hold and
 * carry no frame. The callback must not stop or release its own playback, or remove its own channel.
 */
typedef int (*DataPopCBF)(void* slot, int channel, int keyFrame, unsigned short frameType, long time,
                          unsigned char* data, unsigned long length, unsigned long status, void* user);

/* ---- Start and stop ---- */

CLVT_API int VEXO_AviFile_Init(int unused);
/* Ends every playback and finishes every open file. */
CLVT_API int VEXO_AviFile_UnInit(int unused);

/* ---- Partitions (at most 24) ---- */

/*
 * Takes a partition into use, repairing and indexing what it holds, or changes the settings of a known one. A path
 * that is not absolute, or leads to no existing folder, is refused with CLVT_ERR_ARGUMENT, and nothing is changed. In
 * the caller's record, every '\' of the path becomes '/' and one trailing '/' is dropped, and nothing else of it
 * changes ("/mnt/b/../a//" becomes "/mnt/b/../a/"); the record space is lowered to the disk space. Another process may
 * use the same partition at the same time: each leaves alone the files that the other is writing, and may list, play,
 * recycle and delete those that the other has finished. Each counts in the used space only the files that it found at
 * the start and those that it wrote.
 */
CLVT_API int VEXO_AviFile_AddRecPartition(tagRecPartitionInfo* info);
/* Its recordings stay on the disk. */
CLVT_API int VEXO_AviFile_DelRecPartition(const char* mountPath);
CLVT_API int VEXO_AviFile_GetRecUsedSpace(const char* mountPath, unsigned long long* used);
/* A null callback removes the registration. Waits for a call in progress. */
CLVT_API int VEXO_AviFile_SetDiskGroupFullCallback(HdFullCBF callback, unsigned int unused);

/* ---- Recording (devices 1..255) ---- */

/* The first 31 characters of the id name become a folder name: it holds no slash and is neither "." nor "..". */
CLVT_API int VEXO_AviFile_CreateDevHandle(int* device, const char* idName);
CLVT_API int VEXO_AviFile_ReleaseDevHandle(int device);
/* On a channel that is recording already, changes the record type from here on. */
CLVT_API int VEXO_AviFile_RecStart(int channel, int recordType, int device);
CLVT_API int VEXO_AviFile_RecStop(int channel, int device);
/*
 * Records a frame under the time given. The result is CLVT_OK even if the frame is dropped, as it is before the first
 * key frame, after a gap in the sequence numbers, without a usable partition, or when the disk cannot keep up.
 */
CLVT_API int VEXO_AviFile_DataInput(int channel, const _tagVexoIPCFrameHeader* header, int headerLength,
                                    const char* data, int dataLength, unsigned int seconds, unsigned int microseconds,
                                    int device);

/* ---- What has been recorded ---- */

/* Sets bit i when the device has recordings on the day of start + i * 86400; at most 31 days. */
CLVT_API int VEXO_AviFile_JudgeIFHaveDataByDays(long start, unsigned int days, unsigned int* dayMask, int device);
/* begin and end lie in one day. A list that is not null goes back through VEXO_AviFile_ReleaseRecSegList. */
CLVT_API int VEXO_AviFile_GetRecSegList(int channel, long begin, long end, int recordType, _PSS_REGSEG** list,
                                        int* count, int device);
CLVT_API int VEXO_AviFile_ReleaseRecSegList(_PSS_REGSEG* list);

/*
 * Lists the closed recordings of the day that holds `time`, or of CLVT_ALL_DAYS (queries 1..8). A file that runs over
 * midnight is listed on both days.
 */
CLVT_API int VEXO_AviFile_QueryRecFilesStart(int* query, int channel, long time, int device);
/* CLVT_ERR_NO_MORE after the last file. */
CLVT_API int VEXO_AviFile_GetNextRecFile(int query, tagRecFileInfo* info);
CLVT_API int VEXO_AviFile_QueryRecFilesStop(int query);

/*
 * Deletes one recording of a partition. A file that is being written, here or by another process, or played here is
 * refused; so is one that another program may still be writing, until its size and time have stood still for 10 s.
 */
CLVT_API int VEXO_AviFile_DelAviFileByName(const char* path);
/* Deletes the closed recordings that start on the day that holds `time`, or on CLVT_ALL_DAYS. Takes a query. */
CLVT_API int VEXO_AviFile_DelAviFiles(int channel, long time, int device);

/* ---- Playback (handles 1..32, up to 16 channels each) ---- */

/*
 * Plays start..end of one day; end 0 leaves the end open and implies mode 1, which follows today's recording as it
 * grows. `channel` may be -1 for none yet. A paced playback keeps its channels within two seconds of each other, led
 * by `channel`; it is not real time, and runs as fast as the callback returns.
 */
CLVT_API int VEXO_AviFile_DataPopCreate(int* playback, int channel, long start, long end, DataPopCBF callback, int mode,
                                        void* user, int device, int paced);
CLVT_API int VEXO_AviFile_DataPopRelease(int playback);
/* Only channels that are in the playback at its first start are read. */
CLVT_API int VEXO_AviFile_DataPopChanAdd(int playback, int channel);
CLVT_API int VEXO_AviFile_DataPopChanDel(int playback, int channel);
/* A playback needs at least one record type to start. */
CLVT_API int VEXO_AviFile_DataPopRecTypeAdd(int playback, int recordType);
CLVT_API int VEXO_AviFile_DataPopRecTypeDel(int playback, int recordType);
/* Starts, or resumes after VEXO_AviFile_DataPopStop. */
CLVT_API int VEXO_AviFile_DataPopStart(int playback);
/* Pauses a paced playback; one that is not paced goes on delivering. */
CLVT_API int VEXO_AviFile_DataPopStop(int playback);
/* Goes to the key frame nearest to `time`: at once while running, otherwise at the next start. */
CLVT_API int VEXO_AviFile_DataPopTimeSeek(int playback, long time);
/* With keyFramesOnly, passes over `skipCount` (0..3) key frames before each one delivered. */
CLVT_API int VEXO_AviFile_DataPopSetKeyFrame(int playback, int keyFramesOnly, unsigned long skipCount);
/* 0 is forward. Nothing is delivered in reverse. */
CLVT_API int VEXO_AviFile_DataPopSetDirect(int playback, int direction);
/* The bytes, frame headers included, of the groups of pictures that start in the playback's range. */
CLVT_API int VEXO_AviFile_DataPopGetDataSize(int playback, unsigned long long* size);

/* ---- Saving a stream outside the partitions (handles 1..32) ---- */

/*
 * A path that ends in ".avi" is one file. Any other is a folder, created if need be, that receives a series of files
 * named after their times. Files are created at the first key frame.
 */
CLVT_API int VEXO_AviFile_SaveStart(int* save, const char* path);
/*
 * The path is one file, whatever its name. A file of that name is replaced only once the new one is finished and has
 * lost no frame; until then, and for good when it cannot be, the earlier one stays as it was. A device, a file with
 * other names, or one whose owner and mode a new file cannot take, or in a folder that takes no new file, is written
 * where it is, from its start.
 */
CLVT_API int VEXO_AviFile_SaveStart_ByName(int* save, const char* filePath);
/*
 * Frames before the first key frame are passed over. CLVT_ERR_FAILED when the file cannot be created or written,
 * CLVT_ERR_NO_ROOM once it has reached 2 GiB; what it holds by then stays valid.
 */
CLVT_API int VEXO_AviFile_SaveInput(int save, const _tagVexoIPCFrameHeader* header, int headerLength, const char* data,
                                    int dataLength);
/* Finishes the file: CLVT_ERR_FAILED when a file of the session could not be finished, or could not replace the
 * file of its name, so that frames which were taken are lost. */
CLVT_API int VEXO_AviFile_SaveStop(int save);

#ifdef __cplusplus
}
#endif

#endif
