/*
 * Names each input field and result label under a root widget for assistive technology, using the
 * labels that share its row in a grid layout. refresh() walks every descendant: an input gets its
 * row's caption (or else the nearest group, expander or tab title) plus its unit, and a value
 * label gets "caption = value". Each widget's row is looked up once and cached in m_rows, while
 * the label texts are reread on every refresh, so new captions show through. A name is written
 * only when it differs from the current one.
 */
#include "widgets/AccessibleNames.h"

#include "widgets/Expander.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tarnello::ui {

namespace {

// The grid layout that holds `widget` directly, searched below its parent's layout.
QGridLayout* GridHolding(QLayout* layout, QWidget* widget) {
    // Depth-first search through nested layouts: the first grid holding the widget as a direct
    // item wins. Widget and spacer items give a null layout(), which this check ends.
    if (!layout) return nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(layout); grid && grid->indexOf(widget) >= 0) return grid;
    for (int i = 0; i < layout->count(); ++i)
        if (QGridLayout* found = GridHolding(layout->itemAt(i)->layout(), widget)) return found;
    return nullptr;
}

// A null label, including a QPointer whose label has been deleted, gives an empty caption.
QString Caption(const QLabel* label) {
    return label ? label->text().trimmed() : QString();
}

// Item views, such as tables, count as inputs and are named like fields.
bool IsInput(const QWidget* widget) {
    if (qobject_cast<const QToolButton*>(widget)) return false; // expander headers name themselves
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

} // namespace

AccessibleNames::AccessibleNames(QWidget* root) : QObject(root), m_root(root) {}

// Scans every column of the widget's row. Left of it, a "=" label marks a result value and the
// first other captioned item is the caption. Right of it, the first captioned item's first label
// is the unit. For "M_Ed | field | kNm/m" the caption is M_Ed and the unit is kNm/m. For "M_c,Rd |
// = | 650" the 650 label is a value.
AccessibleNames::Row AccessibleNames::rowOf(QWidget* widget) const {
    Row row;
    QWidget* parent = widget->parentWidget();
    QGridLayout* grid = parent ? GridHolding(parent->layout(), widget) : nullptr;
    // A widget outside any grid gets an empty Row: no caption, no unit, not a value.
    if (!grid) return row;
    int r = 0, c = 0, rowSpan = 0, columnSpan = 0;
    // Spans are ignored; only the item's top row is searched.
    grid->getItemPosition(grid->indexOf(widget), &r, &c, &rowSpan, &columnSpan);
    for (int column = 0; column < grid->columnCount(); ++column) {
        QLayoutItem* item = grid->itemAtPosition(r, column);
        if (!item || column == c) continue;
        // A caption may be a layout of labels: a symbol and its subscript.
        QList<QPointer<QLabel>> labels;
        if (auto* label = qobject_cast<QLabel*>(item->widget())) labels << label;
        if (QLayout* inner = item->layout())
            for (int i = 0; i < inner->count(); ++i)
                if (auto* label = qobject_cast<QLabel*>(inner->itemAt(i)->widget())) labels << label;
        QString text;
        for (const QPointer<QLabel>& label : labels)
            text += Caption(label);
        // Items without labels or with blank text are skipped, so empty labels never become
        // captions or units.
        if (labels.isEmpty() || text.isEmpty()) continue;
        if (column < c) {
            if (text == QStringLiteral("="))
                row.value = true;
            else if (row.caption.isEmpty())
                row.caption = labels;
        } else if (!row.unit) {
            row.unit = labels.first();
        }
    }
    // A value label may carry the "=" itself.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().startsWith(QLatin1Char('=')))
        row.value = true;
    return row;
}

QString AccessibleNames::captionText(const Row& row) {
    QString text;
    for (const QPointer<QLabel>& label : row.caption)
        text += Caption(label);
    return text;
}

// Walks up from the parent to just below m_root, and the nearest titled ancestor wins. A group box
// with a blank title is passed over, but an Expander stops the search even when its header is
// empty.
QString AccessibleNames::groupTitle(QWidget* widget) const {
    for (QWidget* w = widget->parentWidget(); w && w != m_root; w = w->parentWidget()) {
        if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().trimmed().isEmpty())
            return group->title().trimmed();
        if (auto* expander = qobject_cast<Expander*>(w)) return expander->headerText().trimmed();
        // A page of a tab control: the tab's caption.
        if (QWidget* stack = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(w) >= 0)
                return tabs->tabText(tabs->indexOf(w)).trimmed();
    }
    return QString();
}

// rowFor finds a widget's Row on first use and caches it, so later refreshes reuse it.
void AccessibleNames::refresh() {
    const auto rowFor = [this](QWidget* widget) -> const Row& {
        auto it = m_rows.find(widget);
        if (it == m_rows.end()) it = m_rows.insert(widget, rowOf(widget));
        return *it;
    };
    for (QWidget* widget : m_root->findChildren<QWidget*>()) {
        if (IsInput(widget)) {
            const Row& row = rowFor(widget);
            QString name = captionText(row);
            if (name.isEmpty()) name = groupTitle(widget);
            // The unit is appended only to a non-empty name, so a field without a caption or group
            // title never gets a name like ", kNm/m".
            if (!name.isEmpty() && !Caption(row.unit).isEmpty())
                name += QStringLiteral(", ") + Caption(row.unit);
            if (!row.caption.isEmpty() && row.caption.first()) row.caption.first()->setBuddy(widget);
            if (widget->accessibleName() != name) widget->setAccessibleName(name);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            const Row& row = rowFor(label);
            // Labels that are not right of "=", or whose row has no caption, keep their names.
            if (!row.value || row.caption.isEmpty()) continue;
            QString value = Caption(label);
            // A label such as "= 650" under caption M_c,Rd becomes "M_c,Rd = 650".
            if (value.startsWith(QLatin1Char('='))) value = value.mid(1).trimmed();
            const QString name = captionText(row) + QStringLiteral(" = ") + value;
            if (label->accessibleName() != name) label->setAccessibleName(name);
        }
    }
}

} // namespace tarnello::ui
