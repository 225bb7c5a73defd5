// Which CAP message carries each configuration command of trellis/commands.def, and which commands number their
// channels as the device does.
#pragma once

#include <cstdint>

#include "vexo_util.h"

/// For kpl_vexo_get_messagetype() and kpl_vexo_get_command().
extern const VEXO_MESSAGE_MAP* const g_lpU7MessageMap;
extern const int g_dwU7MessageMapSize;

/// The channel to send: counted from 0 where the command takes a channel number, else unchanged.
std::uint32_t kpl_vexo_get_channel(std::uint32_t command, std::uint32_t channel, std::uint32_t firstChannel);
