#include "volume/ui/frmVolume.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Database.h"
#include "platform/core/MessageService.h"
#include "platform/core/Numbers.h"
#include "platform/core/Twips.h"
#include "platform/core/WholeFile.h"
#include "platform/ui/Labels.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/SheetScroller.h"
#include "platform/ui/TabChain.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "printing/ui/ReportPreview.h"
#include "volume/core/FloatTotals.h"
#include "volume/core/SectionTotals.h"
#include "volume/core/VolumeSheet.h"
#include "volume/ui/ColumnFitter.h"
#include "volume/ui/FittingNumberDelegate.h"
#include "volume/ui/NumberLabel.h"
#include "volume/ui/ProfilePicture.h"
#include "volume/ui/ShapeLineDelegate.h"
#include "volume/ui/ShapePictures.h"
#include "volume/ui/VolumeGrid.h"
#include "volume/ui/VolumeReportSource.h"
#include "volume/ui/frmFloat.h"
#include "workbench/core/CurrentProduct.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <bit>

using namespace volume;

namespace {

const QString kSavePicture = QStringLiteral("Save Picture");

// Values are shown in bold: a font of their own rather than a style sheet, whose style would
// be consulted again on every repaint of a value that changes with each edit.
void showInBold(QWidget* value) {
    QFont font = value->font();
    font.setBold(true);
    value->setFont(font);
}

// A header caption and its value beside it. The value starts at its place in the layout, or
// a blank after the caption's text when the caption is wider than the layout allows; its
// right edge stays where the layout puts it.
void addHeaderItem(QWidget* parent, const QString& caption, const QString& name, QLabel* value,
                   int left, int top, int valueLeft, int valueWidth) {
    value->setObjectName(name);
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name + QStringLiteral("Caption"));
    const QFontMetrics metrics(label->font());
    const int captionWidth =
        metrics.horizontalAdvance(caption.trimmed()) + metrics.horizontalAdvance(QLatin1Char(' '));
    label->setGeometry(twips::toPixels(left), twips::toPixels(top), captionWidth,
                       twips::toPixels(255));
    const int right = twips::toPixels(valueLeft + valueWidth);
    const int x = std::max(twips::toPixels(valueLeft), label->x() + captionWidth);
    value->setParent(parent);
    showInBold(value);
    value->setGeometry(x, label->y(), std::max(right - x, twips::toPixels(300)), label->height());
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, int l, int t,
                       int w, int h = 375) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    setTwipsGeometry(button, l, t, w, h);
    return button;
}

std::optional<int> stationsOf(const CurrentProduct& p) {
    const auto n = numbers::fromVariant(p.gNoOfStations);
    if (!n || *n != std::floor(*n) || *n < 1 || *n > 99)
        return std::nullopt;
    return static_cast<int>(*n);
}

} // namespace

bool frmVolume::productCanOpen() {
    const CurrentProduct& p = currentProduct();
    if (!p.isOpen())
        return false;
    const auto stations = stationsOf(p);
    if (!stations) {
        msg::show(QStringLiteral("The product \"%1\" needs a number of stations of at least 1 "
                                 "before its volume can be calculated. Correct it with \"Edit "
                                 "Product Details\".")
                      .arg(p.gProdName),
                  QStringLiteral("Volume Calculations"), msg::Icon::Exclamation);
        return false;
    }
    if (p.gEqStation < 1 || p.gEqStation > *stations) {
        msg::show(QStringLiteral("The equalizing station of \"%1\" must lie between 1 and %2. "
                                 "Correct it with \"Edit Product Details\".")
                      .arg(p.gProdName)
                      .arg(*stations),
                  QStringLiteral("Volume Calculations"), msg::Icon::Exclamation);
        return false;
    }
    return true;
}

frmVolume::frmVolume(QWidget* parent)
    : FormBase(parent), m_sheet(new VolumeSheet(this)), m_product(currentProduct().gProdName),
      m_eqStation(currentProduct().gEqStation), m_curStation(currentProduct().gEqStation),
      m_density(numbers::fromVariant(currentProduct().gDensity)) {
    setWindowTitle(QStringLiteral("Volume & Weight Calculations"));
    setWindowIcon(programIcon());
    m_sheet->setProduct(m_product, m_density, currentProduct().gWireDia);

    // The whole sheet lies on one fixed-size picture that the two bars move when the window
    // is smaller than it.
    auto* sheetArea = new QWidget(this);
    sheetArea->setObjectName(QStringLiteral("picTarget"));
    sheetArea->setGeometry(twips::toPixels(-15, -15, 15060, 9210));
    // Opened maximised; restored, the window shows its laid-out inner area.
    setLaidOutSizeTwips(15240, 9510);

    buildHeader(sheetArea);
    buildGrid(sheetArea);
    buildLower(sheetArea);

    m_scroller = new SheetScroller(this, sheetArea, {QSizeF(15060, 9210), false, 5});

    connect(m_sheet, &VolumeSheet::totalsChanged, this, &frmVolume::Update_Total);
    connect(m_sheet, &VolumeSheet::redrawRequested, this, &frmVolume::Draw_Prod);

    try {
        for (const ShapeDescription& shape : m_repository.catalogue()) {
            m_ltShapes->addItem(shape.code + QLatin1Char('\t') + shape.description);
            auto* item = new QTreeWidgetItem(m_lvShapes, {shape.code, shape.description});
            item->setToolTip(0, shape.description);
            item->setToolTip(1, shape.description);
        }
    } catch (const AppError& e) {
        msg::showError(e, QStringLiteral("Load"));
    }
    m_ltShapes->hide();

    loadStation(m_curStation);
    setInitialFocus(m_dgData);
    const auto& rows = m_sheet->rows();
    if (!rows.isEmpty()) {
        const QString code = rows.first().code.value_or(QString());
        selectShapeInList(code);
        showShape(code);
        Update_Total();
        Draw_Prod();
    }
}

void frmVolume::buildHeader(QWidget* area) {
    const CurrentProduct& p = currentProduct();
    auto* header = new QFrame(area);
    header->setObjectName(QStringLiteral("frHeader"));
    header->setFrameShape(QFrame::StyledPanel);
    setTwipsGeometry(header, 120, 60, 14820, 555);
    const int t = 150;
    addHeaderItem(header, QStringLiteral("Name: "), QStringLiteral("lbName1"),
                  new QLabel(p.gProdName), 240, t, 780, 3000);
    addHeaderItem(header, QStringLiteral("No. Of Stations: "), QStringLiteral("lbStations1"),
                  new NumberLabel(p.gNoOfStations.toString()), 3900, t, 5160, 600);
    addHeaderItem(header, QStringLiteral("Equalising Station: "), QStringLiteral("lbEqstation1"),
                  new NumberLabel(QString::number(p.gEqStation)), 5880, t, 7260, 600);
    addHeaderItem(header, QStringLiteral("Bar/Wire Diameter:"), QStringLiteral("lbBarDia1"),
                  new NumberLabel(numbers::generalSingle(p.gWireDia)), 7980, t, 9360, 1200);

    auto* save =
        addButton(header, QStringLiteral("cmdSave"), QStringLiteral("Save"), 10920, 90, 1095);
    connect(save, &QPushButton::clicked, this, &frmVolume::Save);
    auto* refresh =
        addButton(header, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh"), 12075, 90, 1095);
    connect(refresh, &QPushButton::clicked, this, &frmVolume::refresh);
    auto* savePic = addButton(header, QStringLiteral("cmdSavePic"), kSavePicture, 13230, 90, 1170);
    connect(savePic, &QPushButton::clicked, this, &frmVolume::savePicture);
}

void frmVolume::buildGrid(QWidget* area) {
    m_tsVol = new QTabBar(area);
    m_tsVol->setObjectName(QStringLiteral("tsVol"));
    m_tsVol->setExpanding(false);
    setTwipsGeometry(m_tsVol, 120, 705, 9330, 345);
    const int stations = stationsOf(currentProduct()).value_or(1);
    for (int i = 1; i <= stations; ++i)
        m_tsVol->addTab((i == m_eqStation ? QStringLiteral("Equalizing ") : QString()) +
                        QStringLiteral("Station %1").arg(i));
    m_tsVol->setCurrentIndex(m_eqStation - 1);
    connect(m_tsVol, &QTabBar::currentChanged, this, &frmVolume::tabClicked);

    // The grid's caption bar heads it, inside the grid's place.
    constexpr int kCaptionHeight = 285;
    auto* caption = new QLabel(QStringLiteral("Product Data"), area);
    caption->setObjectName(QStringLiteral("dgDataCaption"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameShape(QFrame::Panel);
    caption->setFrameShadow(QFrame::Raised);
    caption->setAutoFillBackground(true);
    caption->setBackgroundRole(QPalette::Button);
    setTwipsGeometry(caption, 120, 1050, 9330, kCaptionHeight);

    m_dgData = new VolumeGrid(area);
    m_dgData->setSheet(m_sheet);
    setTwipsGeometry(m_dgData, 120, 1050 + kCaptionHeight, 9330, 2640 - kCaptionHeight);
    connect(m_dgData, &VolumeGrid::shapeInFocus, this, &frmVolume::shapeInFocus);
    connect(m_dgData, &VolumeGrid::codeTyped, this, [this](const QString& code) {
        selectShapeInList(code);
        showShape(code);
    });

    auto* frame = new QFrame(area);
    frame->setObjectName(QStringLiteral("frVol"));
    frame->setFrameShape(QFrame::StyledPanel);
    setTwipsGeometry(frame, 9570, 705, 5370, 8160);
    m_pbProduct = new ProfilePicture(frame);
    m_pbProduct->setObjectName(QStringLiteral("pbProduct"));
    setTwipsGeometry(m_pbProduct, 105, 210, kProfileWidthTwips, kProfileHeightTwips);

    // The per-section sums of the last drawing; kept, never shown.
    m_fgTotal = new QTableWidget(0, 3, area);
    m_fgTotal->setObjectName(QStringLiteral("fgTotal"));
    m_fgTotal->hide();
}

void frmVolume::buildLower(QWidget* area) {
    auto* print =
        addButton(area, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 120, 3795, 1815);
    connect(print, &QPushButton::clicked, this, &frmVolume::Print_Product);
    m_cmdMiss = addButton(area, QStringLiteral("cmdMiss"), QStringLiteral("Calc &Missing"), 120,
                          4290, 1815);
    m_cmdMiss->setEnabled(false);
    connect(m_cmdMiss, &QPushButton::clicked, this, &frmVolume::calcMissing);
    auto* exit =
        addButton(area, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 120, 4785, 1815);
    connect(exit, &QPushButton::clicked, this, &frmVolume::closeWindow);

    m_lvTotal = new QTreeWidget(area);
    m_lvTotal->setObjectName(QStringLiteral("lvTotal"));
    m_lvTotal->setRootIsDecorated(false);
    // Lines of one text height: a changed total does not measure its line again.
    m_lvTotal->setUniformRowHeights(true);
    m_lvTotal->setHeaderLabels({QStringLiteral("Section"), QStringLiteral("Volume"),
                                QStringLiteral("Weight"), QStringLiteral("CutOff Length")});
    setTwipsGeometry(m_lvTotal, 2115, 3795, 4515, 1680);
    m_totals.emplace(m_lvTotal);
    auto* totalsNumbers = new FittingNumberDelegate(m_lvTotal);
    for (int c = 1; c < 4; ++c)
        m_lvTotal->setItemDelegateForColumn(c, totalsNumbers);
    new ColumnFitter(m_lvTotal, m_lvTotal->header(),
                     {twips::toPixels(850), twips::toPixels(1130), twips::toPixels(1130),
                      twips::toPixels(1375)});

    labels::add(area, QStringLiteral("Volume:"), 2115, 5580, 645, 255);
    m_lbVolTot = new NumberLabel(QStringLiteral("0"), area);
    labels::place(m_lbVolTot, 2760, 5580, 900, 255, {.name = QStringLiteral("lbVolTot")});
    labels::add(area, QStringLiteral("Weight:"), 3720, 5580, 645, 255);
    m_lbWtTot = new NumberLabel(QStringLiteral("0"), area);
    labels::place(m_lbWtTot, 4365, 5580, 900, 255, {.name = QStringLiteral("lbWtTot")});
    labels::add(area, QStringLiteral("Cutoff:"), 5325, 5580, 600, 255);
    m_lbCutoffTot = new NumberLabel(QStringLiteral("0"), area);
    labels::place(m_lbCutoffTot, 5925, 5580, 705, 255, {.name = QStringLiteral("lbCutoffTot")});
    for (QLabel* l : {m_lbVolTot, m_lbWtTot, m_lbCutoffTot})
        showInBold(l);

    m_lvShapes = new QTreeWidget(area);
    m_lvShapes->setObjectName(QStringLiteral("lvShapes"));
    m_lvShapes->setRootIsDecorated(false);
    m_lvShapes->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Description")});
    m_lvShapes->setColumnWidth(0, twips::toPixels(675));
    m_lvShapes->setColumnWidth(1, twips::toPixels(3510));
    setTwipsGeometry(m_lvShapes, 2115, 5985, 4515, 1965);
    connect(m_lvShapes, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showShape(item->text(0)); });
    // The arrow keys show the picture as a click does.
    connect(m_lvShapes, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && m_lvShapes->hasFocus())
            showShape(item->text(0));
    });
    connect(m_lvShapes, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { pickFromList(item); });
    m_lvShapes->installEventFilter(this);

    m_ltShapes = new QListWidget(area);
    m_ltShapes->setObjectName(QStringLiteral("ltShapes"));
    setTwipsGeometry(m_ltShapes, 3645, 4605, 1845, 1035);
    m_ltShapes->setMouseTracking(true);
    // Each line shows its whole description, wrapped to the box's width.
    m_ltShapes->setItemDelegate(new ShapeLineDelegate(m_ltShapes));
    m_ltShapes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ltShapes->setResizeMode(QListView::Adjust);
    m_ltShapes->setWordWrap(true);
    connect(m_ltShapes, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        showShape(item->text().section(QLatin1Char('\t'), 0, 0));
    });
    connect(m_ltShapes, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && m_ltShapes->hasFocus())
            showShape(item->text().section(QLatin1Char('\t'), 0, 0));
    });
    connect(m_ltShapes, &QListWidget::itemDoubleClicked, this, &frmVolume::ltShapesDoubleClicked);
    m_ltShapes->viewport()->installEventFilter(this);
    m_ltShapes->installEventFilter(this);
    // Shown while a code is being chosen: Ctrl+Tab from the grid reaches it first.
    keyboardFocus::setTabChain({m_dgData, m_ltShapes});

    m_imShape = new QLabel(area);
    m_imShape->setObjectName(QStringLiteral("imShape"));
    m_imShape->setFrameShape(QFrame::Box);
    m_imShape->setAlignment(Qt::AlignCenter);
    m_imShape->setAutoFillBackground(true);
    m_imShape->setBackgroundRole(QPalette::Base);
    setTwipsGeometry(m_imShape, 6720, 3795, 2730, 4155);
}

void frmVolume::loadStation(int station) {
    try {
        m_sheet->load(station, m_repository.station(m_product, station));
    } catch (const AppError& e) {
        m_sheet->load(station, {});
        msg::showError(e, QStringLiteral("Load"));
    }
    // Rows read again take no code from the shape lists until the user puts the cursor on one.
    m_dgData->forgetUserRow();
}

bool frmVolume::Save() {
    const std::optional<WriteFailure> failure = writeStation();
    if (failure)
        m_unsaved.tellAgain(*failure, changesSubject());
    return !failure;
}

std::optional<WriteFailure> frmVolume::writeStation() {
    QList<qint64> newRowids;
    if (auto failure = WriteFailure::ofWrite([&] {
            newRowids = m_repository.save(m_product, m_curStation, m_sheet->rows(),
                                          m_sheet->deletedRowids());
        }))
        return failure;
    m_unsaved.saved();
    // The rows now stand as they were written: the sheet takes them as stored instead of
    // reading them back, and the grid starts afresh as after reading them.
    if (!m_sheet->takeSaved(newRowids))
        m_dgData->placeCursorAsRead();
    m_dgData->forgetUserRow();
    m_dgData->setFocus();
    return std::nullopt;
}

QString frmVolume::changesSubject() const {
    return QStringLiteral("the changes to station %1 of the product \"%2\"")
        .arg(QString::number(m_curStation), m_product);
}

bool frmVolume::discardUnsaved(const WriteFailure& failure) {
    return m_unsaved.confirmDiscard(
        failure, changesSubject(),
        QStringLiteral("Close the volume calculations and discard them?"),
        QStringLiteral("Volume Calculations"));
}

void frmVolume::selectStation(int station) {
    m_tsVol->setCurrentIndex(station - 1);
}

void frmVolume::tabClicked(int index) {
    const int station = index + 1;
    if (station == m_curStation)
        return;
    // Unsaved work of the station being left is written first; when that fails the sheet
    // stays on it, edits and all.
    if (m_sheet->hasUnsavedChanges() && !Save()) {
        const QSignalBlocker block(m_tsVol);
        m_tsVol->setCurrentIndex(m_curStation - 1);
        return;
    }
    m_lbVolTot->clear();
    m_lbWtTot->clear();
    m_lbCutoffTot->clear();
    m_curStation = station;
    equalizingTotalsStep();
    clearProfile();
    loadStation(station);
    m_dgData->showFirstRows();
    m_totals->clear();
    if (!m_sheet->rows().isEmpty()) {
        showShape(m_sheet->rows().first().code.value_or(QString()));
        Update_Total();
        Draw_Prod();
    }
    m_dgData->setFocus();
}

void frmVolume::equalizingTotalsStep() {
    WindowRegistry& registry = WindowRegistry::instance();
    registry.close(windowNames::frmFloat);
    if (m_curStation == m_eqStation) {
        m_cmdMiss->setEnabled(false);
        return;
    }
    m_cmdMiss->setEnabled(true);
    try {
        const QList<FloatInputRow> sums = m_repository.sectionSums(m_product, m_eqStation);
        if (sums.isEmpty())
            return;
        auto* window = qobject_cast<frmFloat*>(registry.load(windowNames::frmFloat));
        if (!window)
            return;
        window->fill(floatTotals(sums, numbers::fromVariant(currentProduct().gDensity)));
        window->placeFromSettings();
        // Shown beside the sheet without taking the focus, which stays with the grid (where the
        // window system activates every new window all the same, the sheet is made active
        // again).
        window->show();
        window->raise();
        activateWindow();
    } catch (const AppError& e) {
        msg::showError(e, QStringLiteral("TabClick"));
    }
}

void frmVolume::Update_Total() {
    showTotals(m_sheet->totals());
}

void frmVolume::showTotals(const TotalsResult& totals) {
    // The "Total" line shows each total as its label below the list does, where the label has
    // less room: one text for both.
    TotalsResult shown = totals;
    if (shown.totals) {
        shown.totals->volume = m_lbVolTot->fitted(totals.totals->volume);
        shown.totals->weight = m_lbWtTot->fitted(totals.totals->weight);
        shown.totals->cutoff = m_lbCutoffTot->fitted(totals.totals->cutoff);
    }
    m_totals->show(shown);
    // A run that an error stopped leaves no number in the labels: an older one would be wrong.
    m_lbVolTot->setText(totals.totals ? totals.totals->volume : QString());
    m_lbWtTot->setText(totals.totals ? totals.totals->weight : QString());
    m_lbCutoffTot->setText(totals.totals ? totals.totals->cutoff : QString());
    if (totals.notice && !m_noticeShown) {
        m_noticeShown = true;
        msg::show(totals.notice->text, totals.notice->title, totals.notice->icon);
    }
    if (totals.error)
        msg::showError(*totals.error, QStringLiteral("Update Total"));
}

void frmVolume::Draw_Prod() {
    const std::optional<ProfileDrawing> drawing = volume::Draw_Prod({m_sheet->rows(), m_density});
    if (!drawing)
        return; // a station without rows keeps the picture and the labels as they are
    // The cells whose sums are unchanged stay as they are: each keeps the bits of its sum.
    m_fgTotal->setRowCount(int(drawing->groups.size()));
    for (int row = 0; row < drawing->groups.size(); ++row) {
        const ProfileGroup& group = drawing->groups[row];
        const std::optional<double> sums[] = {group.volume, group.weight};
        for (int c = 0; c < 3; ++c) {
            const double* sum = c > 0 && sums[c - 1] ? &*sums[c - 1] : nullptr;
            const QVariant raw = c == 0 ? QVariant(group.character)
                                 : sum  ? QVariant(std::bit_cast<qulonglong>(*sum))
                                        : QVariant();
            QTableWidgetItem* item = m_fgTotal->item(row, c);
            if (item && item->data(Qt::UserRole) == raw)
                continue;
            const QString text = c == 0 ? group.character
                                 : sum  ? numbers::general(*sum)
                                        : QString();
            if (!item) {
                item = new QTableWidgetItem(text);
                m_fgTotal->setItem(row, c, item);
            } else {
                item->setText(text);
            }
            item->setData(Qt::UserRole, raw);
        }
    }
    m_lbVolTot->setText(drawing->volumeText);
    m_lbWtTot->setText(drawing->weightText);
    m_pbProduct->setDrawing(*drawing);

    // A problem is told once: redrawing after every edit does not repeat it until the drawing
    // has succeeded or the problem is another one.
    if (drawing->problem != m_drawProblemShown && !drawing->problem.isEmpty())
        msg::show(drawing->problem, QStringLiteral("Draw Prod"), msg::Icon::Exclamation);
    m_drawProblemShown = drawing->problem;
}

void frmVolume::clearProfile() {
    m_pbProduct->clear();
    m_fgTotal->setRowCount(0);
    m_drawProblemShown.clear();
}

const std::optional<ProfileDrawing>& frmVolume::profileDrawing() const {
    return m_pbProduct->drawing();
}

void frmVolume::refresh() {
    // Asked for by the user: a problem still there is told again.
    m_drawProblemShown.clear();
    m_dgData->forgetUserRow();
    Draw_Prod();
}

void frmVolume::Print_Product() {
    printing::showReportInPreview(
        [this] {
            const volume::VolumeReportInput input =
                reportInputOf(*m_sheet, *m_dgData, *m_lvTotal, profileDrawing());
            return printing::PreviewReport{
                volume::reportDocumentName(m_product, m_curStation),
                [input](printing::DrawingTarget& firstPage, const auto& addPage) {
                    volume::Print_Product(input, firstPage, addPage);
                }};
        },
        QStringLiteral("Print Prod"), m_dgData);
}

void frmVolume::savePicture() {
    const QString name = dataFolder::fileNameFor(m_product);
    if (name.isEmpty()) {
        msg::show(QStringLiteral("The picture cannot be saved: the product's name gives no "
                                 "usable file name. Rename the product with \"Edit Product "
                                 "Details\"."),
                  kSavePicture, msg::Icon::Exclamation);
        return;
    }
    // The picture as it is shown, not drawn again. A file that cannot be written leaves any
    // earlier one of that name as it was.
    const QString path = QDir(dataFolder::path()).filePath(name + QStringLiteral(".bmp"));
    QBuffer bitmap;
    bitmap.open(QIODevice::WriteOnly);
    if (!m_pbProduct->picture().save(&bitmap, "BMP")) {
        msg::show(QStringLiteral("The picture could not be made, so \"%1\" was not written.")
                      .arg(QDir::toNativeSeparators(path)),
                  kSavePicture, msg::Icon::Critical);
        return;
    }
    if (const std::optional<wholeFile::Failure> failure = wholeFile::write(path, bitmap.data())) {
        msg::show(wholeFile::failureText(path, *failure), kSavePicture, msg::Icon::Critical);
        return;
    }
    msg::show(QStringLiteral("The picture was saved as\n%1").arg(QDir::toNativeSeparators(path)),
              kSavePicture, msg::Icon::Information);
}

void frmVolume::showShape(const QString& code) {
    const QPixmap picture = shapePicture(code);
    if (picture.isNull())
        m_imShape->clear();
    else
        m_imShape->setPixmap(picture);
}

void frmVolume::selectShapeInList(const QString& code) {
    const auto found = m_lvShapes->findItems(code, Qt::MatchExactly, 0);
    if (!found.isEmpty())
        m_lvShapes->setCurrentItem(found.first());
    if (QTreeWidgetItem* current = m_lvShapes->currentItem())
        m_lvShapes->scrollToItem(current);
}

void frmVolume::shapeInFocus(const QString& code, bool showCodeList) {
    if (!code.isEmpty()) {
        selectShapeInList(code);
        showShape(code);
    }
    m_ltShapes->setVisible(showCodeList);
    if (showCodeList)
        m_ltShapes->raise();
}

void frmVolume::pickFromList(QTreeWidgetItem* item) {
    // Only the row the user is on takes a code, never one the grid merely shows as current.
    const QModelIndex current = m_dgData->currentIndex();
    if (!item || !current.isValid() || m_dgData->userRow() != current.row() ||
        !m_sheet->row(current.row()))
        return;
    m_sheet->pickCode(current.row(), item->text(0));
    moveOnAfterPick(current.row(), current.column());
}

void frmVolume::moveOnAfterPick(int row, int column) {
    m_dgData->moveTo(row, column == Code ? int(Diameter1) : column, true);
    m_dgData->setFocus();
}

bool frmVolume::ltShapesDoubleClicked() {
    QListWidgetItem* item = m_ltShapes->currentItem();
    const QModelIndex current = m_dgData->currentIndex();
    if (!item || !current.isValid() || m_dgData->userRow() != current.row())
        return false;
    return m_sheet->setData(current, item->text().section(QLatin1Char('\t'), 0, 0));
}

void frmVolume::chooseFromCodeList() {
    const QModelIndex current = m_dgData->currentIndex();
    // A code refused, or none taken, leaves the cursor in its cell.
    if (ltShapesDoubleClicked())
        moveOnAfterPick(current.row(), current.column());
    else
        m_dgData->setFocus();
}

void frmVolume::calcMissing() {
    const QModelIndex current = m_dgData->currentIndex();
    try {
        m_sheet->calcMissing(current.row(), m_repository.sectionSums(m_product, m_eqStation));
    } catch (const AppError& e) {
        msg::showError(e, QStringLiteral("Calc Missing"));
    }
    m_dgData->setFocus();
}

bool frmVolume::eventFilter(QObject* watched, QEvent* event) {
    // The code list's tool tip is the whole line under the pointer.
    if (watched == m_ltShapes->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() == Qt::NoButton) {
            const QListWidgetItem* item = m_ltShapes->itemAt(move->position().toPoint());
            m_ltShapes->setToolTip(item ? item->text() : QString());
        }
    }
    if ((watched == m_lvShapes || watched == m_ltShapes) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_lvShapes)
                pickFromList(m_lvShapes->currentItem());
            else
                chooseFromCodeList();
            return true;
        }
        // Esc leaves the code list for the grid without a choice.
        if (key == Qt::Key_Escape && watched == m_ltShapes) {
            m_dgData->setFocus();
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

void frmVolume::resizeEvent(QResizeEvent* event) {
    FormBase::resizeEvent(event);
    if (m_scroller)
        m_scroller->place();
}

bool frmVolume::queryClose() {
    // Closing drops unsaved work only when the user says so: when it cannot be written (a
    // read-only database) the window stays open unless the edits are to be thrown away.
    if (!m_sheet->hasUnsavedChanges())
        return true;
    const std::optional<WriteFailure> failure = writeStation();
    return !failure || discardUnsaved(*failure);
}

void frmVolume::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    WindowRegistry::instance().close(windowNames::frmFloat);
    FormBase::closeEvent(event);
}
