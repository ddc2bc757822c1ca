#include <iostream>
#include <kalender/kalender.hpp>

int main() {
  const kalender::Region bavaria = kalender::Region::Of("DE-BY");
  for (const kalender::NamedDay& day : kalender::NamedDays(2025, bavaria))
    if (day.kind == kalender::DayKind::kLegal) std::cout << day.date.german() << " " << day.name << "\n";
  const kalender::Date from(2025, 1, 1), to(2025, 12, 31);
  std::cout << kalender::WorkingDays(from, to, bavaria) << " Arbeitstage\n";
  std::cout << "1 Monat ab 31.01.2025: " << kalender::Deadlines({2025, 1, 31}, bavaria)[5].end->german() << "\n";
}
