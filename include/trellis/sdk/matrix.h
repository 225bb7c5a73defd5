/* Matrix decoders: one request each. Decoder channels are numbered like video channels, display channels from 0
 * to 63. Every function here that is no Get is send only, unless its comment says otherwise. */
#pragma once

#include "trellis/records/matrix.h"
#include "trellis/sdk/twin.h"

/* Has a decoder channel pull a stream from another device. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixStartDynamic(int32_t userId, uint32_t channel,
                                                   const VEXO_NET_DVR_PU_STREAM_CFG* source);
TRELLIS_TWIN(MatrixStartDynamic, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixStopDynamic(int32_t userId, uint32_t channel);
TRELLIS_TWIN(MatrixStopDynamic, 2);

/* A decoder channel's state and settings. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetDecChanInfo(int32_t userId, uint32_t channel,
                                                     VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO* info);
TRELLIS_TWIN(MatrixGetDecChanInfo, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetDecChanStatus(int32_t userId, uint32_t channel,
                                                       VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS* status);
TRELLIS_TWIN(MatrixGetDecChanStatus, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetDecChanEnable(int32_t userId, uint32_t channel, uint32_t* enable);
TRELLIS_TWIN(MatrixGetDecChanEnable, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixSetDecChanEnable(int32_t userId, uint32_t channel, uint32_t enable);
TRELLIS_TWIN(MatrixSetDecChanEnable, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetDecChanCfg(int32_t userId, uint32_t channel,
                                                    VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control);
TRELLIS_TWIN(MatrixGetDecChanCfg, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixSetDecChanCfg(int32_t userId, uint32_t channel,
                                                    const VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control);
TRELLIS_TWIN(MatrixSetDecChanCfg, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetVideoStandard(int32_t userId, uint32_t channel, uint32_t* standard);
TRELLIS_TWIN(MatrixGetVideoStandard, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixSetVideoStandard(int32_t userId, uint32_t channel, uint32_t standard);
TRELLIS_TWIN(MatrixSetVideoStandard, 3);

/* Loop decoding, in which a channel cycles through several sources. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetLoopDecChanInfo(int32_t userId, uint32_t channel,
                                                         VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop);
TRELLIS_TWIN(MatrixGetLoopDecChanInfo, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixSetLoopDecChanInfo(int32_t userId, uint32_t channel,
                                                         const VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop);
TRELLIS_TWIN(MatrixSetLoopDecChanInfo, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetLoopDecChanEnable(int32_t userId, uint32_t channel, uint32_t* enable);
TRELLIS_TWIN(MatrixGetLoopDecChanEnable, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixSetLoopDecChanEnable(int32_t userId, uint32_t channel, uint32_t enable);
TRELLIS_TWIN(MatrixSetLoopDecChanEnable, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetLoopDecEnable(int32_t userId, uint32_t* enable);
TRELLIS_TWIN(MatrixGetLoopDecEnable, 2);

/* Has a decoder channel play another device's recording. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixSetRemotePlay(int32_t userId, uint32_t channel,
                                                    const VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY* play);
TRELLIS_TWIN(MatrixSetRemotePlay, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetRemotePlayStatus(int32_t userId, uint32_t channel,
                                                          VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS* status);
TRELLIS_TWIN(MatrixGetRemotePlayStatus, 3);

/* Waits for the device's answer when `valueOut` is not null. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixSetRemotePlayControl(int32_t userId, uint32_t channel, uint32_t command,
                                                           uint32_t valueIn, uint32_t* valueOut);
TRELLIS_TWIN(MatrixSetRemotePlayControl, 5);

/* Controls the decoding of a stream that the host pushes. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixPassiveDecodeControl(int32_t userId, uint32_t channel,
                                                           const VEXO_NET_DVR_PASSIVEDECODE_CONTROL* control);
TRELLIS_TWIN(MatrixPassiveDecodeControl, 3);

/* The display outputs. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetDisplayCfg(int32_t userId, uint32_t display,
                                                    VEXO_NET_DVR_VGA_DISP_CHAN_CFG* config);
TRELLIS_TWIN(MatrixGetDisplayCfg, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixSetDisplayCfg(int32_t userId, uint32_t display,
                                                    const VEXO_NET_DVR_VGA_DISP_CHAN_CFG* config);
TRELLIS_TWIN(MatrixSetDisplayCfg, 3);
TRELLIS_API uint32_t U7_NET_DVR_MatrixDiaplayControl(int32_t userId, uint32_t display, uint32_t command,
                                                     uint32_t parameter);
TRELLIS_TWIN(MatrixDiaplayControl, 4);

/* The transparent serial channels. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetTranInfo(int32_t userId, VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config);
TRELLIS_TWIN(MatrixGetTranInfo, 2);
TRELLIS_API uint32_t U7_NET_DVR_MatrixSetTranInfo(int32_t userId, const VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config);
TRELLIS_TWIN(MatrixSetTranInfo, 2);

/* The state of the whole decoder. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixGetDeviceStatus(int32_t userId, VEXO_NET_DVR_DECODER_WORK_STATUS* status);
TRELLIS_TWIN(MatrixGetDeviceStatus, 2);
