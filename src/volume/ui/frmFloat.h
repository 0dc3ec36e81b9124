#pragma once

#include "platform/ui/FormBase.h"
#include "volume/core/FloatTotals.h"

class QLabel;
class QTableWidget;

// The equalizing station's volume and weight per section, floating beside the volume
// calculator while another station is shown. It remembers where the user left it.
class frmFloat : public FormBase {
    Q_OBJECT
public:
    explicit frmFloat(QWidget* parent = nullptr);

    void fill(const volume::FloatTotalsResult& totals);
    // Places the window at its saved position, kept on the screen.
    void placeFromSettings();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTableWidget* m_fgTotal;
    QLabel* m_lbVolTot;
    QLabel* m_lbWtTot;
};
