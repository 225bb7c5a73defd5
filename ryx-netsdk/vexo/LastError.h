// The buffer in which VEXO_NET_DVR_GetErrorMsg hands out the last error's text.
#pragma once

void clearErrorText();
