/* The Trellis network SDK: the one header that a host needs.
 *
 * These rules hold throughout.
 *
 * - U7_NET_DVR_Init comes first and U7_NET_DVR_Cleanup last. Between them any thread may call any function. Requests
 *   to one device run one after another; different devices do not wait for each other.
 * - A truth-valued function returns 1 or 0, and one that hands out a user ID or a handle returns -1 on failure. The
 *   reason is in U7_NET_DVR_GetLastError, which is one value for the whole process. A missing argument and an unknown
 *   ID or handle give U7_ERR_PARAMETER; a request that could not be sent, as on a lost connection, gives U7_ERR_SEND.
 *   So does a channel that the device does not have, below its first channel number or 64 or more past it, though
 *   nothing is sent and the login stays as it was, in the functions that check it: the PTZ functions by user ID and
 *   channel (the "_Other" forms, PTZSet3D and GetPTZCruise), MakeKeyFrame and MakeKeyFrameSub, the SetVideoEffect and
 *   GetVideoEffect forms, StartDVRRecord and StopDVRRecord, SetOSD and the Sensor functions, GetChannelBitrate,
 *   CaptureJPEGPicture and CaptureJPEGPicture_NEW, FindFile and FindFileEx, the Matrix functions that name a decoder
 *   channel, UploadLogo and LogoSwitch; and, for a channel below the first, the playbacks and downloads by time, which
 *   pass on one past the 64. A display channel past 63 gives U7_ERR_SEND likewise. A live-stream start
 *   (U7_NET_DVR_RealPlay, U7_NET_DVR_RealPlayEx) is the exception: on a login that has lost its connection, and for a
 *   channel that the device does not have, it gives U7_ERR_PARAMETER.
 * - The last error tells only of the host's own calls and of what callbacks call. What the SDK's threads do by
 *   themselves leaves it alone: a heartbeat and its answer, a lost connection, a new login and a restarted stream.
 * - A function on a handle that asks the device nothing still waits for a request in progress on the handle's device,
 *   so that it never falls between the steps of a stop or a restart. Called from the platform callback, which runs on
 *   the thread that reads a device's answers, it does not wait but gives U7_ERR_BUSY while another call on the
 *   handle's device, whichever that is, is under way; there, a call to its own device that waits for an answer gives
 *   U7_ERR_BUSY at once (trellis/sdk/message.h). Sending voice or passive stream data (VoiceComSendData,
 *   SendPassiveDataStream, SendPassiveH264Stream) never waits for a request.
 * - A function that waits for the device waits up to 15 seconds. One marked "send only" returns 1 as soon as its
 *   request is out, with the last error at U7_ERR_TIMEOUT: the device's verdict is never reported. U7_NET_DVR_Logout,
 *   and the stops and closes of a device's streams, searches, talks and other sessions (but those of
 *   trellis/sdk/fixed.h, which do nothing), tell the device in the same way: once they have told it, the last error
 *   is U7_ERR_TIMEOUT too.
 * - A device that takes nothing of a request for 15 seconds is treated as lost.
 * - User IDs and handles are positive and never reused. Channels are in the device's own numbering, which begins at
 *   the first channel number that the login reports.
 * - The caller owns every buffer that it passes, and the SDK touches it only during the call. A block that the SDK
 *   hands over, such as a frame under VEXO_PROCESS_BY_HOST, is given back with vexo_free (trellis/allocation.h).
 * - A file that the SDK writes for the host fails with U7_ERR_WRITE_FILE past a file-size limit (RLIMIT_FSIZE) only
 *   in a host that ignores SIGXFSZ, as trellis-host does; otherwise the system ends the process at the first byte past
 *   the limit, as it would any program's.
 * - Callbacks run on the SDK's threads. A callback may stop any handle, its own included, and may log out. Once the
 *   stop function of a handle has returned, no callback of that handle runs, whatever its login is doing meanwhile:
 *   the stop waits for one that is running, unless that is the caller itself, or a callback that waits, directly or
 *   through others, for the caller (as two callbacks do that stop each other). A stop or a logout made in the platform
 *   callback takes effect at once, even while another call has the device's turn: only its message to the device
 *   follows, from another thread, once that call is done.
 * - A callback may end its thread, with pthread_exit or pthread_cancel; a cancel takes effect at the latest as the
 *   callback returns. No function of the SDK can be cancelled while it runs: one that a callback calls after cancelling
 *   its thread runs to its end, and the cancel takes effect once it has returned. A thread that serves every login goes
 *   on as a new thread, which takes up the work where it was left: the reconnect manager's (the exception callback
 *   while a login or its streams and alarm channels are restored; a restart whose first report ended the thread is made
 *   again), the alarm manager's (alarm messages) and discovery's (cameras found). Ending a thread of one login or one
 *   handle ends that work: the one that reads the login's answers (the platform callback; and the report of a lost
 *   connection, which is restored all the same), the one that serves the login's playbacks and downloads (their data
 *   callbacks), and that of a live stream, a playback or a voice talk (its data callbacks). A live stream's thread
 *   comes back when its login is restored after a loss. The handles that an ended thread served can still be stopped
 *   and their logins logged out. A login whose platform callback has ended its thread is never restored, nor are its
 *   streams and alarm channels: from then on each of its requests fails at once as on a lost connection, with
 *   U7_ERR_SEND but a live-stream start with U7_ERR_PARAMETER, and it is to be logged out.
 * - Every U7_NET_* and VEXO_NET_* function prints one line on standard output when it is called, but for
 *   U7_NET_DVR_CloseSound and its twin (trellis/sdk/live.h) and the two facade functions that do not call their twins,
 *   U7_NET_DVR_SetCheckUserCallBack and U7_NET_DVR_ManagerSVRSendMessage. The player's U7_MP4Play_* functions print
 *   none.
 * - Every U7_NET_* function has a twin of the same signature named VEXO_NET_*, to which it forwards, but for the two
 *   facade functions named above. */
#pragma once

#include "trellis/allocation.h"
#include "trellis/commands.h"
#include "trellis/errors.h"
#include "trellis/player.h"
#include "trellis/records.h"
#include "trellis/sdk/alarm.h"
#include "trellis/sdk/config.h"
#include "trellis/sdk/device.h"
#include "trellis/sdk/discovery.h"
#include "trellis/sdk/fixed.h"
#include "trellis/sdk/live.h"
#include "trellis/sdk/log.h"
#include "trellis/sdk/login.h"
#include "trellis/sdk/maintenance.h"
#include "trellis/sdk/matrix.h"
#include "trellis/sdk/message.h"
#include "trellis/sdk/passive.h"
#include "trellis/sdk/picture.h"
#include "trellis/sdk/playback.h"
#include "trellis/sdk/protocols.h"
#include "trellis/sdk/ptz.h"
#include "trellis/sdk/saving.h"
#include "trellis/sdk/serial.h"
#include "trellis/sdk/settings.h"
#include "trellis/sdk/snapshot.h"
#include "trellis/sdk/status.h"
#include "trellis/sdk/voice.h"
