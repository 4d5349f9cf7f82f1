#!/usr/bin/env python3
"""Runs one command and prints "wall peak_mb exit".

The wall time is taken around the command under /usr/bin/time alone: more wrapper processes
(timeout(1), date(1) for the clock) would add their start-up to every run, which on a model of a
few tens of milliseconds pulls any ratio toward 1. The peak comes from /usr/bin/time, whose own
resident set is tiny: a process started from Python would count Python's.

The end is waited for by a blocking wait, with a timer that kills the process group at the
timeout: a wait with a timeout polls at growing intervals (up to 50 ms), which rounded a run
of 34 ms up to 65 ms about every other time.

Usage: timed.py TIMEOUT STDOUT_FILE STDERR_FILE COMMAND [ARG...]
"""
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time


def main():
    timeout = float(sys.argv[1])
    fd, mem = tempfile.mkstemp(prefix="corvane-mem.")
    os.close(fd)
    try:
        with open(sys.argv[2], "wb") as out, open(sys.argv[3], "wb") as err:
            expired = threading.Event()
            start = time.perf_counter()
            proc = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", mem] + sys.argv[4:],
                                    stdout=out, stderr=err, start_new_session=True)

            def kill():
                expired.set()
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass

            timer = threading.Timer(timeout, kill)
            timer.start()
            code = proc.wait()
            wall = time.perf_counter() - start
            timer.cancel()
            if expired.is_set():
                code = 124  # as timeout(1) reports it
        with open(mem) as f:
            lines = [l.strip() for l in f if l.strip().isdigit()]
        peak_mb = int(lines[-1]) // 1024 if lines else 0
    finally:
        os.unlink(mem)
    print("%.3f %d %d" % (wall, peak_mb, code))


if __name__ == "__main__":
    main()
