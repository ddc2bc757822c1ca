"""What the value program must print, from kal --json: kal REGION FROM TO VERSION."""
import datetime
import json
import subprocess
import sys

kal, region, first, last, version = sys.argv[1:6]


def run(*args):
    return json.loads(subprocess.run([kal, *args, "--land", region, "--json"], check=True,
                                     capture_output=True, text=True).stdout)


def iso(german):
    return datetime.datetime.strptime(german, "%d.%m.%Y").date().isoformat() if german else "-"


year = datetime.date.fromisoformat(first).year
for day in run("feiertage", str(year))["days"]:
    print(iso(day["date"]), day["kind"], day["names"])
print("Arbeitstage", run("arbeitstage", first, last)["working_days"])
for deadline in run("frist", first)["deadlines"]:
    print(f'{deadline["period"]}: {iso(deadline["end"])}')
print(f"outside 1.0 mit kalender {version}")
