#pragma once

#include <QString>
#include <QVariant>

// The product the designer works on. Written together, and only, by the design-flow window
// when a product becomes current (or is deleted); read by the modules.
struct CurrentProduct {
    QString gProdName;      // empty: no product is open
    QString gProdMaterial;  // empty when the product has no material
    QVariant gNoOfStations; // as stored
    qint16 gEqStation = 0;
    QVariant gDensity;  // as stored
    float gWireDia = 0; // bar or wire diameter, mm

    bool isOpen() const { return !gProdName.isEmpty(); }
};

// The program-wide current product.
CurrentProduct& currentProduct();
