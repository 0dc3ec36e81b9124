#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace forming {

// Where an operation form places its own window, besides the list's placement at 550, 50.
struct FormPlacement {
    enum class When {
        Never,           // the form leaves placement to its opener
        Load,            // when it is created (the opener's placement follows and wins)
        FirstActivation, // at the end of the first activation (after the opener's placement)
    };
    When when = When::Never;
    double left = 0, top = 0;       // twips
    double width = -1, height = -1; // twips of the frame; below 0: unchanged
};

// The window of one operation form: the codes it serves, its client area and its own placement.
struct OperationFormLayout {
    const char* formName;
    QStringList codes;
    double clientWidth;  // twips
    double clientHeight; // twips
    FormPlacement placement;
};

// The operation forms and the mid-upset form, which is built on the same template.
inline std::span<const OperationFormLayout> operationFormLayouts() {
    using W = FormPlacement::When;
    static const OperationFormLayout layouts[] = {
        {"frmTrap_Ext_Forw", {"oe", "te", "be", "fe"}, 11640, 8190, {W::Load, 100, 100}},
        {"frmOpen_But_Upset",
         {"ob", "eb", "fb"},
         11775,
         8040,
         {W::FirstActivation, 100, 10, 13155, 9250}},
        {"frmPiercing", {"pi"}, 10875, 6885, {}},
        {"frmCutOff", {"cu"}, 10515, 4860, {}},
        {"frmTrimming", {"tr"}, 11265, 7770, {}},
        {"frmTrimming_Flange", {"tf"}, 9900, 5895, {}},
        {"frmSquareUp", {"su"}, 11520, 7890, {}},
        {"frmMid_Upset", {"mu"}, 10890, 7575, {}},
    };
    return layouts;
}

// The layout of a form by its name; nullopt for a name that is none of them.
inline std::optional<OperationFormLayout> findFormLayout(const QString& formName) {
    for (const OperationFormLayout& layout : operationFormLayouts())
        if (formName == QLatin1String(layout.formName))
            return layout;
    return std::nullopt;
}

} // namespace forming
