#include "frmAddProd.h"

frmAddProd::frmAddProd(QWidget* parent) : QDialog(parent) {}
