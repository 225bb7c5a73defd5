/* The SDK's own blocks of memory: those that it hands to a host to keep, which the host gives back with vexo_free.
 * They are the payload of CCAPStructureWrapper::XML2SendMessageRes (trellis/codec.hpp) and the frames of a live stream
 * under VEXO_PROCESS_BY_HOST (trellis/records/stream.h). */
#pragma once

#include "trellis/types.h"

/* A new block of `size` bytes, or null for a size below 1. When there is no memory it prints a line on standard output
 * and gives null. */
TRELLIS_API void* vexo_malloc(int size);

/* Gives back a block of vexo_malloc; null is ignored. */
TRELLIS_API void vexo_free(void* block);
