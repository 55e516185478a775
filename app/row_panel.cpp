// Numoral — the panel of one row.
#include "row_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>

namespace numoral {
namespace {

// One row for a screen reader: a leaf whose name is the caption and whose value is
// what the row shows; its caption and value control are not read again as children.
class RowAccessible : public QAccessibleWidget {
  public:
    explicit RowAccessible(RowPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* panel = static_cast<const RowPanel*>(widget());
        switch (t) {
            case QAccessible::Name:
                return QString::fromUtf8(panel->row().caption);
            case QAccessible::Value:
                return panel->words().value;
            case QAccessible::Description:
                return panel->words().description;
            default:
                return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* RowAccessibleFactory(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<RowPanel*>(object)) return new RowAccessible(panel);
    return nullptr;
}

}  // namespace

RowPanel::RowPanel(const NumeralRow& row, QWidget* parent) : QWidget(parent), row_(&row) {}

void RowPanel::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(*row_, event->globalPos());
    event->accept();
}

void InstallRowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(RowAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace numoral
