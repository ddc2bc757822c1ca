/*
 * Shows a two-column table of deadlines, with period names on the left and computed ends on the
 * right under two bold headings. The constructor builds the labels once. Recompute fetches the
 * rows for the owner's date key and Clear puts placeholders into them; both finish in ShowRows,
 * which rewrites the right-hand labels from deadlines_. ResultBlock formats the same deadlines_,
 * so display and copied text share one source.
 */
#include "controls/tool_panel/deadlines.hpp"

#include <QEvent>
#include <QMouseEvent>

#include "controls/date_field.hpp"
#include "controls/tool_panel/program_style.hpp"
#include "core/services/launcher.hpp"
#include "core/services/text_services.hpp"

namespace kal {
namespace {

constexpr const char* kNoEnd = "----";

// Returns the first note whose day equals the row's end, or null. A row without an end never
// matches. The pointer leads into deadlines.localNotes, so it must not be kept past a change of
// that list.
const LocalDeadlineNote* NoteOfEnd(const Deadlines& deadlines, const DeadlineRow& row) {
  for (const LocalDeadlineNote& note : deadlines.localNotes) {
    if (!row.end.empty() && note.day == row.end) return &note;
  }
  return nullptr;
}

}  // namespace

TTermProgram::TTermProgram(TBeam* beam) : TBeamProgram(beam, ProgramShown(1).cycle) {
  const QString hint187 = TooltipText(QString::fromStdString(Section187Hint()));
  const QString hint188 = TooltipText(QString::fromStdString(Section188And193Hint()));
  const QString hint189 = TooltipText(QString::fromStdString(Section189Hint()));
  for (int number = 1; number <= 28; ++number) {
    auto* label = new QLabel(this);
    label->setObjectName(QString("Lbl_Term%1").arg(number));
    // Two labels share a row: numbers 3 and 4 both give row 2, at y = 6 + 16 = 22, the odd one
    // left and the even one right.
    const int row = (number + 1) / 2;
    label->move(number % 2 ? 10 : 90, 6 + 16 * (row - 1));
    label->setMinimumWidth(100);
    QFont font = label->font();
    font.setBold(number <= 2);
    label->setFont(font);
    // On the palette: a style sheet would colour the row's hint as well, red on red.
    if (number == 5 || number == 6 || number == 13 || number == 14) SetTextColour(label, Qt::red);
    if (number == 1) {
      label->setText("Fristbeginn");
      label->setToolTip(hint187);
    } else if (number == 2) {
      label->setText("Fristende");
      label->setToolTip(hint188);
    } else if (number % 2) {
      label->setText(QString::fromUtf8(DeadlinePeriods()[(number - 3) / 2]));
      label->setToolTip(hint189);
    } else {
      label->setToolTip(hint188);
    }
    if (number <= 2) {
      label->setCursor(Qt::PointingHandCursor);
      label->installEventFilter(this);
    }
    label->adjustSize();
    labels_[number - 1] = label;
  }
  // Must come after the loop, because ShowRows writes through the pointers in labels_.
  Clear();
}

void TTermProgram::Recompute() {
  deadlines_ = DeadlinesOfKey(Beam()->DateKey().toStdString());
  ShowRows();
}

void TTermProgram::Clear() {
  for (DeadlineRow& row : deadlines_.rows) row.label = kNoEnd;
  // The rows keep their end here, so a remaining note could still match one and put a star behind
  // the dashes.
  deadlines_.localNotes.clear();
  ShowRows();
}

// The panel has no room for a further line: an end that some places of the region keep as a
// holiday is starred, and its hint leads with the note the copied block carries.
void TTermProgram::ShowRows() {
  for (int i = 0; i < kDeadlineCount; ++i) {
    // Index 3 is Lbl_Term4, the first end; i = 12 reaches index 27, Lbl_Term28.
    QLabel* result = labels_[3 + 2 * i];
    const DeadlineRow& row = deadlines_.rows[i];
    const LocalDeadlineNote* note = NoteOfEnd(deadlines_, row);
    result->setText(QString::fromStdString(row.label + (note ? " *" : "")));
    result->setToolTip(TooltipText(QString::fromStdString(
        note ? note->line + "\r\n\r\n" + Section188And193Hint() : Section188And193Hint())));
    result->adjustSize();
  }
}

QString TTermProgram::ResultBlock() const {
  return QString::fromStdString(DeadlineBlock(deadlines_));
}

bool TTermProgram::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The watched object needs no check: this class installs the filter on the two headings only,
    // and both open the same article.
    OpenDocument(EncyclopediaArticle("Frist"), "", "", ShowMode::Maximized);
    return true;
  }
  return TBeamProgram::eventFilter(watched, event);
}

}  // namespace kal
