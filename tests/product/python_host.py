#!/usr/bin/env python3
"""usage: python_host.py BUILD_FOLDER

A Python host that loads libTrellis with ctypes, watches a live stream of the simulated recorder and exits while the
stream's callbacks still come. Its status must be its own: an interpreter that is shutting down ends the threads that
call into it, and that must not take the process down with it."""

import ctypes
import os
import subprocess
import sys
import threading
import time

HOST_STATUS = 7
SERIAL_LEN = 48

RealDataCallback = ctypes.CFUNCTYPE(None, ctypes.c_int32, ctypes.c_uint32, ctypes.POINTER(ctypes.c_uint8),
                                    ctypes.c_uint32, ctypes.c_void_p)


class DeviceInfo(ctypes.Structure):
    _fields_ = [("serial", ctypes.c_char * SERIAL_LEN), ("counts", ctypes.c_uint8 * 5),
                ("firstChannel", ctypes.c_uint8), ("extra", ctypes.c_uint8 * 2)]


class Window(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int32), ("y", ctypes.c_int32), ("width", ctypes.c_int32), ("height", ctypes.c_int32)]


class RealPlayRequest(ctypes.Structure):
    _fields_ = [("channel", ctypes.c_int32), ("linkMode", ctypes.c_uint32), ("window", Window),
                ("multicast", ctypes.c_char_p)]


def host(library, port):
    sdk = ctypes.CDLL(library)
    sdk.U7_NET_DVR_Login.restype = ctypes.c_int32
    sdk.U7_NET_DVR_Login.argtypes = [ctypes.c_char_p, ctypes.c_uint16, ctypes.c_char_p, ctypes.c_char_p,
                                     ctypes.POINTER(DeviceInfo)]
    sdk.U7_NET_DVR_RealPlay.restype = ctypes.c_int32
    sdk.U7_NET_DVR_RealPlay.argtypes = [ctypes.c_int32, ctypes.POINTER(RealPlayRequest), RealDataCallback,
                                        ctypes.c_void_p, ctypes.c_int32]
    assert sdk.U7_NET_DVR_Init() == 1

    info = DeviceInfo()
    user = sdk.U7_NET_DVR_Login(b"127.0.0.1", port, b"operator", b"secret", ctypes.byref(info))
    assert user > 0, "login failed with error %d" % sdk.U7_NET_DVR_GetLastError()

    frames = threading.Semaphore(0)

    def onData(handle, kind, data, size, user):
        frames.release()
        # As a host's callback that writes a file would, it lets other Python threads run meanwhile.
        time.sleep(0.001)

    callback = RealDataCallback(onData)
    request = RealPlayRequest(info.firstChannel, 0, Window(), None)
    assert sdk.U7_NET_DVR_RealPlay(user, ctypes.byref(request), callback, None, 0) > 0
    for _ in range(10):
        assert frames.acquire(timeout=40), "no frames"
    # No logout and no clean-up: the stream goes on while the interpreter shuts down.
    sys.exit(HOST_STATUS)


def main(build):
    simulator = subprocess.Popen([os.path.join(build, "bin", "recorder-sim"), "--user", "operator", "--password",
                                  "secret"], stdout=subprocess.PIPE, text=True)
    try:
        port = simulator.stdout.readline().strip()
        status = subprocess.run([sys.executable, __file__, "--host", os.path.join(build, "lib", "libTrellis.so"),
                                 port], stdout=subprocess.DEVNULL, timeout=120).returncode
    finally:
        simulator.terminate()
        simulator.wait()
    if status != HOST_STATUS:
        print("the host exited with status %d, not %d" % (status, HOST_STATUS))
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "--host":
        host(sys.argv[2], int(sys.argv[3]))
    else:
        sys.exit(main(sys.argv[1]))
