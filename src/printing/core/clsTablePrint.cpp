#include "printing/core/clsTablePrint.h"

#include "platform/core/AppError.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace printing {

namespace {

// A value kept in single precision; one that does not fit is an overflow, as is any value
// that is not finite, so no NaN or infinity ever reaches a drawing.
using numbers::single;

short int16(int v) {
    if (v < -32768 || v > 32767)
        throw AppError::overflow();
    return static_cast<short>(v);
}

// Rounds to the nearest whole pixel, a half to the even neighbour.
qint64 pixels(double v) {
    const auto r = numbers::toInt32(v);
    if (!r)
        throw AppError::overflow();
    return *r;
}

int int32(qint64 v) {
    if (v < INT32_MIN || v > INT32_MAX)
        throw AppError::overflow();
    return int(v);
}

TextRect textRect(qint64 left, qint64 top, qint64 right, qint64 bottom) {
    return {int32(left), int32(top), int32(right), int32(bottom)};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The model

clsTablePrint::clsTablePrint() {
    ReDimAll();
}

void clsTablePrint::ReDimAll() {
    if (m_rows < 1) {
        m_text.reset(0, m_cols);
        m_font.reset(0, m_cols);
        m_picture.reset(0, m_cols);
    } else {
        m_text.reset(m_rows, m_cols);
        m_font.reset(m_rows, m_cols);
        m_picture.reset(m_rows, m_cols);
    }
    m_colAlignment.assign(std::size_t(m_cols), 0);
    m_headerText.reset(m_headerRows, m_cols);
    m_headerFont.reset(m_headerRows, m_cols);
    m_mergeCol.assign(std::size_t(m_cols), false);
    m_mergeHeaderCol.assign(std::size_t(m_cols), false);
    m_mergeRow.assign(std::size_t(std::max(m_rows, 0)), false);
    m_mergeHeaderRow.assign(std::size_t(m_headerRows), false);
    if (m_hasFooter) {
        m_footerText.emplace(std::size_t(m_cols));
        m_footerFont.emplace(std::size_t(m_cols));
    } else {
        m_footerText.reset();
        m_footerFont.reset();
    }
    m_colWidth.assign(std::size_t(m_cols), 15.0f);
}

void clsTablePrint::setRows(int rows) {
    if (rows < 0)
        throw AppError::invalidPropertyValue();
    m_rows = rows;
    ReDimAll();
}

void clsTablePrint::setCols(int cols) {
    if (cols < 1)
        throw AppError::invalidPropertyValue();
    m_cols = cols;
    ReDimAll();
}

void clsTablePrint::setHeaderRows(int headerRows) {
    if (headerRows < 1)
        throw AppError::invalidPropertyValue();
    m_headerRows = headerRows;
    ReDimAll();
}

void clsTablePrint::setMarginTop(double v) {
    m_marginTop = single(v);
}
void clsTablePrint::setMarginBottom(double v) {
    m_marginBottom = single(v);
}
void clsTablePrint::setMarginLeft(double v) {
    m_marginLeft = single(v);
}
void clsTablePrint::setCellXOffset(double v) {
    m_cellXOffset = single(v);
}
void clsTablePrint::setCellYOffset(double v) {
    m_cellYOffset = single(v);
}
void clsTablePrint::setLineThickness(int pixels) {
    m_lineThickness = int16(pixels);
}
void clsTablePrint::setHeaderLineThickness(int pixels) {
    m_headerLineThickness = int16(pixels);
}
void clsTablePrint::setFooterLineThickness(int pixels) {
    m_footerLineThickness = int16(pixels);
}

template <class T> const T& clsTablePrint::readCell(const Matrix<T>& m, int r, int c) {
    if (r < 0 || r >= m.rows || c < 0 || c >= m.cols)
        throw AppError::subscriptOutOfRange();
    return m.at(r, c);
}

// A negative index writes every element of its dimension. Without rows, a write that names
// no row touches nothing.
template <class T> void clsTablePrint::writeCells(Matrix<T>& m, int r, int c, const T& value) {
    if (m.rows == 0 && r < 0)
        return;
    if (r >= m.rows || c >= m.cols)
        throw AppError::subscriptOutOfRange();
    const int r0 = r < 0 ? 0 : r, r1 = r < 0 ? m.rows - 1 : r;
    const int c0 = c < 0 ? 0 : c, c1 = c < 0 ? m.cols - 1 : c;
    for (int i = r0; i <= r1; ++i)
        for (int j = c0; j <= c1; ++j)
            m.at(i, j) = value;
}

template <class T> void clsTablePrint::writeList(std::vector<T>& list, int c, const T& value) {
    if (c < 0) {
        std::fill(list.begin(), list.end(), value);
        return;
    }
    if (std::size_t(c) >= list.size())
        throw AppError::subscriptOutOfRange();
    list[std::size_t(c)] = value;
}

template <class T> const T& clsTablePrint::readList(const std::vector<T>& list, int c) {
    if (c < 0 || std::size_t(c) >= list.size())
        throw AppError::subscriptOutOfRange();
    return list[std::size_t(c)];
}

bool clsTablePrint::readSwitch(const std::vector<char>& list, int i) {
    return readList(list, i);
}

void clsTablePrint::writeSwitch(std::vector<char>& list, int i, bool on) {
    if (i < 0 || std::size_t(i) >= list.size())
        throw AppError::subscriptOutOfRange();
    list[std::size_t(i)] = on;
}

std::vector<QString>& clsTablePrint::footerTexts() {
    if (!m_footerText)
        throw AppError::subscriptOutOfRange();
    return *m_footerText;
}

std::vector<FontRef>& clsTablePrint::footerFonts() {
    if (!m_footerFont)
        throw AppError::subscriptOutOfRange();
    return *m_footerFont;
}

QString clsTablePrint::TextMatrix(int Row, int Col) const {
    return readCell(m_text, Row, Col);
}
void clsTablePrint::setTextMatrix(int Row, int Col, const QString& text) {
    writeCells(m_text, Row, Col, text);
}
FontRef clsTablePrint::FontMatrix(int Row, int Col) const {
    return readCell(m_font, Row, Col);
}
void clsTablePrint::setFontMatrix(int Row, int Col, const FontRef& font) {
    writeCells(m_font, Row, Col, font);
}
PictureRef clsTablePrint::PictureMatrix(int Row, int Col) const {
    return readCell(m_picture, Row, Col);
}
void clsTablePrint::setPictureMatrix(int Row, int Col, const PictureRef& picture) {
    writeCells(m_picture, Row, Col, picture);
}
QString clsTablePrint::HeaderText(int Row, int Col) const {
    return readCell(m_headerText, Row, Col);
}
void clsTablePrint::setHeaderText(int Row, int Col, const QString& text) {
    writeCells(m_headerText, Row, Col, text);
}
FontRef clsTablePrint::HeaderFont(int Row, int Col) const {
    return readCell(m_headerFont, Row, Col);
}
void clsTablePrint::setHeaderFont(int Row, int Col, const FontRef& font) {
    writeCells(m_headerFont, Row, Col, font);
}

QString clsTablePrint::FooterText(int Col) const {
    return readList(const_cast<clsTablePrint*>(this)->footerTexts(), Col);
}
void clsTablePrint::setFooterText(int Col, const QString& text) {
    writeList(footerTexts(), Col, text);
}
FontRef clsTablePrint::FooterFont(int Col) const {
    return readList(const_cast<clsTablePrint*>(this)->footerFonts(), Col);
}
void clsTablePrint::setFooterFont(int Col, const FontRef& font) {
    writeList(footerFonts(), Col, font);
}
int clsTablePrint::ColAlignment(int Col) const {
    return readList(m_colAlignment, Col);
}
void clsTablePrint::setColAlignment(int Col, int alignment) {
    writeList(m_colAlignment, Col, alignment);
}
float clsTablePrint::ColWidth(int Col) const {
    return readList(m_colWidth, Col);
}
void clsTablePrint::setColWidth(int Col, double width) {
    writeList(m_colWidth, Col, single(width));
}
FontRef clsTablePrint::ColFont(int Col) const {
    return FontMatrix(0, Col);
}
void clsTablePrint::setColFont(int Col, const FontRef& font) {
    setFontMatrix(-1, Col, font);
}

bool clsTablePrint::MergeRow(int Row) const {
    return readSwitch(m_mergeRow, Row);
}
void clsTablePrint::setMergeRow(int Row, bool on) {
    writeSwitch(m_mergeRow, Row, on);
}
bool clsTablePrint::MergeHeaderRow(int Row) const {
    return readSwitch(m_mergeHeaderRow, Row);
}
void clsTablePrint::setMergeHeaderRow(int Row, bool on) {
    writeSwitch(m_mergeHeaderRow, Row, on);
}
bool clsTablePrint::MergeCol(int Col) const {
    return readSwitch(m_mergeCol, Col);
}
void clsTablePrint::setMergeCol(int Col, bool on) {
    writeSwitch(m_mergeCol, Col, on);
}
bool clsTablePrint::MergeHeaderCol(int Col) const {
    return readSwitch(m_mergeHeaderCol, Col);
}
void clsTablePrint::setMergeHeaderCol(int Col, bool on) {
    writeSwitch(m_mergeHeaderCol, Col, on);
}

int clsTablePrint::addNewPageListener(NewPageHandler handler) {
    const int id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(handler));
    return id;
}

void clsTablePrint::removeNewPageListener(int id) {
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

// ---------------------------------------------------------------------------------------------
// Measuring

namespace {

// Gives the target a cell's font only when it is another object than the last one given.
// A cell without a font is drawn in the fallback (the target's own font at the start).
struct FontSwitch {
    FontRef current;
    FontRef fallback;
    void to(DrawingTarget& target, const FontRef& cellFont) {
        const FontRef& f = cellFont ? cellFont : fallback;
        if (f == current)
            return;
        target.setFont(f);
        current = f;
    }
};

DrawingTarget& use(DrawingTarget* target) {
    if (!target)
        throw AppError::objectNotSet();
    return *target;
}

} // namespace

struct clsTablePrint::Measured {
    float bodyRowHeight = 0;
    float headerRowHeight = 0;
    float footerHeight = 0;
};

clsTablePrint::Measured clsTablePrint::measure(DrawingTarget& target, FontRef current,
                                               const FontRef& fallback) const {
    FontSwitch fonts{std::move(current), fallback};
    const float twoCyo = single(2.0 * double(m_cellYOffset));
    float bodyText = single(double(RowHeightMin) - twoCyo);
    float headerText = single(double(HeaderRowHeightMin) - twoCyo);
    float footerText = single(double(FooterRowHeightMin) - twoCyo);
    for (int c = 0; c < m_cols; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            fonts.to(target, FontMatrix(r, c));
            bodyText = std::max(bodyText, single(target.TextHeight(TextMatrix(r, c))));
            if (ResizeCellsToPicHeight) {
                if (const PictureRef& pic = m_picture.at(r, c)) {
                    const double h =
                        target.ScaleY(pic->Height(), scale::Himetric, target.ScaleMode());
                    bodyText = std::max(bodyText, single(h));
                }
            }
        }
        for (int hr = 0; hr < m_headerRows; ++hr) {
            fonts.to(target, HeaderFont(hr, c));
            headerText = std::max(headerText, single(target.TextHeight(HeaderText(hr, c))));
        }
        if (m_hasFooter) {
            fonts.to(target, FooterFont(c));
            footerText = std::max(footerText, single(target.TextHeight(FooterText(c))));
        }
    }
    Measured m;
    m.bodyRowHeight = single(double(bodyText) + twoCyo);
    m.headerRowHeight = single(double(headerText) + twoCyo);
    m.footerHeight = footerText > 0 ? single(double(footerText) + twoCyo) : footerText;
    return m;
}

namespace {

// Whole rows of the given height that fit in `available`, at most `remaining`; none when the
// row height is not above 0.
long rowsThatFit(float available, float rowHeight, long remaining) {
    if (!(rowHeight > 0) || remaining <= 0)
        return 0;
    const float q = std::floor(available / rowHeight);
    if (!(q >= 1))
        return 0;
    return double(q) >= double(remaining) ? remaining : long(q);
}

} // namespace

float clsTablePrint::CalcNumRowsPerPage(DrawingTarget* objOutput, bool bWithHeader,
                                        std::optional<bool> bWithFooter) const {
    DrawingTarget& target = use(objOutput);
    const bool withFooter = bWithFooter.value_or(m_hasFooter);
    const Measured m = measure(target, FontRef{}, target.Font());
    double available = target.ScaleHeight() - double(m_marginBottom) - double(m_marginTop);
    if (bWithHeader)
        available -= double(m.headerRowHeight) * m_headerRows;
    if (withFooter)
        available -= double(m.footerHeight);
    if (!(m.bodyRowHeight > 0))
        return 0;
    return std::max(0.0f, std::floor(single(available) / m.bodyRowHeight));
}

// ---------------------------------------------------------------------------------------------
// Drawing

class clsTablePrint::Drawing {
public:
    Drawing(const clsTablePrint& table, DrawingTarget*& target) : t(table), m_target(target) {}

    void run(long lRowToStart, long lStartPage);

private:
    DrawingTarget& target() { return use(m_target); }
    void drawHeader();
    void drawBody();
    void drawFooter();
    void cellBox(qint64 left, qint64 top, qint64 right, qint64 bottom);
    void cellText(TextRect rect, const QString& text, int flags);
    void placePicture(const PictureRef& pic, int c, qint64 top, qint64 bottom, float cellTopY,
                      qint64 cellLeft, float x);
    bool raiseNewPage(long lastPrintedRow);

    const clsTablePrint& t;
    DrawingTarget*& m_target;

    FontRef m_savedFont;
    int m_savedScale = scale::Twips;
    FontSwitch m_fonts;
    Measured m_h;
    std::vector<qint64> m_colPx;
    float m_rightEdge = 0;
    qint64 m_leftPx = 0;
    qint64 m_cellPx = 0;
    std::vector<int> m_headerRunStart; // per column; -1: none

    long m_firstRow = 0;
    long m_lastRow = -1;
    float m_pageTop = 0;
    float m_y = 0;
    qint64 m_top = 0;  // pixel top of the cell being built; after the body, the body's bottom
    QPointF m_picture; // picture placement, kept from one picture to the next
};

void clsTablePrint::DrawTable(DrawingTarget*& objOutput, long lRowToStart, long lStartPage) const {
    Drawing(*this, objOutput).run(lRowToStart, lStartPage);
}

void clsTablePrint::Drawing::run(long lRowToStart, long lStartPage) {
    // Preparation
    m_savedFont = target().Font();
    m_fonts = FontSwitch{m_savedFont, m_savedFont};
    m_savedScale = target().ScaleMode();
    m_h = t.measure(target(), m_savedFont, m_savedFont);
    m_fonts.current = target().Font();
    m_colPx.resize(std::size_t(t.m_cols));
    m_headerRunStart.assign(std::size_t(t.m_cols), -1);
    double rightEdge = t.m_marginLeft;
    for (int c = 0; c < t.m_cols; ++c) {
        rightEdge += double(t.m_colWidth[std::size_t(c)]);
        m_colPx[std::size_t(c)] =
            pixels(target().ScaleX(t.m_colWidth[std::size_t(c)], m_savedScale, scale::Pixels));
    }
    m_rightEdge = single(rightEdge);
    m_leftPx = pixels(target().ScaleX(t.m_marginLeft, m_savedScale, scale::Pixels));
    m_cellPx = pixels(target().ScaleX(t.m_cellXOffset, m_savedScale, scale::Pixels));
    target().setFillStyle(fill::Transparent);

    long page = lStartPage;
    // A first row below the range of row indices is as wrong as -1: the first body row drawn
    // fails with error 9.
    m_lastRow = std::max(lRowToStart, long(INT32_MIN)) - 1;
    const long lastBodyRow = long(t.m_rows) - 1;
    bool pageAfterBreak = false;

    // Page loop: one page a pass.
    for (;;) {
        DrawingTarget& out = target();
        m_pageTop = single(out.CurrentY());
        m_y = m_pageTop; // a page that draws nothing leaves CurrentY where it was
        float available = single(out.ScaleHeight() - out.CurrentY() - double(t.m_marginBottom));
        const bool rowsLeft = m_lastRow < lastBodyRow;
        bool drawn = false;
        if (!(available < m_h.bodyRowHeight)) {
            const bool withHeader = t.PrintHeaderOnEveryPage || page == 1;
            if (withHeader)
                available = single(double(available) -
                                   double(m_h.headerRowHeight) * double(t.m_headerRows));
            const long rows = rowsThatFit(available, m_h.bodyRowHeight, lastBodyRow - m_lastRow);
            // A page whose room the header takes draws nothing, like a page without room:
            // the next row never moves back and no row is drawn twice.
            if (rows > 0 || !rowsLeft) {
                m_firstRow = m_lastRow + 1;
                m_lastRow += rows;
                m_y = m_pageTop;
                if (withHeader) {
                    drawHeader();
                    m_y = single(double(m_pageTop) +
                                 double(m_h.headerRowHeight) * double(t.m_headerRows));
                }
                drawBody();
                if (m_lastRow >= lastBodyRow && t.m_hasFooter)
                    drawFooter();
                drawn = true;
            }
        }

        // Page end
        target().setCurrentY(m_y);
        if (m_lastRow >= lastBodyRow)
            break;
        // A page that can never hold a row would break pages without end.
        if (!drawn && (pageAfterBreak || !(m_h.bodyRowHeight > 0)))
            break;
        if (raiseNewPage(m_lastRow))
            break;
        if (page < LONG_MAX)
            ++page;
        std::fill(m_headerRunStart.begin(), m_headerRunStart.end(), -1);
        pageAfterBreak = true;
    }
    if (m_target) // a listener that cancels may have taken the target away
        m_target->setFont(m_savedFont);
}

// Returns true when a listener cancelled the drawing.
bool clsTablePrint::Drawing::raiseNewPage(long lastPrintedRow) {
    bool topMarginAlreadySet = false;
    bool cancel = false;
    DrawingTarget* before = m_target;
    const auto listeners = t.m_listeners; // a handler may add or remove listeners
    for (const auto& [id, handler] : listeners)
        if (handler)
            handler(m_target, topMarginAlreadySet, cancel, lastPrintedRow);
    if (m_target != before && m_target)
        m_fonts.current = m_target->Font(); // a new target starts with its own font
    if (cancel)
        return true;
    if (!topMarginAlreadySet)
        target().setCurrentY(t.m_marginTop);
    return false;
}

void clsTablePrint::Drawing::cellBox(qint64 left, qint64 top, qint64 right, qint64 bottom) {
    DrawingTarget& out = target();
    out.setScaleMode(scale::Pixels);
    out.Line(double(left), double(top), double(right), double(bottom), true);
    out.setScaleMode(m_savedScale);
}

// Centres the text's lines vertically in the rectangle, then draws it.
void clsTablePrint::Drawing::cellText(TextRect rect, const QString& text, int flags) {
    DrawingTarget& out = target();
    const qint64 h = out.DrawText(TextRect{}, text, DT_CALCRECT | DT_NOPREFIX);
    rect.top = int32(qint64(rect.top) + (qint64(rect.bottom) - qint64(rect.top) - h) / 2);
    out.DrawText(rect, text, flags);
}

namespace {

// What DrawText gets of a column's alignment: left, centre or right. Other bits would change
// what DrawText does (measure only, no clipping) and are not passed on.
int alignmentFlags(int alignment) {
    return alignment & (DT_CENTER | DT_RIGHT);
}

} // namespace

void clsTablePrint::Drawing::drawHeader() {
    DrawingTarget& out0 = target();
    out0.setDrawWidth(t.m_headerLineThickness);
    const int lastCol = t.m_cols - 1;
    for (int hr = 0; hr < t.m_headerRows; ++hr) {
        qint64 left = m_leftPx + m_cellPx;
        qint64 right = m_leftPx - m_cellPx;
        bool drawNow = false;
        bool merging = false;
        for (int c = 0; c <= lastCol; ++c) {
            int& runStart = m_headerRunStart[std::size_t(c)];
            bool due = true;
            if (t.m_mergeHeaderCol[std::size_t(c)]) {
                if (hr < t.m_headerRows - 1 && t.HeaderText(hr, c) == t.HeaderText(hr + 1, c)) {
                    due = false;
                    if (runStart < 0)
                        runStart = hr;
                }
            } else {
                runStart = -1;
            }
            right += m_colPx[std::size_t(c)];
            if (due) {
                DrawingTarget& out = target();
                const double h = m_h.headerRowHeight;
                const int s = runStart < 0 ? hr : runStart;
                const qint64 top = pixels(out.ScaleY(double(single(double(m_pageTop) + h * s)),
                                                     m_savedScale, scale::Pixels));
                const qint64 bottom = pixels(out.ScaleY(double(single(h * (hr - s + 1))),
                                                        m_savedScale, scale::Pixels)) +
                                      top;
                runStart = -1;
                m_fonts.to(out, t.HeaderFont(hr, c));
                if (t.m_mergeHeaderRow[std::size_t(hr)]) {
                    if (c == lastCol || t.HeaderText(hr, c) != t.HeaderText(hr, c + 1)) {
                        if (merging && drawNow)
                            merging = false;
                        drawNow = true;
                    } else {
                        drawNow = false;
                        merging = true;
                    }
                } else {
                    drawNow = true;
                }
                if (drawNow) {
                    cellBox(left - m_cellPx, top, right + m_cellPx, bottom);
                    const int align = merging && t.CenterMergedHeader
                                          ? DT_CENTER
                                          : alignmentFlags(t.m_colAlignment[std::size_t(c)]);
                    cellText(textRect(left, top, right, bottom), t.HeaderText(hr, c),
                             align | DT_NOPREFIX);
                }
            }
            // The next cell starts in the next column, unless this one joins its right
            // neighbour. A cell waiting for the one below keeps its own column too.
            if (drawNow || !merging)
                left = right + 2 * m_cellPx;
        }
    }
}

void clsTablePrint::Drawing::drawBody() {
    DrawingTarget& out0 = target();
    const float rowHeight = m_h.bodyRowHeight;
    const qint64 rowPx = pixels(out0.ScaleY(rowHeight, m_savedScale, scale::Pixels));
    out0.setDrawWidth(t.m_lineThickness);
    std::vector<qint64> runStart(std::size_t(std::max(t.m_rows, 0)), -1); // per row; -1: none
    const float bodyTop = m_y;
    qint64 left = m_leftPx + m_cellPx;
    float x = t.m_marginLeft;
    const int lastCol = t.m_cols - 1;
    for (int c = 0; c <= lastCol; ++c) {
        m_top = pixels(target().ScaleY(bodyTop, m_savedScale, scale::Pixels));
        m_y = bodyTop;
        float cellTopY = bodyTop; // the top of the cell being built, in target units
        const qint64 right = left + m_colPx[std::size_t(c)] - 2 * m_cellPx;
        qint64 bottom = m_top;
        for (long r = m_firstRow; r <= m_lastRow; ++r) {
            const int row = int(r);
            DrawingTarget& out = target();
            m_fonts.to(out, t.FontMatrix(row, c)); // error 9 for a row before the first
            bottom += rowPx;
            bool cellEnds = true;
            const bool waits = t.m_mergeCol[std::size_t(c)] && r < m_lastRow &&
                               t.TextMatrix(row, c) == t.TextMatrix(row + 1, c);
            if (!waits) {
                qint64& start = runStart[std::size_t(row)];
                bool drawNow = true;
                if (t.m_mergeRow[std::size_t(row)]) {
                    if (c != lastCol && t.TextMatrix(row, c) == t.TextMatrix(row, c + 1)) {
                        drawNow = false;
                        if (start < 0)
                            start = left;
                    }
                } else {
                    start = -1;
                }
                if (drawNow) {
                    const qint64 cellLeft = start >= 0 ? start : left;
                    if (const PictureRef& pic = t.m_picture.at(row, c))
                        placePicture(pic, c, m_top, bottom, cellTopY, cellLeft, x);
                    cellBox(cellLeft - m_cellPx, m_top, right + m_cellPx, bottom);
                    cellText(textRect(cellLeft, m_top, right, bottom), t.TextMatrix(row, c),
                             alignmentFlags(t.m_colAlignment[std::size_t(c)]) | DT_NOPREFIX);
                    start = -1;
                }
            } else {
                cellEnds = false;
            }
            if (cellEnds)
                m_top = bottom;
            m_y = single(double(m_y) + double(rowHeight));
            if (cellEnds)
                cellTopY = m_y;
        }
        left = right + 2 * m_cellPx;
        x = single(double(x) + double(t.m_colWidth[std::size_t(c)]));
    }
}

// Places a cell's picture by the column's alignment, cut to the column's inner width and the
// cell's height, and paints it; an error while painting leaves the cell without its picture.
void clsTablePrint::Drawing::placePicture(const PictureRef& pic, int c, qint64 top, qint64 bottom,
                                          float cellTopY, qint64 cellLeft, float x) {
    DrawingTarget& out = target();
    const double colWidth = t.m_colWidth[std::size_t(c)];
    const double cxo = t.m_cellXOffset;
    float width = single(out.ScaleX(pic->Width(), scale::Himetric, m_savedScale));
    float height = single(out.ScaleY(pic->Height(), scale::Himetric, m_savedScale));
    const float inner = single(colWidth - 2.0 * cxo);
    if (inner < width)
        width = inner;
    const double cellHeight = out.ScaleY(double(bottom - top), scale::Pixels, m_savedScale);
    float dy = single((cellHeight - double(height)) / 2.0);
    if (dy < 0) {
        height = single(double(height) + 2.0 * double(dy));
        dy = 0;
    }
    // From the top of the cell: for a cell merged down its column, the run's first row.
    m_picture.setY(single(double(cellTopY) + double(dy)));
    switch (t.m_colAlignment[std::size_t(c)]) {
    case 0:
        m_picture.setX(single(out.ScaleX(double(cellLeft), scale::Pixels, m_savedScale)));
        break;
    case 2:
        m_picture.setX(single(double(x) + colWidth - cxo - double(width)));
        break;
    case 1:
        m_picture.setX(single(double(x) + (colWidth - double(width)) / 2.0));
        break;
    default:
        break; // keeps the previous picture's x
    }
    try {
        out.PaintPicture(pic, m_picture.x(), m_picture.y(), double(width), double(height));
    } catch (const std::exception&) {
        // the cell is drawn without its picture
    }
}

void clsTablePrint::Drawing::drawFooter() {
    DrawingTarget& out = target();
    const double y = m_y;
    const double height = m_h.footerHeight;
    out.setDrawWidth(t.m_footerLineThickness);
    out.Line(t.m_marginLeft, y, m_rightEdge, y + height, true);
    const qint64 footerTop = m_top;
    const qint64 footerBottom = pixels(out.ScaleY(height, m_savedScale, scale::Pixels)) + footerTop;
    qint64 left = m_leftPx + m_cellPx;
    float x = t.m_marginLeft;
    for (int c = 0; c < t.m_cols; ++c) {
        DrawingTarget& o = target();
        m_fonts.to(o, t.FooterFont(c));
        const qint64 right = left + m_colPx[std::size_t(c)] - 2 * m_cellPx;
        cellText(textRect(left, footerTop, right, footerBottom), t.FooterText(c),
                 alignmentFlags(t.m_colAlignment[std::size_t(c)]) | DT_NOPREFIX);
        left = right + 2 * m_cellPx;
        if (c > 0)
            o.Line(x, y, x, y + height);
        x = single(double(x) + double(t.m_colWidth[std::size_t(c)]));
    }
    m_y = single(y + height);
}

} // namespace printing
