"""kal jahr laid out for the width of the terminal, run as a person runs it: through a pipe
with and without COLUMNS, and on a pseudo-terminal with a window size. No line may be wider
than the width, the months stand three, two or one a row, and every month's days are where
kal monat puts them. The first argument names kal."""

import fcntl
import os
import re
import struct
import subprocess
import sys
import termios

KAL = sys.argv[1]
COLOUR = re.compile(r"\x1b\[[0-9;]*m")
MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def environment(**values):
    env = {k: v for k, v in os.environ.items() if k not in ("COLUMNS", "NO_COLOR", "TERM")}
    env.update(values)
    return env


def piped(args, **values):
    done = subprocess.run([KAL, *args], capture_output=True, text=True, check=False,
                          env=environment(**values))
    assert done.returncode == 0, done.stderr
    return done.stdout


def on_terminal(args, columns, **values):
    """Standard output on a pseudo-terminal whose window is `columns` wide (0: no size)."""
    leader, follower = os.openpty()
    fcntl.ioctl(follower, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
    process = subprocess.Popen([KAL, *args], stdout=follower, stderr=subprocess.PIPE,
                               env=environment(TERM="xterm", **values))
    os.close(follower)
    chunks = []
    while True:
        try:
            chunk = os.read(leader, 65536)
        except OSError:  # the terminal closes with the program
            break
        if not chunk:
            break
        chunks.append(chunk)
    os.close(leader)
    assert process.wait() == 0, process.stderr.read()
    return b"".join(chunks).decode("utf-8").replace("\r\n", "\n")


def month_lines(year, month, region):
    """The eight grid lines of kal monat for the month."""
    return piped(["monat", "%02d.%04d" % (month, year), "--land", region]).split("\n")[2:10]


def layout(text):
    """{month number: (row of its heading, column of its heading)} of the year view."""
    places = {}
    for row, line in enumerate(text.split("\n")):
        for month, name in enumerate(MONTHS, 1):
            for found in re.finditer(r"(?:^|  )(%s)(?= |$)" % name, line):
                if month not in places:
                    places[month] = (row, len(line[:found.start(1)]))
    return places


def check_year(text, year, region, width, per_row, label):
    text = COLOUR.sub("", text)
    lines = text.split("\n")
    widest = max(len(line) for line in lines)
    if width:
        check(widest <= width, "%s: a line of %d columns" % (label, widest))
    places = layout(text)
    check(sorted(places) == list(range(1, 13)), "%s: months found %s" % (label, sorted(places)))
    rows = sorted({row for row, _ in places.values()})
    check(len(rows) == 12 // per_row, "%s: %d rows of months, %d expected"
          % (label, len(rows), 12 // per_row))
    for month, (row, column) in places.items():
        for i, expected in enumerate(month_lines(year, month, region)):
            line = lines[row + 1 + i]
            piece = line[column:column + 39].rstrip()
            check(piece == expected, "%s: month %d line %d is %r, kal monat gives %r"
                  % (label, month, i, piece, expected))
    return lines


# Through a pipe: COLUMNS decides, and without it the full width of three months a row.
for year, region in ((2027, "D-NI"), (2025, "D-MV"), (1582, "D-BY")):
    for width, per_row in ((40, 1), (60, 1), (80, 2), (100, 2), (160, 3)):
        text = piped(["jahr", str(year), "--land", region], COLUMNS=str(width))
        check_year(text, year, region, width, per_row, "COLUMNS=%d %d %s" % (width, year, region))
    full = piped(["jahr", str(year), "--land", region])
    check_year(full, year, region, 0, 3, "pipe %d" % year)
    check(full == piped(["jahr", str(year), "--land", region], COLUMNS="junk"),
          "a COLUMNS that is no number must be ignored")
    named = full[full.index("anderer Monat\n"):]
    narrow = piped(["jahr", str(year), "--land", region], COLUMNS="40")
    check(re.sub(r"\n +", " ", narrow[narrow.index("anderer Monat\n"):]).replace("  ", " ")
          == re.sub(r"\n +", " ", named).replace("  ", " "),
          "%d: the named days and statistics must keep their words when broken" % year)

# On a terminal the window wins over COLUMNS; colour sequences take no room.
check_year(on_terminal(["jahr", "2027"], 60, COLUMNS="160"), 2027, "D-NI", 60, 1,
           "terminal of 60 with COLUMNS=160")
check_year(on_terminal(["jahr", "2027"], 100), 2027, "D-NI", 100, 2, "terminal of 100")
coloured = on_terminal(["jahr", "2027"], 120)
check("\x1b[" in coloured, "a terminal gets colours")
check_year(coloured, 2027, "D-NI", 120, 2, "terminal of 120")
# A terminal that does not know its size: COLUMNS, else 80.
check_year(on_terminal(["jahr", "2027"], 0, COLUMNS="50"), 2027, "D-NI", 50, 1,
           "terminal without size, COLUMNS=50")
check_year(on_terminal(["jahr", "2027"], 0), 2027, "D-NI", 80, 2, "terminal without size")

for failure in failures:
    print(failure)
print("kal jahr widths: %s" % ("%d failures" % len(failures) if failures else "ok"))
sys.exit(1 if failures else 0)
