#pragma once

#include <QDialog>

// The About box: the program's icon, title, version and developers.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Starts the first system-information program found, or says that there is none.
    void StartSysInfo();

protected:
    void paintEvent(QPaintEvent* event) override;
};
