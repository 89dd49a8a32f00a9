/*
 * Lays a ReportModel out on pages and draws it with QPainter, running the same Layout twice: a
 * counting pass that only measures text and moves a cursor, then a drawing pass that knows the
 * page total for the footer. Layout derives every position from the page size: the margins L, R, T
 * and B, the middle M, the section box centre C, the pitch P (one line), and the value and unit
 * columns V and U. draw() runs frame, title, comments, head block, grid and blocks in that order,
 * and each step moves the cursor y down. Reserve tests and a fit test on each line call nextPage,
 * which asks ReportPages for a device page and draws the frame again. Failures arrive as
 * ReportError, from nextPage and from a sketch that cannot be loaded.
 */
#include "report/ReportPainter.h"

#include "VerdictPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tarnello::ui {
namespace {

// Rounds halves away from zero, where a plain int() cast would truncate.
int Round(double value) {
    return int(std::lround(value));
}

// ARGB values with full alpha.
const QColor kLightGray = QColor::fromRgba(0xFFD3D3D3);
const QColor kSlateGray = QColor::fromRgba(0xFF778899);
const QColor kGray = QColor::fromRgba(0xFF808080);
const QColor kDarkGray = QColor::fromRgba(0xFFA9A9A9);
const QColor kSilver = QColor::fromRgba(0xFFC0C0C0);

// Body text of the report: "Arial", which resolves to a metric-compatible face where Arial is missing.
QFont ReportFont(double points, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

class Layout {
public:
    // `pageCount` 0: a counting pass that lays the report out without drawing and without new device
    // pages, so that the drawing pass can print "page n of N".
    Layout(const ReportModel& model, ReportPages& pages, int pageCount)
        : m(model), pages(pages), p(*pages.painter), pageCount(pageCount), drawing(pageCount > 0) {
        W = pages.pageSize.width();
        H = pages.pageSize.height();
        // A thickness scale of one unit per 300th of the width: an A4 page at 300 dots per inch is
        // 2480 pixels wide, so s is about 8.3.
        s = W / 300.0;
        // With W = 2480: L = 207 and R = 2273.
        L = Round(W / 12.0);
        R = W - L;
        T = Round(H / 60.0);
        // Room under B for the footer text: two line heights of 11-point text above the bottom
        // margin.
        B = H - T - 2 * Round(mg(ReportFont(11)));
        M = Round((L + R) / 2.0);
        // C lies about two fifths of the way from M to R: with L = 207 and M = 1240, C =
        // Round(413.2 + 1240) = 1653.
        C = Round((M - L) * 2.0 / 5.0 + M);
        P = Round(1.5 * mg(ReportFont(10)));
        body = ReportFont(12);
        // V is the right edge of the value column, 28 widths of 'w' in the body font right of L,
        // measured on the device.
        V = L + Round(QFontMetricsF(body, p.device()).horizontalAdvance(QString(28, QLatin1Char('w'))));
        U = V + Round(width(body, QStringLiteral("xx")));
        // The drop of subscripts below the top of their symbol, 0.35 of the body line height.
        lift = Round(0.35 * mg(body));
    }

    void draw();
    int pagesLaidOut() const { return page; }

private:
    // Measured on the painter's device so that sizes follow its resolution; both passes use the
    // same device, so they break pages at the same places.
    double mg(const QFont& font) const { return QFontMetricsF(font, p.device()).height(); }
    double width(const QFont& font, const QString& text) const {
        return QFontMetricsF(font, p.device()).horizontalAdvance(text);
    }
    // Draws `text` with its top at y; returns the x after it.
    double text(double x, double y, const QString& text, const QFont& font,
                const QColor& colour = Qt::black) {
        if (text.isEmpty()) return x;
        // Counting pass: only the advance is measured.
        if (!drawing) return x + width(font, text);
        p.setFont(font);
        p.setPen(colour);
        const QFontMetricsF metrics(font, p.device());
        // drawText places the baseline, so the ascent is added to put the top of the text at y.
        p.drawText(QPointF(x, y + metrics.ascent()), text);
        return x + metrics.horizontalAdvance(text);
    }
    // A symbol in `font` with its subscript (9 points italic, lowered); returns the x after both.
    double symbol(double x, double y, const QString& symbolText, const QString& subscript, const QFont& font,
                  const QColor& colour = Qt::black) {
        x = text(x, y, symbolText, font, colour);
        return text(x, y + lift, subscript, ReportFont(9, false, true), colour);
    }
    double symbolWidth(const QString& symbolText, const QString& subscript, const QFont& font) const {
        return width(font, symbolText) + width(ReportFont(9, false, true), subscript);
    }
    void rule(int x1, int x2, int yy, int thickness, const QColor& colour = Qt::black) {
        if (!drawing) return;
        // The band is centred on yy and is at least one pixel high.
        p.fillRect(QRect(x1, yy - thickness / 2, x2 - x1, std::max(1, thickness)), colour);
    }

    void frame(int page);
    void title();
    int comments();
    void headBlock();
    void grid();
    void line(const ReportLine& line);
    void fraction(const ReportLine& line, double x);
    void formula(const QString& formula, double endX);
    void markAt(ReportMark mark, double x);
    // A new page when k pitches do not fit below the cursor.
    void reserve(double k) {
        // With P = 60 and k = 4.2, 252 pixels must remain above B.
        if (y + Round(k * P) > B) nextPage();
    }
    void nextPage() {
        // The counting pass never asks for device pages; the drawing pass fails when the callback
        // is missing or returns false.
        if (drawing && (!pages.newPage || !pages.newPage()))
            throw ReportError("The printer could not start a new page.");
        frame(++page);
        // Half a pitch more than the frame's two: a first line that touched the header rule read badly.
        y = T + Round(2.5 * P);
    }

    const ReportModel& m;
    ReportPages& pages;
    QPainter& p;
    // Device pixels set once by the constructor; headBlock moves V and U for a while and puts them
    // back.
    int W = 0, H = 0, L = 0, R = 0, T = 0, B = 0, M = 0, C = 0, P = 0, V = 0, U = 0, lift = 0;
    double s = 1;
    QFont body;
    int y = 0;
    // Starts at 1 because draw() frames page 1 without a new device page; after the counting pass
    // it holds the page total.
    int page = 1;
    int pageCount = 0;
    bool drawing = true;
};

void Layout::frame(int number) {
    const QFont font = ReportFont(10); // the frame's 12 points made 2 points smaller
    const int h = Round(1.3 * mg(font));
    const int thickness = std::max(1, Round(mg(font) / 8));
    const double top = T + h;
    text(1.1 * L, top, m.headerLeft, font);
    text(R - width(font, m.headerRight), top, m.headerRight, font);
    rule(L, R, T + 2 * h, thickness);
    const double bottom = B + Round(h / 2.0);
    text(L, bottom, m.footerLeft, font);
    // footerPage takes the page number and then the total; the max keeps the total from reading
    // below the current number.
    const QString pageText = m.footerPage.arg(number).arg(std::max(pageCount, number));
    text(R - width(font, pageText), bottom, pageText, font);
    rule(L, R, B, thickness);
    // Only the drawing pass records pages in ReportPages.
    if (drawing) pages.pagesDrawn = number;
}

void Layout::title() {
    const QFont font = ReportFont(14, true);
    const int h14 = Round(1.5 * mg(font));
    const double top = T + Round(2.5 * h14);
    double x = (L + R - width(font, m.title)) / 2;
    double yy = top;
    const double shift = 0.05 * mg(font);
    // Four copies of the title, each shifted up and left by 5% of the font height, build a layered
    // shadow with the last colour on top.
    const QColor colours[] = {kLightGray, kSlateGray, Qt::white, kGray};
    for (int i = 0; i < 4; ++i) {
        text(x, yy, m.title, font, colours[i]);
        x -= shift;
        yy -= shift;
    }
    y = Round(top) + 2 * P;
}

int Layout::comments() {
    // Without comments, the cursor resumes four pitches below the top margin.
    if (m.comments.isEmpty()) return T + 4 * P;
    const int top = T + 5 * P;
    const QFont font = body;
    double lines = 0;
    for (const QString& memoLine : m.comments.split(QLatin1Char('\n')))
        lines += width(font, memoLine) > R - L ? 2 : 1;
    const int height = Round(lines * mg(font));
    p.setFont(font);
    p.setPen(Qt::black);
    if (drawing)
        p.drawText(QRect(L, top, R - L, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m.comments);
    // The height plus 10% spare, then a grey rule half a pitch below.
    const int below = top + Round(1.1 * height);
    rule(L, R, below + P / 2, 3, kGray);
    return below + P;
}

void Layout::headBlock() {
    // Section box: centred on C, from 1 to 3.5 pitches below the cursor, 1.5 times the wider name.
    const QFont bold = ReportFont(12, true);
    const double nameWidth = std::max(width(bold, m.sectionName), width(bold, m.gradeName));
    const int boxWidth = Round(1.5 * nameWidth);
    const QRect box(C - boxWidth / 2, y + P, boxWidth, Round(2.5 * P));
    const double radius = std::max(box.width(), box.height()) / 20.0;
    QPainterPath boxPath;
    boxPath.addRoundedRect(box, radius, radius);
    if (drawing) p.fillPath(boxPath, kDarkGray);
    const double nameHeight = mg(bold);
    // The two names are centred together in the box's height.
    const double namesTop = box.top() + (box.height() - 2 * nameHeight) / 2;
    text(C - width(bold, m.sectionName) / 2, namesTop, m.sectionName, bold, Qt::white);
    text(C - width(bold, m.gradeName) / 2, namesTop + nameHeight, m.gradeName, bold, Qt::white);

    // Sketch: from M to M + 0.8 (R - M), with the picture's own proportions, in a rounded frame.
    const QImage sketch(m.sketchPath);
    // The message is the sketch path; the counting pass ignores it, and the drawing pass throws it
    // again at the same place.
    if (sketch.isNull()) throw ReportError(m.sketchPath.toStdString());
    const int sketchLeft = M;
    const int sketchWidth = Round(0.8 * (R - M));
    // Keeps the picture's proportions: an 800 by 600 sketch drawn 826 wide is 620 high; the max
    // avoids dividing by zero.
    const int sketchHeight = Round(sketchWidth * double(sketch.height()) / std::max(1, sketch.width()));
    const QRect sketchRect(sketchLeft, box.bottom() + P, sketchWidth, sketchHeight);
    if (drawing) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(sketchRect, sketch);
        QPen framePen(Qt::black);
        framePen.setWidth(std::max(1, Round(s)));
        p.setPen(framePen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(sketchRect, sketchWidth / 20.0, sketchWidth / 20.0);
    }

    // Actions, service life and losses left of the sketch, from its upper part down. Their values stand
    // in a column of their own, just right of the widest label, so that their units stay left of the
    // sketch (the value column of the blocks lies under the sketch).
    const QFont font = body;
    double labels = 0, values = 0;
    for (const ReportLine& headLine : m.head) {
        // Lines without a value do not widen the label or value column.
        if (headLine.value.isEmpty()) continue;
        labels = std::max(labels, symbolWidth(headLine.symbol, headLine.subscript, font) +
                                      width(font, headLine.label));
        values = std::max(values, width(font, headLine.value));
    }
    const int blockV = V, blockU = U;
    // The value column moves left to the widest label plus two x widths plus the widest value, and
    // never right of the page-wide column.
    V = std::min(V, Round(L + labels + width(font, QStringLiteral("xx")) + values));
    U = V + Round(width(font, QStringLiteral("x")));
    y = sketchRect.top();
    for (const ReportLine& headLine : m.head)
        line(headLine);
    // Restored so that the blocks use the page-wide columns again.
    V = blockV;
    U = blockU;
    // The cursor goes below whichever ends lower, the head lines or the sketch.
    y = std::max(y, sketchRect.bottom());
}

void Layout::grid() {
    if (!m.gridPrinted || m.gridRows.empty()) return;
    reserve(m.gridReserve);
    // With R - L = 2066 and 15 rows on screen, each printed cell is 138 pixels wide.
    const int cell = Round(double(R - L) / m.gridRowCount);
    const int rowHeight = Round(1.3 * P);
    const int top = y + P;
    double points = 12;
    auto fits = [&](double size) {
        const QFont font = ReportFont(size);
        for (const QStringList& row : m.gridRows)
            for (const QString& cellText : row)
                if (width(font, QLatin1Char(' ') + cellText) > cell) return false;
        return true;
    };
    // Shrinks one point at a time from 12 until every cell text with a leading space fits,
    // stopping at 4 points even if some still do not fit.
    while (points > 4 && !fits(points))
        points -= 1;
    const QFont font = ReportFont(points);
    QPen pen(kDarkGray);
    pen.setWidth(std::max(1, Round(s)));
    // The counting pass skips the cells but still moves the cursor below the grid.
    for (std::size_t i = 0; drawing && i < m.gridRows.size(); ++i) {
        const QStringList& row = m.gridRows[i];
        for (int j = 0; j < row.size(); ++j) {
            const QRect rect(L + j * cell, top + int(i) * rowHeight, cell, rowHeight);
            p.fillRect(rect, kSilver);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(rect, Qt::AlignCenter, row[j]);
        }
    }
    y = top + int(m.gridRows.size()) * rowHeight + P / 2;
}

void Layout::markAt(ReportMark mark, double x) {
    if (mark == ReportMark::None || !drawing) return;
    // Function statics: the pictures load once and serve every later mark.
    static const QImage ok = pictures::loadVerdictPicture(true);
    static const QImage no = pictures::loadVerdictPicture(false);
    const int side = Round(0.9 * P);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The square is centred vertically in the line's pitch.
    p.drawImage(QRect(Round(x), y + (P - side) / 2, side, side), mark == ReportMark::Passed ? ok : no);
}

void Layout::formula(const QString& formulaText, double endX) {
    if (!m.printFormulas || formulaText.isEmpty()) return;
    // 0.75 of the body's 12 points gives 9-point italic.
    const QFont font = ReportFont(std::round(0.75 * 12), false, true);
    const QString bracketed = QLatin1Char('[') + formulaText + QLatin1Char(']');
    const double w = width(font, bracketed);
    // It stays on the line, right-aligned at R, when it fits with 5% spare; otherwise it goes to
    // the next line.
    if (endX + w * 1.05 <= R) {
        text(R - w, y, bracketed, font);
        return;
    }
    y += P;
    if (y + Round(1.15 * P) > B) nextPage(); // the line with its lowered subscripts
    if (w <= R - L) {
        text(R - w, y, bracketed, font);
        return;
    }
    // Wider than the page: wrapped, right-aligned.
    p.setFont(font);
    p.setPen(Qt::black);
    // The font is set before measuring so that the wrapped height comes out the same in both
    // passes.
    const QRect bounds = p.boundingRect(QRect(L, y, R - L, H), Qt::AlignRight | Qt::TextWordWrap, bracketed);
    if (drawing)
        p.drawText(QRect(L, y, R - L, bounds.height()), Qt::AlignRight | Qt::TextWordWrap, bracketed);
    // Only the height beyond one pitch moves the cursor here, because the caller adds that last
    // pitch.
    y += std::max(0, bounds.height() - P);
}

void Layout::fraction(const ReportLine& ln, double x) {
    // N_Ed over chi N_pl,Rd, + 1.15, M_Ed over M_c,Rd, then the ratio: two stacked fractions with bars.
    const QFont font = body;
    // The numerators sit on this line, the denominators on the next, and the " + 1.15 " and
    // trailing text halfway between.
    const double top = y, bottom = y + P, middle = y + P / 2.0;
    const int thickness = std::max(1, Round(s));
    auto stacked = [&](double left, const QString& upper, const QString& upperSub, const QString& lower,
                       const QString& lowerSub) {
        const double wu = symbolWidth(upper, upperSub, font), wl = symbolWidth(lower, lowerSub, font);
        const double wide = std::max(wu, wl);
        symbol(left + (wide - wu) / 2, top - P / 4.0, upper, upperSub, font);
        // The bar lies 0.85 of a pitch below the top, between the two rows.
        rule(Round(left), Round(left + wide), Round(top + P * 0.85), thickness);
        symbol(left + (wide - wl) / 2, bottom - P / 8.0, lower, lowerSub, font);
        return left + wide;
    };
    x = stacked(x, QStringLiteral("N"), QStringLiteral("Ed"), QStringLiteral("\u03c7\u00b7N"),
                QStringLiteral("pl,Rd"));
    x = text(x, middle, QStringLiteral(" + 1.15 "), font);
    x = stacked(x, QStringLiteral("M"), QStringLiteral("Ed"), QStringLiteral("M"), QStringLiteral("c,Rd"));
    x = text(x, middle, ln.trailing, font);
    // The fraction fills two pitches: this one and the one that line() adds after it.
    y += P;
    formula(ln.formula, x);
}

void Layout::line(const ReportLine& ln) {
    if (ln.kind == ReportLine::Kind::Formula && (!m.printFormulas || ln.formula.isEmpty())) return;
    // The reserve counts the gap too, so that the gap and the reserved lines stay on one page.
    if (ln.reserve > 0) reserve(ln.reserve + ln.gapBefore);
    // The line with its lowered subscripts must end above the footer rule; a gap before a line that
    // starts a new page is dropped.
    if (y + Round((ln.gapBefore + 1.15) * P) > B)
        nextPage();
    else
        y += Round(ln.gapBefore * P);
    const QFont font = ReportFont(12, ln.bold, ln.italic);
    const double indent[] = {double(L), 1.1 * L, 1.2 * L};
    // Indents outside 0 to 2 take the nearest of the three.
    double x = indent[std::clamp(ln.indent, 0, 2)];
    if (ln.kind == ReportLine::Kind::Fraction) {
        fraction(ln, x);
        y += P;
        return;
    }
    x = symbol(x, y, ln.symbol, ln.subscript, font, ln.colour);
    if (ln.kind == ReportLine::Kind::Heading || ln.value.isEmpty()) {
        x = text(x, y, ln.label, font, ln.colour);
    } else {
        x = text(x, y, ln.label, font, ln.colour);
        x = std::max(x, double(V) - width(font, ln.value) - width(font, QStringLiteral(" ")));
        text(V - width(font, ln.value), y, ln.value, font, ln.colour);
        x = V;
    }
    if (!ln.unit.isEmpty() || !ln.comparison.isEmpty() || !ln.comparisonSub.isEmpty() ||
        !ln.trailing.isEmpty()) {
        // The unit column is U, pushed right when the text before it runs past U; a line with
        // neither value nor unit continues right after its text.
        double ux = ln.value.isEmpty() && ln.unit.isEmpty() ? x : std::max(x, double(U));
        ux = text(ux, y, ln.unit, font, ln.colour);
        ux = symbol(ux, y, ln.comparison, ln.comparisonSub, font, ln.colour);
        x = text(ux, y, ln.trailing, font, ln.colour);
    }
    double end = x;
    if (ln.mark != ReportMark::None) {
        // The mark stands at M at the earliest and at least one space right of the text.
        const double at = std::max(double(M), x + width(font, QStringLiteral(" ")));
        markAt(ln.mark, at);
        end = at + Round(0.9 * P);
    }
    // The formula test starts one space after the mark, or after the text when there is no mark.
    formula(ln.formula, end + width(font, QStringLiteral(" ")));
    y += P;
}

void Layout::draw() {
    frame(page);
    // An empty model prints one framed page and nothing else.
    if (m.empty) return;
    title();
    y = comments();
    headBlock();
    grid();
    for (const ReportBlock& block : m.blocks) {
        if (block.reserve > 0) reserve(block.reserve);
        for (const ReportLine& ln : block.lines)
            line(ln);
    }
}

} // namespace

void DrawReport(const ReportModel& model, ReportPages& pages) {
    pages.pagesDrawn = 0;
    pages.painter->save();
    try {
        // The same layout twice on the same device: first counted, then drawn with "page n of N".
        // A failure (a missing sketch) stops the drawing pass at the same place.
        Layout counting(model, pages, 0);
        try {
            counting.draw();
        } catch (const ReportError&) {
        }
        Layout(model, pages, counting.pagesLaidOut()).draw();
    } catch (...) {
        // The painter state saved above is restored on every path out.
        pages.painter->restore();
        throw;
    }
    pages.painter->restore();
}

} // namespace tarnello::ui
