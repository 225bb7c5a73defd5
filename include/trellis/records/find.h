/* What a search for log entries or recordings says when it is asked for the next one. */
#pragma once

typedef enum U7_FIND_RESULT {
    U7_FIND_FOUND = 1000,
    U7_FIND_NOT_YET = 1002, /* the search is still running: ask again */
    U7_FIND_FINISHED = 1003,
    U7_FIND_FAILED = 1004 /* a missing argument or an unknown handle */
} U7_FIND_RESULT;
