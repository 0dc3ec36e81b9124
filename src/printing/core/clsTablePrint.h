#pragma once

#include "printing/core/DrawingTarget.h"
#include "printing/core/StdFont.h"
#include "printing/core/StdPicture.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace printing {

// One table to be drawn on a page: body cells (text, font, picture), one or more header rows,
// an optional footer row, column widths and alignments, merge switches, margins, cell offsets and
// line thicknesses.
//
// Margins, cell offsets, column widths and minimum row heights are in the drawing target's own
// units (twips on the preview page); line thicknesses in pixels.
//
// Misuse fails with AppError: 380 "Invalid property value" for a row, column or header-row
// count out of range; 9 "Subscript out of range" for an index outside the table, a negative
// index where it selects nothing, or a footer list that does not exist. A failed write changes
// nothing. A single-precision value that is not finite (or too large for one) fails with 6
// "Overflow", as does a 16-bit value out of range.
//
// Writes with a negative index select every element of that dimension: TextMatrix(-1, 2) is the
// whole of column 2, ColWidth(-1) every column. Fonts and pictures are stored by reference, so a
// later change to a shared font is seen by every cell that holds it.
//
// Writing Rows, Cols or HeaderRows lays the table out anew: every text, font, picture,
// alignment, width (back to 15) and merge switch starts afresh. Set the three counts first.
// The footer lists exist only if HasFooter was on the last time the table was laid out anew.
class clsTablePrint {
public:
    // NewPage: raised at each page break of DrawTable. A handler may put another target in
    // objOutput (the drawing goes on with it), set TopMarginAlreadySet after placing the
    // target's CurrentY itself, or set bCancel to stop the drawing. lLastPrintedRow is the last
    // body row drawn so far. Every registered handler is called, in order of registration.
    using NewPageHandler = std::function<void(DrawingTarget*& objOutput, bool& TopMarginAlreadySet,
                                              bool& bCancel, long lLastPrintedRow)>;

    clsTablePrint();

    // Public settings, read and written freely.
    bool PrintHeaderOnEveryPage = false; // else the header only on the page numbered 1
    bool CenterMergedHeader = false;     // a header cell ending a run along its row is centred
    float RowHeightMin = 0;              // smallest body row height, cell offsets included
    float HeaderRowHeightMin = 0;        // smallest header row height, cell offsets included
    float FooterRowHeightMin = 0;        // smallest footer height
    bool ResizeCellsToPicHeight = false; // let the body pictures' heights count in the row height

    int Rows() const { return m_rows; }
    void setRows(int rows); // below 0: error 380
    int Cols() const { return m_cols; }
    void setCols(int cols); // below 1: error 380
    int HeaderRows() const { return m_headerRows; }
    void setHeaderRows(int headerRows); // below 1: error 380
    bool HasFooter() const { return m_hasFooter; }
    void setHasFooter(bool on) { m_hasFooter = on; } // takes effect at the next lay-out

    float MarginTop() const { return m_marginTop; }
    void setMarginTop(double v);
    float MarginBottom() const { return m_marginBottom; }
    void setMarginBottom(double v);
    float MarginLeft() const { return m_marginLeft; }
    void setMarginLeft(double v);
    float CellXOffset() const { return m_cellXOffset; }
    void setCellXOffset(double v);
    float CellYOffset() const { return m_cellYOffset; }
    void setCellYOffset(double v);
    short LineThickness() const { return m_lineThickness; }
    void setLineThickness(int pixels);
    short HeaderLineThickness() const { return m_headerLineThickness; }
    void setHeaderLineThickness(int pixels);
    short FooterLineThickness() const { return m_footerLineThickness; }
    void setFooterLineThickness(int pixels);

    QString TextMatrix(int Row, int Col) const;
    void setTextMatrix(int Row, int Col, const QString& text);
    FontRef FontMatrix(int Row, int Col) const;
    void setFontMatrix(int Row, int Col, const FontRef& font);
    PictureRef PictureMatrix(int Row, int Col) const;
    void setPictureMatrix(int Row, int Col, const PictureRef& picture);
    QString HeaderText(int Row, int Col) const; // Row: a header row
    void setHeaderText(int Row, int Col, const QString& text);
    FontRef HeaderFont(int Row, int Col) const;
    void setHeaderFont(int Row, int Col, const FontRef& font);

    QString FooterText(int Col) const;
    void setFooterText(int Col, const QString& text);
    FontRef FooterFont(int Col) const;
    void setFooterFont(int Col, const FontRef& font);
    int ColAlignment(int Col) const; // 0 left, 1 centre, 2 right
    void setColAlignment(int Col, int alignment);
    float ColWidth(int Col) const;
    void setColWidth(int Col, double width);
    // The font of body row 0 in the column; writing sets it in every body row of the column.
    FontRef ColFont(int Col) const;
    void setColFont(int Col, const FontRef& font);

    // Merge switches: one element each; a negative index is error 9 here.
    bool MergeRow(int Row) const; // body row: equal neighbouring columns form one cell
    void setMergeRow(int Row, bool on);
    bool MergeHeaderRow(int Row) const; // header row: the same along the header row
    void setMergeHeaderRow(int Row, bool on);
    bool MergeCol(int Col) const; // body column: equal consecutive rows form one cell
    void setMergeCol(int Col, bool on);
    bool MergeHeaderCol(int Col) const; // header column: equal consecutive header rows
    void setMergeHeaderCol(int Col, bool on);

    // Draws the table from the target's CurrentY down, page by page from row lRowToStart, the
    // first page numbered lStartPage, raising NewPage at each page break. objOutput is the
    // target in use: a NewPage handler may replace it, and the caller sees the replacement.
    // Afterwards the target has its own font again, CurrentY lies below the last row (or the
    // footer) drawn and CurrentX at the end of the last line drawn.
    void DrawTable(DrawingTarget*& objOutput, long lRowToStart = 0, long lStartPage = 1) const;

    // How many body rows fit on one page between MarginTop and MarginBottom, with room for
    // the header rows and the footer as asked (the footer: as HasFooter when not given).
    // Leaves the target's font at the last font measured.
    float CalcNumRowsPerPage(DrawingTarget* objOutput, bool bWithHeader = true,
                             std::optional<bool> bWithFooter = std::nullopt) const;

    // NewPage listeners.
    int addNewPageListener(NewPageHandler handler);
    void removeNewPageListener(int id);

private:
    template <class T> struct Matrix {
        int rows = 0;
        int cols = 0;
        std::vector<T> cells;
        void reset(int r, int c) {
            rows = r;
            cols = c;
            cells.assign(std::size_t(r) * std::size_t(c), T{});
        }
        T& at(int r, int c) { return cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)]; }
        const T& at(int r, int c) const {
            return cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)];
        }
    };
    template <class T> static const T& readCell(const Matrix<T>& m, int r, int c);
    template <class T> static void writeCells(Matrix<T>& m, int r, int c, const T& value);
    template <class T> static void writeList(std::vector<T>& list, int c, const T& value);
    template <class T> static const T& readList(const std::vector<T>& list, int c);
    static bool readSwitch(const std::vector<char>& list, int i);
    static void writeSwitch(std::vector<char>& list, int i, bool on);
    std::vector<QString>& footerTexts();
    std::vector<FontRef>& footerFonts();

    void ReDimAll();

    struct Measured;
    class Drawing;
    Measured measure(DrawingTarget& target, FontRef current, const FontRef& fallback) const;

    // state
    int m_cols = 2;
    int m_rows = 5;
    Matrix<QString> m_text;
    Matrix<QString> m_headerText;
    Matrix<FontRef> m_headerFont;
    std::vector<int> m_colAlignment;
    bool m_hasFooter = true;
    std::optional<std::vector<FontRef>> m_footerFont;
    std::optional<std::vector<QString>> m_footerText;
    float m_marginTop = 0;
    float m_marginBottom = 0;
    float m_marginLeft = 0;
    short m_lineThickness = 1;
    short m_headerLineThickness = 1;
    short m_footerLineThickness = 1;
    float m_cellYOffset = 0;
    float m_cellXOffset = 0;
    std::vector<float> m_colWidth;
    std::vector<char> m_mergeCol;
    Matrix<FontRef> m_font;
    int m_headerRows = 1;
    Matrix<PictureRef> m_picture;
    std::vector<char> m_mergeHeaderCol;
    std::vector<char> m_mergeHeaderRow;
    std::vector<char> m_mergeRow;

    std::vector<std::pair<int, NewPageHandler>> m_listeners;
    int m_nextListenerId = 1;
};

} // namespace printing
