#include "volume/ui/frmFloat.h"

#include "platform/core/AppSettings.h"
#include "platform/core/Twips.h"
#include "volume/ui/ColumnFitter.h"
#include "volume/ui/FittingNumberDelegate.h"
#include "volume/ui/NumberLabel.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

frmFloat::frmFloat(QWidget* parent) : FormBase(parent) {
    setWindowTitle(QStringLiteral(" ")); // no caption
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(twips::toPixels(3105), twips::toPixels(1800));

    auto place = [](QLabel* lb, const QString& name, int l, int t, int w, int h) {
        lb->setObjectName(name);
        setTwipsGeometry(lb, l, t, w, h);
        return lb;
    };
    auto label = [this, &place](const QString& name, const QString& text, int l, int t, int w,
                                int h) { return place(new QLabel(text, this), name, l, t, w, h); };
    label(QStringLiteral("lbVol"), QStringLiteral("Volume"), 1275, 45, 615, 255);
    label(QStringLiteral("lbWeight"), QStringLiteral("Weight"), 2235, 45, 735, 255);

    m_fgTotal = new QTableWidget(0, 3, this);
    m_fgTotal->setObjectName(QStringLiteral("fgTotal"));
    m_fgTotal->horizontalHeader()->hide();
    m_fgTotal->verticalHeader()->hide();
    m_fgTotal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fgTotal->verticalHeader()->setDefaultSectionSize(twips::toPixels(255));
    setTwipsGeometry(m_fgTotal, 45, 240, 3015, 1200);
    auto* numbers = new FittingNumberDelegate(m_fgTotal);
    m_fgTotal->setItemDelegateForColumn(1, numbers);
    m_fgTotal->setItemDelegateForColumn(2, numbers);
    new ColumnFitter(m_fgTotal, m_fgTotal->horizontalHeader(),
                     {twips::toPixels(900), twips::toPixels(960), twips::toPixels(960)});

    label(QStringLiteral("lbTotal"), QStringLiteral("Total:"), 240, 1500, 495, 255);
    m_lbVolTot = place(new NumberLabel(QStringLiteral("0"), this), QStringLiteral("lbVolTot"), 1080,
                       1500, 975, 255);
    m_lbWtTot = place(new NumberLabel(QStringLiteral("0"), this), QStringLiteral("lbWtTot"), 2235,
                      1500, 855, 255);
}

void frmFloat::fill(const volume::FloatTotalsResult& totals) {
    setWindowTitle(QStringLiteral(" ")); // no caption
    m_fgTotal->setRowCount(0);
    for (const volume::FloatRow& row : totals.rows) {
        const int r = m_fgTotal->rowCount();
        m_fgTotal->insertRow(r);
        const QString cells[] = {row.section, row.volume, row.weight};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_fgTotal->setItem(r, c, item);
        }
    }
    m_lbVolTot->setText(totals.totalVolume);
    m_lbWtTot->setText(totals.totalWeight);
}

void frmFloat::placeFromSettings() {
    using K = AppSettings::Key;
    const QPoint saved(twips::toPixels(AppSettings::read(K::FloatLeft)),
                       twips::toPixels(AppSettings::read(K::FloatTop)));
    move(keptOnScreen(QRect(saved, size())).topLeft());
}

void frmFloat::closeEvent(QCloseEvent* event) {
    using K = AppSettings::Key;
    AppSettings::save(K::FloatLeft, static_cast<float>(twips::fromPixels(x())));
    AppSettings::save(K::FloatTop, static_cast<float>(twips::fromPixels(y())));
    FormBase::closeEvent(event);
}
