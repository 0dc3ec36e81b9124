#pragma once

#include "reference/core/MaterialViewRows.h"
#include "reference/ui/MaterialWindow.h"

#include <optional>

class ReportList;

// One tool steel's chemical composition and heat treatment, read from the tooling-material
// database for the grade last chosen in the tooling-material table: a grade list with three
// descriptive values per composition record, the percentages of nine elements under two header
// rows, and the heat-treatment rows under their header.
class frmMaterialView : public MaterialWindow {
    Q_OBJECT
public:
    explicit frmMaterialView(materialViews::Variant variant = materialViews::Variant::Standard);

    ReportList* lvCompositionmain() const { return m_lvCompositionmain; }
    ReportList* LvComposition() const { return m_LvComposition; }
    ReportList* LvProperties() const { return m_LvProperties; }

protected:
    void rebuild() override;
    // "<grade> - <caption>", so that each steel's PDF has a name of its own.
    QString documentName() const override;

private:
    void reportUnreadable(const QString& why);

    materialViews::Variant m_variant;
    QString m_grade;                       // of the steel shown
    std::optional<QString> m_unreadableId; // the grade whose failed read was told
    ReportList* m_lvCompositionmain;
    ReportList* m_LvComposition;
    ReportList* m_LvProperties;
};

// The taller twin for the grades whose composition list needs room for eight rows; it shows
// the carbon value as stored.
class frmMaterialViewNew : public frmMaterialView {
    Q_OBJECT
public:
    frmMaterialViewNew() : frmMaterialView(materialViews::Variant::New) {}
};
