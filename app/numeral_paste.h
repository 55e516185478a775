// Numoral — the window reads a pasted or dropped numeral back to its number: the core
// reads the text (numoral/read_numeral.h); the window sets the field and words the
// outcome for the message label (numeral_paste.cpp).
#pragma once

#include <QKeySequence>
#include <QString>

#include "numoral/read_numeral.h"

namespace numoral {

// Ctrl+Shift+V: "Zahlzeichen einfügen", from every control of the window.
QKeySequence PasteNumeralKeys();

// The message label's note for a reading: "Gelesen als Römisch", or
// "Kein Zahlzeichen erkannt: " and why, naming the character and its place counted
// from 1. German, the program's own language; translatable.
QString ReadingNote(const TextReading& reading);

}  // namespace numoral
