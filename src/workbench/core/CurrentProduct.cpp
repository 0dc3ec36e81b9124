#include "workbench/core/CurrentProduct.h"

CurrentProduct& currentProduct() {
    static CurrentProduct product;
    return product;
}
