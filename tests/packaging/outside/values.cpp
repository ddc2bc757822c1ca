// A program of someone else's that speaks only in the library's values. It keeps a macro of
// its own name that the library must not define as well.
#define KAL_VERSION "outside 1.0"

#include <iostream>
#include <kalender/kalender.hpp>

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  try {
    const kalender::Region region = kalender::Region::Of(argv[1]);
    const kalender::Date from = kalender::Date::Parse(argv[2]);
    const kalender::Date to = kalender::Date::Parse(argv[3]);
    for (const kalender::NamedDay& day : kalender::NamedDays(from.year(), region)) {
      std::cout << day.date.iso() << " " << kalender::KindCode(day.kind) << " " << day.name
                << "\n";
    }
    std::cout << "Arbeitstage " << kalender::WorkingDays(from, to, region) << "\n";
    for (const kalender::Deadline& deadline : kalender::Deadlines(from, region)) {
      std::cout << deadline.period << ": " << (deadline.end ? deadline.end->iso() : "-") << "\n";
    }
  } catch (const kalender::InputError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  std::cout << KAL_VERSION << " mit kalender " << kalender::Version() << "\n";
}
