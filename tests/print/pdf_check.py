"""kal's PDF pages read back with poppler: page size, fonts, every day at its place with its
weekday, every legal holiday's name in its day's cell, and no file left behind on failure.

Usage: pdf_check.py KAL
"""

import datetime
import html
import json
import os
import re
import subprocess
import sys
import tempfile

KAL = sys.argv[1]
MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]
WEEKDAYS = ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(*args):
    return subprocess.run(list(args), capture_output=True, text=True, check=False)


def julian_weekday(year, month, day):
    # Julian day number of a Julian date (Fliegel-Van Flandern); 0 is a Monday.
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    jd = day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083
    return jd % 7


def days_of_year(year, julian):
    """(month, day) -> weekday index, as the planner must show them."""
    days = {}
    for month in range(1, 13):
        for day in range(1, 32):
            julian_date = julian or (year == 1582 and (month, day) <= (10, 4))
            if not julian and year == 1582 and month == 10 and 5 <= day <= 14:
                continue
            if julian_date:
                length = [31, 29 if year % 4 == 0 else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30,
                          31][month - 1]
                if day > length:
                    continue
                days[(month, day)] = julian_weekday(year, month, day)
            else:
                try:
                    days[(month, day)] = datetime.date(year, month, day).weekday()
                except ValueError:
                    continue
    return days


def words_of(pdf):
    out = run("pdftotext", "-bbox", pdf, "-").stdout
    words = []
    for match in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                             r'yMax="([\d.]+)">([^<]*)</word>', out):
        x0, y0, x1, y1 = (float(match.group(i)) for i in range(1, 5))
        words.append(((x0 + x1) / 2, (y0 + y1) / 2, x0, html.unescape(match.group(5))))
    return words


def page_size(pdf):
    info = run("pdfinfo", pdf).stdout
    return re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info).groups()


def fonts_embedded(pdf):
    lines = run("pdffonts", pdf).stdout.splitlines()[2:]
    return bool(lines) and all(line.split()[-5] == "yes" for line in lines)


def planner_cells(words):
    """(month, day) -> words inside that cell, in reading order."""
    heads = {}
    for x, y, _, text in words:
        if text in MONTHS and y < 60:
            heads[MONTHS.index(text) + 1] = x
    check(len(heads) == 12, "month headings: %s" % sorted(heads))
    width = (heads[12] - heads[1]) / 11
    rows = {}
    left = heads[1] - width / 2
    for x, y, _, text in words:
        if text.isdigit() and x < left and 1 <= int(text) <= 31:
            rows[int(text)] = y
    check(len(rows) == 31, "day labels: %s" % sorted(rows))
    height = (rows[31] - rows[1]) / 30
    cells = {}
    for x, y, x0, text in words:
        month = round((x - heads[1]) / width) + 1
        day = round((y - rows[1]) / height) + 1
        if x < left or not 1 <= month <= 12 or not 1 <= day <= 31 or y < rows[1] - height / 2:
            continue
        if abs(y - rows[day]) > height / 2:
            continue
        cells.setdefault((month, day), []).append((round(y, 0), x0, text))
    return {key: [w[2] for w in sorted(value)] for key, value in cells.items()}


def check_planner(args, year, region, julian):
    with tempfile.TemporaryDirectory() as folder:
        pdf = os.path.join(folder, "jahr.pdf")
        result = run(KAL, "jahr", str(year), "--land", region, *(["--julianisch"] if julian
                                                                    else []), "--pdf", pdf)
        name = " ".join(args)
        check(result.returncode == 0 and result.stdout == "", name + ": " + result.stderr)
        if result.returncode != 0:
            return
        check(page_size(pdf) == ("841.89", "595.276") or page_size(pdf) == ("842", "595"),
              name + ": page size " + str(page_size(pdf)))
        check(fonts_embedded(pdf), name + ": fonts not embedded")
        words = words_of(pdf)
        cells = planner_cells(words)
        shown = {}
        for key, texts in cells.items():
            for text in texts:
                if text in WEEKDAYS:
                    check(key not in shown, "%s: two weekdays in %s" % (name, key))
                    shown[key] = WEEKDAYS.index(text)
        expected = days_of_year(year, julian)
        check(shown == expected, "%s: days differ: missing %s, extra %s, wrong %s" % (
            name, sorted(set(expected) - set(shown))[:5], sorted(set(shown) - set(expected))[:5],
            [k for k in expected if k in shown and shown[k] != expected[k]][:5]))
        listing = json.loads(run(KAL, "feiertage", str(year), "--land", region, "--json",
                                 *(["--julianisch"] if julian else [])).stdout)
        legal = [d for d in listing["days"] if d["legal"]]
        if not julian and year == 1582:
            legal = []  # the Gregorian list of 1582 is proleptic; the planner is not
        for day in legal:
            d, m = int(day["date"][:2]), int(day["date"][3:5])
            texts = [t for t in cells.get((m, d), []) if t not in WEEKDAYS]
            if "KW" in texts:
                at = texts.index("KW")
                del texts[at:at + 2]
            check(" ".join(texts) == day["names"],
                  "%s: %s shows %r, not %r" % (name, day["date"], texts, day["names"]))
        text = " ".join(w[3] for w in words)
        title = "Kalender %d – " % year
        check(title in text, name + ": no title")
        check(("Julianischer Kalender" in text) == julian, name + ": calendar in the title")
        check("Feiertage nach dem Stand" in text, name + ": no footer")
        return legal


def check_month_page():
    with tempfile.TemporaryDirectory() as folder:
        pdf = os.path.join(folder, "monat.pdf")
        result = run(KAL, "monat", "12.2024", "--land", "D-BY", "--pdf", pdf)
        check(result.returncode == 0, "monat: " + result.stderr)
        check(page_size(pdf) in (("595.276", "841.89"), ("595", "842")),
              "monat: page size " + str(page_size(pdf)))
        check(fonts_embedded(pdf), "monat: fonts not embedded")
        text = " ".join(w[3] for w in words_of(pdf))
        check("Dezember 2024 – Bayern" in text, "monat: title")
        for day in json.loads(run(KAL, "feiertage", "2024", "--land", "D-BY",
                                  "--json").stdout)["days"]:
            if day["date"].endswith(".12.2024"):
                check(day["names"] in text, "monat: " + day["names"])
        numbers = [w[3] for w in words_of(pdf)]
        for day in range(1, 32):
            check(str(day) in numbers, "monat: day %d" % day)
        julian = os.path.join(folder, "jul.pdf")
        run(KAL, "monat", "10.1582", "--julianisch", "--pdf", julian)
        check("Oktober 1582 – Niedersachsen (Julianischer Kalender)" in
              " ".join(w[3] for w in words_of(julian)), "monat: Julian title")


def check_failures():
    with tempfile.TemporaryDirectory() as folder:
        existing = os.path.join(folder, "alt.pdf")
        with open(existing, "wb") as f:
            f.write(b"old")
        not_a_folder = os.path.join(existing, "x.pdf")
        cases = [
            (["jahr", "2025", "--pdf", os.path.join(folder, "fehlt", "x.pdf")], None,
             "konnte nicht geschrieben werden"),
            (["jahr", "2025", "--pdf", not_a_folder], None, "konnte nicht geschrieben werden"),
            (["jahr", "2025", "--pdf", folder], None, "konnte nicht geschrieben werden"),
            (["monat", "12.2024", "--pdf", folder], None, "konnte nicht geschrieben werden"),
            (["jahr", "0", "--pdf", existing], existing, "Ungültiges Jahr „0“"),
            (["jahr", "3001", "--pdf", os.path.join(folder, "neu.pdf")], None, "Ungültiges Jahr"),
            (["monat", "13.2024", "--pdf", existing], existing, "Ungültige Angabe"),
        ]
        for args, kept, message in cases:
            result = run(KAL, *args)
            check(result.returncode == 2, "%s: exit %d" % (args, result.returncode))
            check(message in result.stderr, "%s: %r" % (args, result.stderr))
            check(result.stdout == "", "%s: output %r" % (args, result.stdout))
            if kept:
                with open(kept, "rb") as f:
                    check(f.read() == b"old", "%s: the old file changed" % args)
        left = sorted(os.listdir(folder))
        check(left == ["alt.pdf"], "files left behind: %s" % left)


legal_2025 = check_planner(["jahr", "2025", "D-BY"], 2025, "D-BY", False)
check(legal_2025 is not None and len(legal_2025) == 14, "Bavaria 2025: legal days")
for args in ([2024, "D-NI", False], [1700, "D-NI", True], [1582, "D-BY", False],
             [1582, "D-BY", True], [3000, "A-W", False], [1990, "D-SN", False], [2025, "HR", False]):
    check_planner([str(a) for a in args], *args)
check_month_page()
check_failures()


def check_piped():
    """--pdf - into a PDF reader through a pipe, as a shell's | gives it."""
    for args, title in ((["jahr", "2025", "--land", "D-BY"], "Kalender 2025 – Bayern"),
                        (["monat", "12.2024"], "Dezember 2024 – Niedersachsen")):
        kal = subprocess.Popen([KAL, *args, "--pdf", "-"], stdout=subprocess.PIPE)
        info = subprocess.run(["pdfinfo", "fd://0"], stdin=kal.stdout, capture_output=True,
                              text=True, check=False)
        kal.stdout.close()
        check(kal.wait() == 0, "%s --pdf -: exit %d" % (args, kal.returncode))
        check(info.returncode == 0 and re.search(r"^Pages: +1$", info.stdout, re.M) is not None,
              "%s --pdf - | pdfinfo: %r" % (args, info.stdout + info.stderr))
        text = subprocess.run([KAL, *args, "--pdf", "-"], capture_output=True, check=False).stdout
        words = subprocess.run(["pdftotext", "fd://0", "-"], input=text, capture_output=True,
                               check=False).stdout.decode()
        check(title in words, "%s --pdf - | pdftotext: %r" % (args, words[:200]))


check_piped()

for failure in failures:
    print("FAIL:", failure)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
