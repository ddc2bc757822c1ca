"""A program of someone else's, checked with mypy --strict against the package's types."""
import datetime
from typing import List, Optional

import kalender

bavaria = kalender.Feiertage("DE-BY", jahre=range(2024, 2026))
new_year: Optional[str] = bavaria.get(datetime.date(2025, 1, 1))
days: List[kalender.NamedDay] = kalender.feiertage(2024, "D-BY", nur_gesetzlich=True)
kinds = {day.kind for day in days}
ends: List[Optional[datetime.date]] = [
    d.end for d in kalender.fristen(datetime.date(2024, 1, 31)).deadlines]
count: int = kalender.arbeitstage(datetime.date(2024, 1, 1), datetime.date(2024, 12, 31),
                                 "D-BY").working_days
codes: List[str] = [region.code for region in kalender.regionen()]
version: str = kalender.__version__
print(new_year, len(kinds), ends[0], count, len(codes), version)
