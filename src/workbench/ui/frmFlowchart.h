#pragma once

#include "platform/ui/FormBase.h"
#include "workbench/core/ProductRepository.h"

#include <array>

class QComboBox;
class QPushButton;
class QRadioButton;

// What the design-flow window asks of the window it sits in.
class FlowchartHost {
public:
    // Shows a module window and gives it the focus; the forming-operation list goes to
    // left 50, top 50 twips.
    virtual void showModule(const QString& name, bool placeAt50) = 0;
    virtual void setModuleButtonsEnabled(bool productOpen) = 0;
    virtual void setProductCaption(const QString& productName) = 0;

protected:
    ~FlowchartHost() = default;
};

// The design-flow window: the designer chooses a product and what to do with it. Its OK is
// the only place where a product becomes current.
class frmFlowchart : public FormBase {
    Q_OBJECT
public:
    enum Option {
        VolumeCalculations = 0,
        EditProduct = 1,
        DeleteProduct = 2,
        AddProduct = 3,
        CloneProduct = 4,
        FormingLoad = 5,
        MidUpset = 6,
    };

    explicit frmFlowchart(FlowchartHost* host);

    QComboBox* dcbName() const { return m_dcbName; }
    void selectOption(Option option);
    Option selectedOption() const;

    void cmdOK_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillProducts();
    void afterProductDialog(const QString& storedName = {});
    bool ConfirmCloseProduct();
    bool checkChosen(const QString& text);
    std::optional<ProductRecord> findChosen(const QString& text);
    bool makeCurrent(const QString& text);
    void openModule(Option option);
    void editProduct(const QString& text);
    void addProduct();
    void deleteProduct(const QString& text);
    void cloneProduct(const QString& text);

    FlowchartHost* m_main;
    QComboBox* m_dcbName = nullptr;
    QPushButton* m_cmdOK = nullptr;
    std::array<QRadioButton*, 7> m_optProd{};
};
