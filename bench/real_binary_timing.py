#!/usr/bin/env python3
"""Drives the real binary on a pseudo terminal of 80 x 25 in a scratch
directory with a generated 9999-draw history: times the start-up and
choices 1 and 3 from the accepting "J" to the redrawn main menu, and reads
the peak resident memory of each run from /proc.

Choice 1 runs at the largest parameters (999 games, KOMBINATION 2, both
ranges 9999, factors 1), choice 3 at range 9999.

With KILL_POINTS (the build's tests/crash/lotto49_kill_points.so) each
choice runs once more with it preloaded, tracing every call that changes a
file, and the report gives the flushes (fsync, fdatasync, syncfs) the job
made from the "J" to the redrawn menu. The timed runs never preload it.

Usage: real_binary_timing.py BINARY [RUNS [KILL_POINTS]]"""
import fcntl, os, pty, random, select, shutil, struct, sys, tempfile, termios, time

def history(path, draws, seed=5):
    rng = random.Random(seed)
    with open(path, "wb") as f:
        for _ in range(draws):
            n = rng.sample(range(1, 50), 7)
            six = sorted(n[:6])
            f.write(("".join("%2d " % x for x in six + [n[6]]) + "\r\n").encode())

def seed(work):
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))
    history(os.path.join(work, "fsa49.dat"), 9999)
    with open(os.path.join(work, "fsa49.dat"), "rb") as f:
        data = f.read()
    open(os.path.join(work, "fsa49.bak"), "wb").write(data)
    for name in ("datum.dat", "datum.bak"):
        open(os.path.join(work, name), "wb").write(b"19-12-2026\r\n")
    open(os.path.join(work, "parmab.dat"), "wb").write(b" 0  9999  999  119  2  0  9999  1  1  1  1  1 \r\n")
    open(os.path.join(work, "parma.dat"), "wb").write(b" 0  9999 \r\n")

class Session:
    def __init__(self, binary, work, env=None):
        self.t0 = time.perf_counter()
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(work)
            os.environ["TERM"] = "xterm-256color"
            os.environ.update(env or {})
            os.execv(binary, [binary])
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.pid, self.fd, self.buf = pid, fd, b""
    def wait_for(self, text, limit=30.0):
        end = time.perf_counter() + limit
        while text.encode() not in self.buf:
            r, _, _ = select.select([self.fd], [], [], max(0.0, end - time.perf_counter()))
            if not r:
                raise RuntimeError("never saw %r" % text)
            self.buf += os.read(self.fd, 65536)
        return time.perf_counter()
    def send(self, keys):
        self.buf = b""
        os.write(self.fd, keys.encode())
        return time.perf_counter()
    def peak_kb(self):
        with open("/proc/%d/status" % self.pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    def close(self):
        self.send("6")
        try:
            while True:
                r, _, _ = select.select([self.fd], [], [], 2)
                if not r or not os.read(self.fd, 65536):
                    break
        except OSError:
            pass
        os.waitpid(self.pid, 0)

def choice(binary, work, key):
    seed(work)
    s = Session(binary, work)
    start = s.wait_for("PROGRAMM--FUNKTIONEN") - s.t0
    s.wait_for("AUSWAHL")
    s.send(key)
    s.wait_for("PARAMETER OK?")
    time.sleep(0.2)
    t = s.send("J")
    done = s.wait_for("AUSWAHL")
    peak = s.peak_kb()
    s.close()
    return start, done - t, peak

SYNC_CALLS = ("fsync", "fdatasync", "syncfs")

def sync_points(trace):
    with open(trace) as f:
        return sum(1 for line in f if line.split()[1] == "before" and line.split()[2] in SYNC_CALLS)

def flushes(binary, work, key, kill_points):
    seed(work)
    trace = os.path.join(tempfile.mkdtemp(prefix="lotto49-trace-"), "trace")
    s = Session(binary, work, {"LD_PRELOAD": kill_points, "LOTTO49_TRACE_FILE": trace})
    s.wait_for("AUSWAHL")
    s.send(key)
    s.wait_for("PARAMETER OK?")
    time.sleep(0.2)
    before = sync_points(trace)
    s.send("J")
    s.wait_for("AUSWAHL")
    count = sync_points(trace) - before
    s.close()
    shutil.rmtree(os.path.dirname(trace))
    return count

def stats(xs):
    xs = sorted(xs)
    return "min %.1f / median %.1f / max %.1f" % (xs[0], xs[len(xs) // 2], xs[-1])

def measure(binary, work, runs, kill_points=None):
    for key, name in (("1", "choice 1 (999 games, KOMBINATION 2, ranges 9999, factors 1)"), ("3", "choice 3 (R = 9999)")):
        starts, times, peaks = [], [], []
        for _ in range(runs):
            a, b, c = choice(binary, work, key)
            starts.append(a * 1000); times.append(b * 1000); peaks.append(c / 1024)
        print(name)
        print("  J to menu ms:  ", stats(times))
        print("  peak RSS MB:   ", stats(peaks))
        print("  start-up ms:   ", stats(starts))
        if kill_points:
            print("  flushes:       ", flushes(binary, work, key, kill_points))

if __name__ == "__main__":
    binary = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    work = tempfile.mkdtemp(prefix="lotto49-timing-")
    try:
        measure(binary, work, runs, os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None)
    finally:
        shutil.rmtree(work)
