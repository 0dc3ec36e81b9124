#pragma once

#include "platform/ui/FormBase.h"

#include <QPointer>

class QComboBox;
class QFrame;
class QPushButton;
class SheetScroller;

namespace printing {
class DrawingTarget;
class PreviewPages;
} // namespace printing

// The print preview: the report's pages on white A4 landscape sheets in a scrollable frame,
// a printer list, "&Print" and "&Cancel". The window draws nothing itself.
class frmPrintPrev : public FormBase {
    Q_OBJECT
public:
    explicit frmPrintPrev(QWidget* parent = nullptr);
    ~frmPrintPrev() override;

    // The first page; a report draws on it, and on further pages it adds.
    printing::DrawingTarget& picTarget();
    printing::DrawingTarget& addPage();
    // Discards what the pages show, and their name, so that a new report starts on a blank
    // first page.
    void clearPages();
    // The name of what the pages show ("Bolt M8 - Cut-Off", a page's caption): "Print to PDF"
    // offers it as the file name.
    void setDocumentName(const QString& name) { m_documentName = name; }
    const QString& documentName() const { return m_documentName; }
    // The control that gets the focus back after printing, chosen by the window that asked
    // for the report. Cleared with the pages.
    void setFocusAfterPrint(QWidget* control) { m_focusAfterPrint = control; }
    QWidget* focusAfterPrint() const { return m_focusAfterPrint; }
    printing::PreviewPages& pages() { return *m_pages; }

    void cmdPrint_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc acts as "&Cancel".
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceScrollBars();
    void loadPrinters();
    void cmbPrinter_Click(int index);

    QFrame* m_picScroll;
    printing::PreviewPages* m_pages;
    SheetScroller* m_scroller = nullptr;
    QComboBox* m_cmbPrinter;
    QString m_documentName;
    QPointer<QWidget> m_focusAfterPrint;
};
