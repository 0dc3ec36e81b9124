#pragma once

#include "forming/ui/CasedDieForm.h"

class WindowRegistry;

// The double-cased die of an operation's row.
class frmDie_Double_Case : public CasedDieForm {
    Q_OBJECT
public:
    explicit frmDie_Double_Case(QWidget* parent = nullptr)
        : CasedDieForm(Variant::Double, Mode::Linked, parent) {}
};

// The single-cased die of an operation's row.
class frmDie_Single_Case : public CasedDieForm {
    Q_OBJECT
public:
    explicit frmDie_Single_Case(QWidget* parent = nullptr)
        : CasedDieForm(Variant::Single, Mode::Linked, parent) {}
};

// A double-cased die laid out without a product or a row.
class frmDDC : public CasedDieForm {
    Q_OBJECT
public:
    explicit frmDDC(QWidget* parent = nullptr)
        : CasedDieForm(Variant::Double, Mode::StandAlone, parent) {}
};

// A single-cased die laid out without a product or a row.
class frmDSC : public CasedDieForm {
    Q_OBJECT
public:
    explicit frmDSC(QWidget* parent = nullptr)
        : CasedDieForm(Variant::Single, Mode::StandAlone, parent) {}
};

// Registers the four cased-die windows. The stand-alone ones have no door of their own yet.
void registerCasedDieForms(WindowRegistry& registry);
