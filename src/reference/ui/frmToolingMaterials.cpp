#include "reference/ui/frmToolingMaterials.h"

#include "platform/core/MessageService.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "reference/core/ToolMatId.h"
#include "reference/core/ToolingClick.h"
#include "reference/core/ToolingDatabase.h"
#include "reference/ui/MaterialWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

using namespace toolingTable;

namespace {

const QColor kRestingColour(236, 233, 216);
const QColor kMarkingColour(172, 168, 153);

QPoint px(double x, double y) {
    return {twips::toPixels(x), twips::toPixels(y)};
}

// The table picture: the header's arrows, the rules between the cells and, while the table has
// the focus, a frame around the current cell.
class TablePicture : public QWidget {
public:
    using QWidget::QWidget;
    QLabel* current = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (hasFocus() && current) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            p.drawRect(QRectF(current->geometry()).adjusted(-1, -1, 1, 1));
        }
        p.setPen(QPen(palette().color(QPalette::WindowText), 0));
        const auto line = [&p](double x1, double y1, double x2, double y2) {
            p.drawLine(px(x1, y1), px(x2, y2));
        };
        // Two arrows pointing right: "Normal Forming" to "Heavy Forming - High Wear", and
        // "TOOL STEEL" to "TOOL STEEL".
        line(5040, 240, 7560, 240);
        line(7440, 120, 7560, 240);
        line(7560, 240, 7440, 360);
        line(5040, 550, 7560, 550);
        line(7440, 440, 7560, 560);
        line(7560, 560, 7440, 690);
        // Column rules; the narrow strip between 11400 and 11880 parts steels from carbide.
        for (const double x : {120, 2160, 3600, 5040, 6480, 7800, 9240, 10320, 11400, 11880})
            line(x, 870, x, kPictureHeight);
        // Row rules: one under the header, one above each row from the second, one above the
        // last row.
        line(120, 870, 15120, 870);
        for (int r = 2; r < kRows; ++r) {
            const double y = kFirstRowTop + kRowPitch * (r - 1) - 30;
            line(120, y, 15120, y);
        }
        line(120, 17100, 18300, 17100);
    }
};

QLabel* headerLabel(QWidget* parent, const char* name, const QString& caption, double left,
                    double top, bool bold = false) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    label->setFont(font);
    label->adjustSize();
    label->move(px(left, top));
    return label;
}

void setBackground(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colour);
    label->setPalette(pal);
}

} // namespace

frmToolingMaterials* frmToolingMaterials::create() {
    try {
        const QList<Record> records = readRecords(toolingDatabase::open());
        return new frmToolingMaterials(records);
    } catch (const AppError& e) {
        toolingDatabase::close();
        msg::show(QStringLiteral("The tooling-material table cannot be shown.\n\n%1")
                      .arg(e.description()),
                  QStringLiteral("Tooling Materials"), msg::Icon::Critical);
        return nullptr;
    }
}

frmToolingMaterials::frmToolingMaterials(const QList<Record>& records)
    : m_picTarget(new TablePicture(this)), m_vsc(new QScrollBar(Qt::Vertical, this)),
      m_hsc(new QScrollBar(Qt::Horizontal, this)) {
    setWindowTitle(QStringLiteral("Tooling Materials"));
    setWindowIcon(programIcon());
    setLaidOutSizeTwips(14190, 11010);

    m_picTarget->setObjectName(QStringLiteral("picTarget"));
    setTwipsGeometry(m_picTarget, kPictureLeft, 0, kPictureWidth, kPictureHeight);
    m_picTarget->setFocusPolicy(Qt::StrongFocus);
    m_picTarget->installEventFilter(this);
    buildHeader();
    buildCells(records);
    static_cast<TablePicture*>(m_picTarget)->current = cell(m_current.column, m_current.row);

    m_vsc->setObjectName(QStringLiteral("vscScroll"));
    m_vsc->setRange(0, 0);
    m_vsc->setSingleStep(1);
    m_vsc->setPageStep(10);
    connect(m_vsc, &QScrollBar::valueChanged, this, &frmToolingMaterials::scrollTo);
    // Hidden: only its height counts, as a margin under the table.
    m_hsc->setObjectName(QStringLiteral("hscScroll"));
    m_hsc->setFixedHeight(twips::toPixels(kHiddenBarHeight));
    m_hsc->hide();
}

frmToolingMaterials::~frmToolingMaterials() {
    toolingDatabase::close();
}

void frmToolingMaterials::buildHeader() {
    headerLabel(m_picTarget, "Label14", QStringLiteral("TYPES OF TOOLS"), 240, 120);
    headerLabel(m_picTarget, "Label13", QStringLiteral("Normal Forming"), 2280, 120);
    headerLabel(m_picTarget, "Label12", QStringLiteral("TOOL STEEL"), 2280, 480);
    headerLabel(m_picTarget, "Label8", QStringLiteral("Heavy Forming - High Wear"), 9360, 120);
    headerLabel(m_picTarget, "Label9", QStringLiteral("TOOL STEEL"), 10320, 480);
    headerLabel(m_picTarget, "Label11", QStringLiteral("High Wear"), 12840, 120);
    headerLabel(m_picTarget, "Label10", QStringLiteral("SINTERED CARBIDE"), 12120, 480);
    headerLabel(m_picTarget, "Label15",
                QStringLiteral("Note : Click to open individual material composition and heat "
                               "treatment."),
                3840, 680, true);
}

void frmToolingMaterials::buildCells(const QList<Record>& records) {
    const QFont font = cellFont();
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            auto* label = new QLabel(m_picTarget);
            label->setObjectName(QStringLiteral("lblcol%1").arg(c + 1));
            label->setProperty("Index", r);
            label->setFont(font);
            label->setAutoFillBackground(true);
            label->setBackgroundRole(QPalette::Button); // until the pointer first moves
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            label->setMouseTracking(true);
            label->installEventFilter(this);
            setTwipsGeometry(label, kCellLeft[c], kFirstRowTop + kRowPitch * r, kCellWidth[c],
                             kCellHeight);
            m_cells[c][r] = label;
        }
    }
    // Rows beyond the records stay empty and do nothing on a click.
    for (int r = 0; r < kRows && r < records.size(); ++r) {
        m_rows[r] = buildRow(records.at(r));
        for (int c = 0; c < kColumns; ++c)
            m_cells[c][r]->setText(m_rows[r][c].text);
    }
}

QLabel* frmToolingMaterials::cell(int column, int row) const {
    if (column < 1 || column > kColumns || row < 0 || row >= kRows)
        return nullptr;
    return m_cells[column - 1][row];
}

QString frmToolingMaterials::cellTag(int column, int row) const {
    if (column < 1 || column > kColumns || row < 0 || row >= kRows)
        return {};
    return m_rows[row][column - 1].tag;
}

void frmToolingMaterials::cellHovered(int column, int row) {
    for (auto& cells : m_cells)
        for (QLabel* label : cells) {
            label->setBackgroundRole(QPalette::Window);
            setBackground(label, kRestingColour);
        }
    QLabel* label = cell(column, row);
    if (column >= 3 && label && !label->text().isEmpty())
        setBackground(label, kMarkingColour);
}

void frmToolingMaterials::makeCurrent(CellPosition position) {
    m_current = position;
    static_cast<TablePicture*>(m_picTarget)->current = cell(position.column, position.row);
    m_vsc->setValue(scrollValueShowing(position.row, twips::fromPixels(height()), m_vsc->value(),
                                       m_vsc->maximum()));
    cellHovered(position.column, position.row);
    m_picTarget->update();
}

bool frmToolingMaterials::tableKeyPressed(const QKeyEvent& key) {
    if (keyboardFocus::isPlainKey(key, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})) {
        cellClicked(m_current.column, m_current.row);
        return true;
    }
    if (!keyboardFocus::isPlainKey(key, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}))
        return false;
    switch (key.key()) {
    case Qt::Key_Left:
        makeCurrent(moved(m_current, Step::Left));
        break;
    case Qt::Key_Right:
        makeCurrent(moved(m_current, Step::Right));
        break;
    case Qt::Key_Up:
        makeCurrent(moved(m_current, Step::Up));
        break;
    default:
        makeCurrent(moved(m_current, Step::Down));
        break;
    }
    return true;
}

void frmToolingMaterials::cellClicked(int column, int row) {
    const toolingClick::Action action = toolingClick::clickCell(column, cellTag(column, row));
    WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : action.hide)
        if (QWidget* view = registry.loaded(name))
            registry.frameOf(view)->hide();
    if (action.id)
        gToolMatId = *action.id;
    if (action.show.isEmpty())
        return;
    // Refreshed here as well as on activation: a window system may refuse to activate it.
    if (auto* view = qobject_cast<MaterialWindow*>(registry.show(action.show)))
        view->refreshFromTable();
}

bool frmToolingMaterials::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picTarget) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (tableKeyPressed(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::FocusIn:
            cellHovered(m_current.column, m_current.row);
            m_picTarget->update();
            break;
        case QEvent::FocusOut:
            m_picTarget->update();
            break;
        default:
            break;
        }
        return FormBase::eventFilter(watched, event);
    }
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label || label->parent() != m_picTarget || !label->property("Index").isValid())
        return FormBase::eventFilter(watched, event);
    const int column = label->objectName().mid(6).toInt();
    const int row = label->property("Index").toInt();
    switch (event->type()) {
    case QEvent::Enter: // also a cell that appears under a pointer that has not moved yet
    case QEvent::MouseMove:
        cellHovered(column, row);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressed = label;
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = mouse->button() == Qt::LeftButton && m_pressed == label &&
                           label->rect().contains(mouse->position().toPoint());
        m_pressed = nullptr;
        if (click) {
            makeCurrent({column, row});
            cellClicked(column, row);
        }
        break;
    }
    default:
        break;
    }
    return FormBase::eventFilter(watched, event);
}

void frmToolingMaterials::placeScrollBars() {
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_vsc);
    const ScrollLayout layout =
        scrollLayout({QSizeF(twips::fromPixels(width()), twips::fromPixels(height())),
                      twips::fromPixels(extent)});
    m_vsc->setGeometry(
        twips::toPixels(layout.bar.x(), layout.bar.y(), layout.bar.width(), layout.bar.height()));
    m_vsc->setMaximum(layout.maximum);
    m_vsc->raise();
}

void frmToolingMaterials::scrollTo(int value) {
    const float top = -120.0f * float(value);
    m_picTarget->move(twips::toPixels(kPictureLeft), twips::toPixels(top));
}

void frmToolingMaterials::resizeEvent(QResizeEvent* event) {
    FormBase::resizeEvent(event);
    placeScrollBars();
}

void frmToolingMaterials::wheelEvent(QWheelEvent* event) {
    QCoreApplication::sendEvent(m_vsc, event);
}

void frmToolingMaterials::closeEvent(QCloseEvent* event) {
    WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : {toolingClick::kMaterialView, toolingClick::kMaterialViewNew,
                                toolingClick::kMaterialCarbide})
        registry.close(name);
    FormBase::closeEvent(event);
}

void registerToolingMaterialWindows(WindowRegistry& registry) {
    WindowOptions options;
    options.fixedBorder = false;
    options.maximised = true;
    registry.add(
        windowNames::frmToolingMaterials, WindowRegistry::Kind::MdiChild,
        []() -> QWidget* { return frmToolingMaterials::create(); }, options);
}
