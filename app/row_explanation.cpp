// Numoral — a row's tooltip.
#include "row_explanation.h"

#include <QStringList>

#include "language.h"
#include "numoral/explain.h"

namespace numoral {
namespace {

// The lines of a text as HTML, each escaped.
QString HtmlLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) line = line.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

}  // namespace

QString ExplanationText(const NumeralRow& row, const std::optional<Entry>& entry) {
    const RowAbout& about = *AboutRow(row.control);
    QString html = QStringLiteral("<p><b>%1</b><br>%2</p>")
                       .arg(Translated(about.fullName).toHtmlEscaped(),
                            HtmlLines(Translated(about.about)));
    if (!entry) return html;
    for (const Phrase& line : ExplainRow(row, *entry).buildUp)
        html += QStringLiteral("<p>%1</p>").arg(HtmlLines(Translated(line)));
    return html;
}

}  // namespace numoral
