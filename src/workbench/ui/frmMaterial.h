#pragma once

#include "FormBase.h"

// The workpiece-material editor.
class frmMaterial : public FormBase {
    Q_OBJECT
public:
    explicit frmMaterial(QWidget* parent = nullptr);
};
