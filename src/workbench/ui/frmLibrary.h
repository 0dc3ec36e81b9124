#pragma once

#include "platform/ui/FormBase.h"
#include "workbench/ui/LibraryProcedures.h"

#include <QPersistentModelIndex>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class frmMain;

// The product library: categories, the products of the chosen category and the chosen
// product's picture of its stage layout. The right-click menus are the main window's "Cat" and
// "Prod" pop-up menus, whose items call the procedures below.
//
// The product list always shows the products of the selected category, and "&Browse" is
// enabled only while a listed product is selected: the picture always goes to the product the
// user sees.
class frmLibrary : public FormBase, public LibraryProcedures {
    Q_OBJECT
public:
    explicit frmLibrary(frmMain* mainWindow);

    void CatAdd() override;
    void CatRename() override;
    void CatDel() override;
    void ProdAdd() override;
    void ProdRename() override;
    void ProdDel() override;

    void butBrowse_Click();
    void butExit_Click() { closeWindow(); }
    void Image1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadCategories();
    void FillProducts(const QString& category);
    void categorySelectionChanged();
    void productSelectionChanged();
    void showProduct(QTreeWidgetItem* item);
    void itemClicked(QTreeWidget* list);
    void lvCategory_MouseUp(const QPoint& pos);
    void lvProduct_MouseUp(const QPoint& pos);
    void chooseCurrentAfterArrow(QTreeWidget* list, int key);
    void lvCategory_KeyUp(int key);
    void openMenuFromKeyboard(QTreeWidget* list);

    void clearPicture();
    void showPicture(const QString& image);
    void showPictureFocus(bool focused);
    QTreeWidgetItem* rightClicked(const QTreeWidget* list) const;
    QTreeWidgetItem* selectedItem(const QTreeWidget* list) const;
    static void selectOnly(QTreeWidget* list, QTreeWidgetItem* item);
    static void selectAt(QTreeWidget* list, const QPoint& pos);
    void setMenuItem(const char* name, bool enabled);

    frmMain* m_main;
    QTreeWidget* m_lvCategory = nullptr;
    QTreeWidget* m_lvProduct = nullptr;
    QLabel* m_Image1 = nullptr;
    QPushButton* m_butBrowse = nullptr;
    QString m_browseFolder; // where the file dialog opens: the folder last chosen from
    // The entry under the mouse at the last right-click in either list (invalid: none).
    QPersistentModelIndex m_rightClicked;
    // The left press of the click being made changed a list's selection, which has been
    // handled already; the click itself then adds nothing.
    bool m_selectionChangedByPress = false;
    bool m_imageDoubleClicked = false;
};
