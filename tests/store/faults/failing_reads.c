/*
 * Preloaded into a process, makes its reads of chosen bytes of chosen files fail with EIO, as a failing disk does.
 * FAILING_READS holds one line for each stretch: "<from> <to> <path>", the bytes from `from` up to `to` of the file
 * that `path` names as the kernel resolves it. A read that touches one of them reads nothing. For a folder the stretch
 * counts its entries, "." and ".." included: its listing fails at the first entry in the stretch, and from 0 on the
 * folder does not open.
 */
#undef _FILE_OFFSET_BITS
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

/* Whether a stretch of that path holds a byte from `offset` on, of `count`. */
static int names(const char* path, long long offset, size_t count) {
    const char* stretches = getenv("FAILING_READS");
    if (!stretches || count == 0 || offset < 0) {
        return 0;
    }
    const size_t length = strlen(path);
    for (const char* line = stretches; *line; line += strcspn(line, "\n"), line += *line == '\n') {
        long long from = 0;
        long long to = 0;
        int name = 0;
        const size_t lineLength = strcspn(line, "\n");
        if (sscanf(line, "%lld %lld %n", &from, &to, &name) == 2 && lineLength - name == (size_t)length &&
            memcmp(line + name, path, length) == 0 && offset < to && offset + (long long)count > from) {
            return 1;
        }
    }
    return 0;
}

static int fails(int descriptor, long long offset, size_t count) {
    char link[64];
    char path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length < 0) {
        return 0;
    }
    path[length] = '\0';
    return names(path, offset, count);
}

/* The listings open on this thread, which reads them too, and the entries that each has given. */
enum { kListings = 16 };
static __thread struct {
    DIR* listing;
    long long given;
} t_listings[kListings];

DIR* opendir(const char* name) {
    static DIR* (*next)(const char*);
    if (!next) {
        next = (DIR * (*)(const char*)) dlsym(RTLD_NEXT, "opendir");
    }
    char path[PATH_MAX];
    if (realpath(name, path) && names(path, 0, 1)) {
        errno = EIO;
        return NULL;
    }
    DIR* const listing = next(name);
    for (int i = 0; listing && i < kListings; ++i) {
        if (!t_listings[i].listing) {
            t_listings[i].listing = listing;
            t_listings[i].given = 0;
            break;
        }
    }
    return listing;
}

int closedir(DIR* listing) {
    static int (*next)(DIR*);
    if (!next) {
        next = (int (*)(DIR*))dlsym(RTLD_NEXT, "closedir");
    }
    for (int i = 0; i < kListings; ++i) {
        if (t_listings[i].listing == listing) {
            t_listings[i].listing = NULL;
        }
    }
    return next(listing);
}

struct dirent* readdir(DIR* listing) {
    static struct dirent* (*next)(DIR*);
    if (!next) {
        next = (struct dirent * (*)(DIR*)) dlsym(RTLD_NEXT, "readdir");
    }
    for (int i = 0; i < kListings; ++i) {
        if (t_listings[i].listing == listing && fails(dirfd(listing), t_listings[i].given++, 1)) {
            errno = EIO;
            return NULL;
        }
    }
    return next(listing);
}

ssize_t pread(int descriptor, void* buffer, size_t count, off_t offset) {
    static ssize_t (*next)(int, void*, size_t, off_t);
    if (!next) {
        next = (ssize_t(*)(int, void*, size_t, off_t))dlsym(RTLD_NEXT, "pread");
    }
    if (fails(descriptor, offset, count)) {
        errno = EIO;
        return -1;
    }
    return next(descriptor, buffer, count, offset);
}

ssize_t pread64(int descriptor, void* buffer, size_t count, off64_t offset) {
    static ssize_t (*next)(int, void*, size_t, off64_t);
    if (!next) {
        next = (ssize_t(*)(int, void*, size_t, off64_t))dlsym(RTLD_NEXT, "pread64");
    }
    if (fails(descriptor, offset, count)) {
        errno = EIO;
        return -1;
    }
    return next(descriptor, buffer, count, offset);
}

ssize_t read(int descriptor, void* buffer, size_t count) {
    static ssize_t (*next)(int, void*, size_t);
    if (!next) {
        next = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    }
    if (fails(descriptor, lseek64(descriptor, 0, SEEK_CUR), count)) {
        errno = EIO;
        return -1;
    }
    return next(descriptor, buffer, count);
}
