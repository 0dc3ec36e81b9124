#include "reference/ui/frmReferencePage.h"

#include "forms/ui/FormWidgets.h"
#include "platform/core/Twips.h"
#include "platform/ui/ResourceIcons.h"
#include "printing/ui/ReportPreview.h"
#include "reference/core/ReferencePages.h"
#include "reference/core/ReferenceSheet.h"
#include "reference/ui/GuidelinesTable.h"
#include "reference/ui/PageWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

using pageWidgets::plainLabel;
using reference::ReferencePage;

namespace {

void placeAt(QWidget* w, const QRectF& r) {
    setTwipsGeometry(w, r.left(), r.top(), r.width(), r.height());
}

// The drawing stretched over `size` pixels, on white.
QPixmap renderDrawing(const QString& path, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}

} // namespace

frmReferencePage::frmReferencePage(const ReferencePage& page, QWidget* parent)
    : FormBase(parent), m_page(page) {
    setObjectName(page.name);
    setWindowTitle(page.caption);
    setWindowIcon(programIcon());
    setClientSizeTwips(page.client.width(), page.client.height());

    buildTitle();
    buildParameters();
    for (int i = 0; i < page.pictures.size(); ++i)
        buildPicture(i);
    for (const reference::PageLabel& text : page.labels) {
        QLabel* label = plainLabel(this, text.name, reference::shownCaption(text.text));
        if (text.bold) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        label->setAlignment((text.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        placeAt(label, text.place);
    }
    if (!page.guidelines.isEmpty()) {
        auto* table = new GuidelinesTable(this);
        table->setObjectName(QStringLiteral("tblGuidelines"));
        placeAt(table, page.guidelines);
    }

    QPushButton* cmdPrint =
        formWidgets::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    QPushButton* cmdExit =
        formWidgets::button(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    const QRectF b = page.buttons;
    setTwipsGeometry(cmdPrint, b.left(), b.top(), reference::kButtonWidth,
                     reference::kButtonHeight);
    setTwipsGeometry(cmdExit, b.right() - reference::kButtonWidth, b.top(), reference::kButtonWidth,
                     reference::kButtonHeight);
    connect(cmdPrint, &QPushButton::clicked, this, &frmReferencePage::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &FormBase::closeWindow);
}

void frmReferencePage::buildTitle() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraTitle"));
    placeAt(frame, m_page.titleFrame);
    QLabel* title = pageWidgets::title(frame, m_page.title);
    setTwipsGeometry(title, 60, 60, m_page.titleFrame.width() - 120,
                     m_page.titleFrame.height() - 90);
}

void frmReferencePage::buildParameters() {
    if (m_page.parametersFrame.isEmpty())
        return;
    auto* frame = new QGroupBox(QStringLiteral("Parameters"), this);
    frame->setObjectName(QStringLiteral("fraParameters"));
    placeAt(frame, m_page.parametersFrame);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(twips::toPixels(60));
    grid->setVerticalSpacing(twips::toPixels(120));
    for (int i = 0; i < m_page.parameters.size(); ++i) {
        const reference::ParameterEntry& entry = m_page.parameters[i];
        QLabel* head = plainLabel(frame, QStringLiteral("lblHead%1").arg(i + 1), entry.head);
        QLabel* text = plainLabel(frame, QStringLiteral("lblText%1").arg(i + 1), entry.text);
        text->setWordWrap(true);
        head->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(head, i, 0);
        grid->addWidget(text, i, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(int(m_page.parameters.size()), 1);
}

void frmReferencePage::buildPicture(int index) {
    const reference::PagePicture& picture = m_page.pictures[index];
    auto* box = new QLabel(this);
    box->setObjectName(picture.name);
    box->setFrameShape(QFrame::Box);
    box->setLineWidth(1);
    const QRect place = twips::toPixels(picture.place.left(), picture.place.top(),
                                        picture.place.width(), picture.place.height());
    box->setGeometry(place.adjusted(-1, -1, 1, 1));
    box->setPixmap(renderDrawing(picture.path, place.size()));
    box->setToolTip(picture.path.section(QLatin1Char('/'), -1));

    // The texts written on the drawing stand on the window colour.
    const double sx = place.width() / picture.pixels.width();
    const double sy = place.height() / picture.pixels.height();
    for (int i = 0; i < picture.captions.size(); ++i) {
        const reference::PictureCaption& caption = picture.captions[i];
        QLabel* label = plainLabel(box, QStringLiteral("lblCaption%1").arg(i + 1), caption.text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Base);
        const QRectF r = caption.place;
        label->setGeometry(
            QRectF(1 + r.left() * sx, 1 + r.top() * sy, r.width() * sx, r.height() * sy).toRect());
    }
}

void frmReferencePage::firstActivation() {
    if (m_page.fixedTop >= 0)
        frame()->move(frame()->x(), twips::toPixels(m_page.fixedTop));
}

void frmReferencePage::cmdPrint_Click() {
    printing::showReportInPreview(
        [this] {
            return printing::PreviewReport{windowTitle(),
                                           [this](printing::DrawingTarget& firstPage, const auto&) {
                                               reference::drawReferenceSheet(m_page, firstPage);
                                           }};
        },
        QStringLiteral("Print"));
}
