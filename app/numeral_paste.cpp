// Numoral — reading a pasted or dropped numeral: the entry field's menu item, Ctrl+Shift+V
// and drops hand the text to the core's reader, and the window shows what it found.
#include "numeral_paste.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <string>

#include "language.h"
#include "tnumoral.h"

namespace numoral {
namespace {

// How many other readings the note names at most.
constexpr qsizetype kOtherReadingsNamed = 3;

// A control character shows as nothing: it is named by its code.
QString SignText(char32_t sign) {
    if (sign < 0x20 || (sign >= 0x7F && sign <= 0x9F)) {
        return QStringLiteral("U+%1").arg(static_cast<uint>(sign), 4, 16, QChar('0')).toUpper();
    }
    return QString::fromUcs4(&sign, 1);
}

QString CaptionOf(const NumeralRow* row) {
    return row != nullptr ? Translated(Source{kCaptionContext, row->caption}) : QStringLiteral("?");
}

// A text handed over by a drop: a copy, never a move, so that the source keeps it.
bool AcceptText(QDropEvent* event) {
    if (!event->mimeData()->hasText() || !(event->possibleActions() & Qt::CopyAction)) {
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

}  // namespace

QKeySequence PasteNumeralKeys() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V); }

QString ReadingNote(const TextReading& reading) {
    if (reading.Read()) {
        const NumeralReading& taken = reading.readings.front();
        QString note = Tnumoral::tr("Gelesen als %1").arg(CaptionOf(taken.row));
        // A text that stands for other numbers too (Gotisch 𐌰 is 1 and 1000) names
        // them, so that the user can type the one meant.
        QStringList others;
        for (const NumeralReading& other : reading.readings) {
            const QString text = Tnumoral::tr("%1 (%2)").arg(other.value).arg(CaptionOf(other.row));
            if (other.value != taken.value && others.size() < kOtherReadingsNamed &&
                !others.contains(text)) {
                others << text;
            }
        }
        if (!others.isEmpty()) note += Tnumoral::tr("; auch möglich: %1").arg(others.join(", "));
        return note;
    }
    const ReadProblem& problem = reading.problem;
    const QString sign = SignText(problem.sign);
    const qsizetype place = static_cast<qsizetype>(problem.position) + 1;
    switch (problem.failure) {
        case ReadFailure::Empty:
            return Tnumoral::tr("Kein Zahlzeichen erkannt: der Text ist leer.");
        case ReadFailure::UnknownSign:
            return Tnumoral::tr(
                       "Kein Zahlzeichen erkannt: „%1“ an Stelle %2 gehört zu keinem "
                       "Zahlsystem.")
                .arg(sign)
                .arg(place);
        case ReadFailure::MixedSystems:
            return Tnumoral::tr(
                       "Kein Zahlzeichen erkannt: „%1“ an Stelle %2 gehört zu einem "
                       "anderen Zahlsystem als die Zeichen davor.")
                .arg(sign)
                .arg(place);
        case ReadFailure::NotANumeral:
            return Tnumoral::tr(
                       "Kein Zahlzeichen erkannt: die Zeichen von %1, aber keine Zahl "
                       "darin („%2“ an Stelle %3).")
                .arg(CaptionOf(problem.row), sign)
                .arg(place);
        case ReadFailure::TooLarge:
            return Tnumoral::tr(
                       "Kein Zahlzeichen erkannt: die Zeichen von %1, aber eine zu "
                       "große Zahl („%2“ an Stelle %3).")
                .arg(CaptionOf(problem.row), sign)
                .arg(place);
    }
    return Tnumoral::tr("Kein Zahlzeichen erkannt.");
}

void Tnumoral::ShowEntryMenu(QPoint globalPosition) {
    QMenu* menu = controls_.ze1->createStandardContextMenu();
    menu->setObjectName("entryMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);

    auto* paste = new QAction(tr("Zahlzeichen einfügen"), menu);
    paste->setObjectName("pasteNumeral");
    // Shown beside the item; the window's own shortcut does the work.
    paste->setShortcut(PasteNumeralKeys());
    paste->setShortcutContext(Qt::WidgetShortcut);
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    connect(paste, &QAction::triggered, this, &Tnumoral::PasteNumeral);

    // Right after the field's own "Paste", which inserts the text as it is; in any
    // language that item ends in its keys, Ctrl+V (newer Qt names it "edit-paste").
    const QList<QAction*> items = menu->actions();
    const QString pasteKeys =
        '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    qsizetype after = items.size() - 1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->objectName() == QLatin1String("edit-paste") ||
            items[i]->text().endsWith(pasteKeys)) {
            after = i;
            break;
        }
    }
    if (after + 1 < items.size()) {
        menu->insertAction(items[after + 1], paste);
    } else {
        menu->addAction(paste);
    }
    menu->popup(globalPosition);
}

void Tnumoral::PasteNumeral() { ReadNumeralText(QApplication::clipboard()->text()); }

void Tnumoral::ReadNumeralText(const QString& text) {
    const TextReading reading = ReadNumeral(text.toStdString());
    readingNote_.reset();
    if (reading.Read()) SetEntryText(std::to_string(reading.readings.front().value));
    readingNote_ = Note{ReadingNote(reading), !reading.Read()};
    ShowMessage();
    if (controls_.l3->text() == readingNote_->text) emit messageAnnounced(readingNote_->text);
}

bool Tnumoral::FilterEntryReadingEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::ContextMenu:
            ShowEntryMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // The field would insert the text where it is dropped; the window reads it.
            AcceptText(static_cast<QDropEvent*>(event));
            return true;
        case QEvent::Drop:
            dropEvent(static_cast<QDropEvent*>(event));
            return true;
        default:
            return false;
    }
}

void Tnumoral::dragEnterEvent(QDragEnterEvent* event) { AcceptText(event); }

void Tnumoral::dragMoveEvent(QDragMoveEvent* event) { AcceptText(event); }

void Tnumoral::dropEvent(QDropEvent* event) {
    if (AcceptText(event)) ReadNumeralText(event->mimeData()->text());
}

}  // namespace numoral
