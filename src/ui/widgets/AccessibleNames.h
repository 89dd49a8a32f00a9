#pragma once
// Names for assistive technology: every input field is named after the caption of its row and its unit
// ("M_Ed, kNm/m"), with the caption label as its buddy (keyboard mnemonics, screen readers); every result
// value after the caption of its row and the value ("M_c,Rd = 650"). Fields without a row caption take the
// title of their group. The names follow the captions: refresh() after a change of language, units or
// results.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;

namespace tarnello::ui {

class AccessibleNames : public QObject {
    Q_OBJECT
public:
    explicit AccessibleNames(QWidget* root);

    void refresh();

private:
    struct Row {
        QList<QPointer<QLabel>> caption; // the first caption of the row before the widget (a label, or the
                                         // labels of a symbol and its subscript), not "="
        QPointer<QLabel> unit;           // the first label after it (inputs only)
        bool value = false;              // a result value: a label right of "="
    };
    Row rowOf(QWidget* widget) const;
    QString groupTitle(QWidget* widget) const;
    static QString captionText(const Row& row);

    QWidget* m_root;
    QHash<QWidget*, Row> m_rows; // found once: the layouts do not change
};

} // namespace tarnello::ui
