#pragma once

// What the main window's "Cat" and "Prod" pop-up menus call on the product library window.
class LibraryProcedures {
public:
    virtual ~LibraryProcedures() = default;
    virtual void CatAdd() = 0;
    virtual void CatRename() = 0;
    virtual void CatDel() = 0;
    virtual void ProdAdd() = 0;
    virtual void ProdRename() = 0;
    virtual void ProdDel() = 0;
};
