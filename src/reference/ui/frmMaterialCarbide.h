#pragma once

#include "reference/ui/MaterialWindow.h"

class ReportList;

// The fixed table of the sintered-carbide grades GM 3 to GM 80: composition, hardness and
// bending strength, under a two-row header whose composition heading spans four columns.
class frmMaterialCarbide : public MaterialWindow {
    Q_OBJECT
public:
    frmMaterialCarbide();

    ReportList* LvComposition() const { return m_LvComposition; }
    ReportList* ListView1() const { return m_ListView1; }
    ReportList* lvCompositionmain() const { return m_lvCompositionmain; }
    ReportList* LvProperties() const { return m_LvProperties; }

protected:
    void rebuild() override;

private:
    ReportList* m_LvComposition;
    ReportList* m_ListView1;
    ReportList* m_lvCompositionmain;
    ReportList* m_LvProperties;
};
