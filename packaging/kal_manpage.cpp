// Writes the manual page of kal from the tool's own help texts, so that the page lists every
// command and option the tool really has and cannot drift from it.

#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.hpp"

namespace {

// groff reads "-" as a hyphen and a leading "." or "'" as a request.
std::string RoffLine(const std::string& line) {
  std::string out;
  if (!line.empty() && (line[0] == '.' || line[0] == '\'')) out = "\\&";
  for (const char c : line) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The command words as the overview of "kal --help" lists them ("  kal [tag] DATUM ...").
std::vector<std::string> CommandWords(const std::string& usage) {
  std::vector<std::string> words;
  for (const std::string& line : Lines(usage)) {
    const auto at = line.find("kal ");
    if (at == std::string::npos || line.find_first_not_of(' ') != at || at == 0) continue;
    std::string word = line.substr(at + 4, line.find(' ', at + 4) - (at + 4));
    if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
      word = word.substr(1, word.size() - 2);
    }
    if (word.empty() || word[0] == '-' || !std::islower(static_cast<unsigned char>(word[0])))
      continue;
    bool seen = false;
    for (const std::string& known : words) seen = seen || known == word;
    if (!seen) words.push_back(word);
  }
  return words;
}

// The help texts are at most 80 columns wide (a test of kal keeps them so); they stand at the
// left margin, so that the page fits a terminal of 80 columns too.
void Verbatim(std::ostream& out, const std::string& text) {
  out << ".nf\n.in 0\n";
  for (const std::string& line : Lines(text)) out << RoffLine(line) << "\n";
  out << ".in\n.fi\n";
}

std::string ManPage(const std::string& version) {
  const std::string usage = kal::cli::RunKal({"--help"}).out;
  std::ostringstream out;
  // English hyphenation patterns would break German words wrongly ("Ze-ichen").
  out << ".TH KAL 1 \"\" \"kalender " << version << "\" \"Benutzerbefehle\"\n.nh\n"
      << ".SH NAME\nkal \\- Tage, Feiertage, Fristen, Zeiten und Zinsen auf der Kommandozeile\n"
      << ".SH ÜBERSICHT\n.B kal\n[\\fIBEFEHL\\fR] [\\fIARGUMENTE\\fR] [\\fB\\-\\-json\\fR] "
         "[\\fB\\-\\-help\\fR]\n"
      << ".SH BESCHREIBUNG\n"
      << "\\fBkal\\fR gibt die Berechnungen des Programms \\fBkalender\\fR an Skripte und an "
         "alle, die das Terminal vorziehen: die Angaben zu jedem Tag vom 01.01.0001 bis "
         "31.12.3000 im gregorianischen und julianischen Kalender, Feiertage der deutschen und "
         "österreichischen Länder, gesetzliche Zeit, Sonnenzeiten, Zeiträume, Fristen und "
         "Zinsen. Alle Texte sind deutsch; \\fB\\-\\-json\\fR gibt bei jedem Befehl ein "
         "JSON-Objekt aus.\n"
      << ".PP\n";
  Verbatim(out, usage);
  out << ".SH BEFEHLE\n";
  for (const std::string& word : CommandWords(usage)) {
    out << ".SS " << word << "\n";
    Verbatim(out, kal::cli::RunKal({word, "--help"}).out);
  }
  out << ".SH EXIT-STATUS\n"
      << ".TP\n.B 0\nErfolg.\n"
      << ".TP\n.B 1\nDie Ausgabe ließ sich nicht schreiben.\n"
      << ".TP\n.B 2\nUngültige Eingabe; eine deutsche Meldung steht auf der "
         "Standardfehlerausgabe, die Standardausgabe bleibt leer.\n"
      << ".SH UMGEBUNG\n"
      << ".TP\n.B NO_COLOR\nNicht leer: \\fBkal monat\\fR schreibt ohne Farben. Farben gibt es "
         "ohnehin nur auf einem Terminal, nie in eine Datei oder Pipe; die Zeichen *, + und "
         "\\- markieren Feiertage, Sonntage und Samstage auch ohne Farbe.\n"
      << ".TP\n.B TERM\nNicht gesetzt, leer oder \\fBdumb\\fR: ebenfalls keine Farben.\n"
      << ".TP\n.B COLUMNS\nDie Breite, auf die \\fBkal jahr\\fR das Jahr legt, wenn die "
         "Standardausgabe kein Terminal ist oder das Terminal seine Fenstergröße nicht nennt "
         "(sonst gilt das Fenster). Ohne \\fBCOLUMNS\\fR bekommt ein Terminal 80 Spalten, eine "
         "Datei oder Pipe die volle Breite mit drei Monaten nebeneinander.\n"
      << ".TP\n.B TZ\nSpielt keine Rolle: die Systemuhr wird als UTC gelesen; heute, die "
         "Uhrzeit jetzt und die gesetzliche Zeit jedes Tages (MEZ, MESZ, MEHSZ, der Abstand "
         "zu UTC) kommen aus den eingebauten Regeln und hängen nicht von der Zeitzone des "
         "Systems ab.\n"
      << ".SH BEISPIELE\n.nf\n"
      << "kal 24.12.2024 \\-\\-land D\\-BY\n"
      << "kal 1.5.2025\n"
      << "kal feiertage 2025 \\-\\-land D\\-BE \\-\\-json\n"
      << "kal feiertage 2024\\-2026 \\-\\-land A\\-W\n"
      << "kal monat feb 2025\n"
      << "kal frist 15.07.2024 \\-\\-land D\\-BY\n"
      << "kal zeitraum 15.03.2019 10.06.2021\n"
      << ".fi\n"
      << ".SH SIEHE AUCH\n"
      << ".BR kalender (1)\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kal_manpage VERSION OUTPUT\n";
    return 2;
  }
  std::ofstream file(argv[2], std::ios::binary);
  file << ManPage(argv[1]);
  file.close();
  if (!file) {
    std::cerr << "kal_manpage: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
