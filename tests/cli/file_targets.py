"""kal's --ics file written into the targets careful tools handle: a FIFO, a symlink, a
read-only file, a size limit (ulimit -f), a writer killed in the middle, standard output.

Usage: file_targets.py KAL
"""

import os
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

KAL = sys.argv[1]
ICS = ["feiertage", "2000-2030", "--land", "D-BY", "--ics"]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(*args, **kwargs):
    return subprocess.run([KAL, *args], capture_output=True, check=False, **kwargs)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def same_calendar(a, b):
    """Equal but for the moment of writing (DTSTAMP)."""
    def lines(ics):
        return [line for line in ics.split(b"\r\n") if not line.startswith(b"DTSTAMP:")]
    return lines(a) == lines(b)


EXPECTED = run(*ICS).stdout
check(EXPECTED.startswith(b"BEGIN:VCALENDAR"), "the calendar on standard output")
check(same_calendar(run(*ICS, "-").stdout, EXPECTED), "--ics - writes to standard output")


def check_fifo(folder):
    fifo = os.path.join(folder, "rohr")
    os.mkfifo(fifo)
    received = []
    reader = threading.Thread(target=lambda: received.append(read(fifo)))
    reader.start()
    result = run(*ICS, fifo, timeout=30)
    reader.join(30)
    check(result.returncode == 0, "FIFO: exit %d %r" % (result.returncode, result.stderr))
    check(len(received) == 1 and same_calendar(received[0], EXPECTED),
          "FIFO: the reader got the calendar")
    check(stat.S_ISFIFO(os.lstat(fifo).st_mode), "FIFO: still a FIFO")


def check_symlink(folder):
    os.mkdir(os.path.join(folder, "echt"))
    real = os.path.join(folder, "echt", "bayern.ics")
    with open(real, "wb") as f:
        f.write(b"alt")
    link = os.path.join(folder, "link.ics")
    os.symlink("echt/bayern.ics", link)
    result = run(*ICS, link)
    check(result.returncode == 0, "symlink: exit %d %r" % (result.returncode, result.stderr))
    check(os.path.islink(link), "symlink: the link stays a link")
    check(same_calendar(read(real), EXPECTED), "symlink: the file it names holds the calendar")
    check(sorted(os.listdir(os.path.join(folder, "echt"))) == ["bayern.ics"], "symlink: leftovers")


def check_read_only(folder):
    locked = os.path.join(folder, "fest.ics")
    with open(locked, "wb") as f:
        f.write(b"alt")
    os.chmod(locked, 0o444)
    result = run(*ICS, locked)
    check(result.returncode == 2, "read-only: exit %d" % result.returncode)
    message = "kal: Die Datei „%s“ ist schreibgeschützt und wird nicht ersetzt.\n" % locked
    check(result.stderr.decode() == message, "read-only: %r" % result.stderr)
    check(read(locked) == b"alt", "read-only: the file changed")


def check_size_limit(folder):
    target = os.path.join(folder, "gross.ics")
    with open(target, "wb") as f:
        f.write(b"alt")

    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (4096, resource.RLIM_INFINITY))

    result = run(*ICS, target, preexec_fn=limit)
    check(result.returncode == 2, "ulimit -f: exit %d" % result.returncode)
    message = "kal: Die Datei wird zu groß: „%s“ wurde nicht geschrieben.\n" % target
    check(result.stderr.decode() == message, "ulimit -f: %r" % result.stderr)
    check(read(target) == b"alt", "ulimit -f: the old file changed")
    # Standard output into a limited file: the same words, the exit code of output errors.
    with open(os.path.join(folder, "aus.ics"), "wb") as out:
        result = subprocess.run([KAL, *ICS], stdout=out, stderr=subprocess.PIPE,
                                preexec_fn=limit, check=False)
    check(result.returncode == 1, "ulimit -f on standard output: exit %d" % result.returncode)
    check("die Datei wird zu groß" in result.stderr.decode(), "ulimit -f: %r" % result.stderr)


def writing_into(pid, folder):
    try:
        for fd in os.listdir("/proc/%d/fd" % pid):
            try:
                if os.readlink("/proc/%d/fd/%s" % (pid, fd)).startswith(folder + "/"):
                    return True
            except OSError:
                pass
    except OSError:
        pass
    return False


def check_killed_writer(folder):
    """kill -9 once kal holds a file open in the folder: nothing may be left but a whole file."""
    target = os.path.join(folder, "feiertage.ics")
    hits = 0
    for _ in range(40):
        process = subprocess.Popen([KAL, *ICS, target], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        while process.poll() is None:
            if writing_into(process.pid, folder):
                process.kill()
                hits += 1
                break
        process.wait()
        left = os.listdir(folder)
        check(left in ([], ["feiertage.ics"]), "killed writer left %s" % left)
        if left == ["feiertage.ics"]:
            check(same_calendar(read(target), EXPECTED), "killed writer: a partial file")
            os.remove(target)
    print("killed during the write: %d of 40" % hits)
    check(hits > 0, "no kill came during a write")


for case in (check_fifo, check_symlink, check_read_only, check_size_limit, check_killed_writer):
    with tempfile.TemporaryDirectory() as folder:
        case(os.path.realpath(folder))

for failure in failures:
    print("FAIL:", failure)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
