#pragma once

#include "platform/ui/FormBase.h"

namespace reference {
struct ReferencePage;
}

// A page of fixed design guidance built from its description: the title in its frame, the
// "Parameters" texts, the free labels, the "Design Guidelines:" table, the drawings with the
// texts written on them, and "&Print" and "E&xit".
class frmReferencePage : public FormBase {
    Q_OBJECT
public:
    explicit frmReferencePage(const reference::ReferencePage& page, QWidget* parent = nullptr);

    // Shows the page on one sheet in the print preview.
    void cmdPrint_Click();

protected:
    void firstActivation() override;

private:
    void buildTitle();
    void buildParameters();
    void buildPicture(int index);

    const reference::ReferencePage& m_page;
};
