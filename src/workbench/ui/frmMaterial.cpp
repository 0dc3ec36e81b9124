#include "frmMaterial.h"

frmMaterial::frmMaterial(QWidget* parent) : FormBase(parent) {}
