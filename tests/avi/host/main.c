/* The header is plain C, and a C program needs nothing but the shared library. */
#include "clipvault/clipvault.h"

int main(void) {
    return VEXO_AviFile_Init(0) != CLVT_OK || VEXO_AviFile_Init(0) != CLVT_ERR_STARTED;
}
