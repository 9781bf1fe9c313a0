// Every window the main window's menus and tool bar open, on the screen and at the scaling the
// run is given: inside the screen's free area with its buttons in view, no title, label or
// button text cut, every dialog as wide as its caption; and the main window's keyboard walk.
#include "XStacking.h"
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "conditions/ui/U_AssistantFilter.h"
#include "conditions/ui/U_adv1filtersForm.h"
#include "conditions/ui/U_adv2Form.h"
#include "evaluation/FilterKinds.h"
#include "lottery/LotterySettings.h"
#include "lottery/ui/U_SelectLottery.h"
#include "platform/IniFile.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_PredictionForm.h"
#include "statistics/ui/U_StatisticForm.h"
#include "tickets/ui/U_CheckWinningForm.h"
#include "widgets/U_Application.h"
#include "widgets/U_FormBase.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_PagedPreview.h"
#include "widgets/U_ScreenFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// Commands that leave the program or hand the desktop a link or another program.
const QStringList kLeftOut = {
    "Exit1",          "BtnExit",      "Notepad1",           "calculatorcounter1", "Manual1",
    "Share1",         "VisitUsBlog1", "VisitUsOnFacebook1", "ContactUs1",         "VisitUsOnTwitter1",
    "VisitHomepage1", "SubmitBug1"};

// The text as shown: "&&" is an ampersand, a single "&" marks the mnemonic.
QString Shown(QString text) {
    text.replace("&&", QChar(1));
    text.remove('&');
    text.replace(QChar(1), '&');
    return text;
}

int TextWidth(const QFont& font, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

// Whether `w` lies inside a list, grid or page view, where what is out of view is reached by
// scrolling. A window's scrolled content is not one: its buttons are scrolled into view and checked.
bool InScrolledArea(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if ((qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) &&
             !qobject_cast<const QScrollArea*>(p->parentWidget())) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

// Scrolls every scrolled area `w` lies in so that it comes into view, as the player would.
void ScrollIntoView(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w, 0, 0);
}

// Qt's parts of a composite control (tab scrollers, a list's own editor buttons), not ours.
bool PartOfQtControl(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QComboBox*>(p) || p->objectName().startsWith("qt_"))
            return true;
    return w->objectName().startsWith("qt_");
}

// The part of `w` its parents let show, in its window's coordinates.
QRect ShownRect(const QWidget* w) {
    const QWidget* top = w->window();
    QRect shown(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        shown &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    return shown & top->rect();
}

// The window with its frame as the window system has it. (QWidget's own reading of it, kept
// apart, was found empty under a window manager at 200 %.)
QRect FrameRect(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

// The window's frame and the screen's free area as the X server has them, in the display's
// pixels, when the window runs on one: Qt's logical frame is rounded to whole logical pixels
// and can hide a device pixel outside the screen.
bool DeviceFrame(const QWidget* window, TXRect* frame, TXRect* area) {
    return QGuiApplication::platformName() == "xcb" && window->internalWinId() &&
           XFrameOf(static_cast<unsigned long>(window->internalWinId()), frame) && XWorkArea(area);
}

QString Described(const TXRect& r) { return QString("%1,%2 %3x%4").arg(r.x).arg(r.y).arg(r.width).arg(r.height); }

// How far a window the program opens centred on the main window lies from there: its frame's
// centre on the main window's frame's, moved only as far as it must to lie inside the free area.
// Two logical pixels either way are rounding.
QString OffCentreOf(const QWidget* window, const QWidget* main) {
    const QRect frame = FrameRect(window), over = FrameRect(main);
    const QRect area = window->screen()->availableGeometry();
    QRect wanted(QPoint(), frame.size());
    wanted.moveCenter(over.center());
    wanted.moveLeft(std::clamp(wanted.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
    wanted.moveTop(std::clamp(wanted.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    const QPoint off = frame.topLeft() - wanted.topLeft();
    if (std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2) return {};
    return QString("%1 \"%2\" lies at %3,%4, not at %5,%6 over the main window at %7,%8 %9x%10")
        .arg(window->metaObject()->className(), window->windowTitle())
        .arg(frame.x())
        .arg(frame.y())
        .arg(wanted.x())
        .arg(wanted.y())
        .arg(over.x())
        .arg(over.y())
        .arg(over.width())
        .arg(over.height());
}

// Every widget laid out in `window` with the widget it lies in: what showing the window must leave
// as it was built. (Popups such as a menu bar's overflow menu are Qt's to make when it likes.)
std::vector<std::pair<const QObject*, const QObject*>> WidgetTree(const QWidget* window) {
    std::vector<std::pair<const QObject*, const QObject*>> tree;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window) tree.emplace_back(w, w->parent());
    std::sort(tree.begin(), tree.end());
    return tree;
}

// Under a window manager: waits till it has framed the window, the program has fitted the
// window to that frame, and the manager has had a moment to place it.
void AwaitFramed(QWidget* window) {
    QPointer<QWidget> shown(window);
    (void)QTest::qWaitForWindowExposed(window, 3000);
    (void)QTest::qWaitFor([shown] { return !shown || !shown->windowHandle()->frameMargins().isNull(); }, 1000);
    (void)QTest::qWaitFor([shown] { return !shown || shown->screen()->availableGeometry().contains(FrameRect(shown)); },
                          1000);
    // The manager answers the program's fitting in its own time: until the frame stays put.
    if (QGuiApplication::platformName() == "xcb") {
        QRect last;
        for (int i = 0; i < 20 && shown && FrameRect(shown) != last; ++i) {
            last = FrameRect(shown);
            QTest::qWait(50);
        }
    }
    QCoreApplication::processEvents();
}

// A column of a page grid that lies under its frozen view: the player sees the frozen view's
// cell and title there (checked on the frozen view itself), not the grid's own.
bool UnderFrozenColumns(const QTableView* grid, int column) {
    const auto* page = qobject_cast<const TStatisticGrid*>(grid);
    return page && column < TStatisticGrid::kFrozenColumns && page->Frozen()->isVisible();
}

// What is wrong with the window as shown, one line each.
QStringList FaultsOf(QWidget* window) {
    QStringList faults;
    const QString name = window->metaObject()->className() + QString(" \"") + window->windowTitle() + "\"";
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(FrameRect(window)))
        faults << name + QString(" lies at %1,%2 %3x%4 outside the free area %5x%6")
                             .arg(FrameRect(window).x())
                             .arg(FrameRect(window).y())
                             .arg(FrameRect(window).width())
                             .arg(FrameRect(window).height())
                             .arg(area.width())
                             .arg(area.height());
    if (TXRect frame, area; DeviceFrame(window, &frame, &area)) {
        if (!area.Contains(frame))
            faults << name + " lies at " + Described(frame) + " device pixels outside the free area " + Described(area);
        // Each window's frame as the window manager placed it, when asked for.
        if (qEnvironmentVariableIsSet("CORVANE_FRAMES"))
            qInfo().noquote() << "frame" << name << Described(frame) << "in" << Described(area);
    }
    if (qobject_cast<QDialog*>(window)) {
        const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(window->windowTitle()) + 120;
        // At a fractional scale a width the window manager sets in device pixels reads back a
        // logical pixel short.
        const int rounding = std::floor(window->devicePixelRatioF()) == window->devicePixelRatioF() ? 0 : 1;
        if (window->width() + rounding < std::min(caption, area.width()))
            faults << name + QString(" is %1 wide, its caption needs %2").arg(window->width()).arg(caption);
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || PartOfQtControl(b)) continue;
        const QString what = name + " button " + b->objectName() + " \"" + Shown(b->text()) + "\"";
        if (!InScrolledArea(b)) {
            ScrollIntoView(b);
            if (ShownRect(b) != QRect(b->mapTo(window, QPoint(0, 0)), b->size()))
                faults << what + " is not wholly in view";
            else if (!area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                faults << what + " lies off the free area";
        }
        if (b->text().isEmpty()) continue;
        int needed = TextWidth(b->font(), Shown(b->text()));
        if (!b->icon().isNull()) needed += b->iconSize().width() + 4;
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) needed = b->sizeHint().width() - 2;
        // A tool button that drops its menu at once has the arrow in its corner, beside a centred text.
        auto* tool = qobject_cast<QToolButton*>(b);
        if (tool && tool->menu() && tool->popupMode() == QToolButton::InstantPopup)
            needed += 2 * tool->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool);
        if (b->width() < needed) faults << what + QString(" is %1 wide, its text needs %2").arg(b->width()).arg(needed);
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) ||
            PartOfQtControl(l) || InScrolledArea(l))
            continue;
        const int needed = TextWidth(l->font(), Shown(l->text()));
        if (l->contentsRect().width() < needed)
            faults << name + " label " + l->objectName() + " \"" + l->text() +
                          QString("\" is %1 wide, its text needs %2").arg(l->contentsRect().width()).arg(needed);
    }
    for (QTableView* grid : window->findChildren<QTableView*>()) {
        QHeaderView* header = grid->horizontalHeader();
        if (!grid->isVisibleTo(window) || !header->isVisibleTo(window) || !grid->model()) continue;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0 || UnderFrozenColumns(grid, c)) continue;
            const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
            const QVariant font = grid->model()->headerData(c, Qt::Horizontal, Qt::FontRole);
            const int needed = TextWidth(font.isValid() ? font.value<QFont>() : header->font(), title) + 2 * margin;
            if (header->sectionSize(c) < needed)
                faults << name + " grid " + grid->objectName() + " column \"" + title +
                              QString("\" is %1 wide, its title needs %2").arg(header->sectionSize(c)).arg(needed);
        }
    }
    for (QChartView* view : window->findChildren<QChartView*>()) {
        QChart* chart = view->chart();
        auto* axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        if (!view->isVisibleTo(window) || !axis || chart->series().isEmpty()) continue;
        const QString what = name + " chart " + view->objectName();
        // Upright names side by side, each in a slot of its own.
        int widest = 0;
        for (const QString& label : axis->categoriesLabels())
            widest = std::max(widest, QFontMetrics(axis->labelsFont()).horizontalAdvance(label));
        const int names = static_cast<int>(axis->categoriesLabels().size());
        if (axis->labelsAngle() != 0 || names * widest > chart->plotArea().width())
            faults << what + QString(" names %1 points %2 wide at an angle of %3 in %4 pixels")
                                 .arg(names)
                                 .arg(widest)
                                 .arg(axis->labelsAngle())
                                 .arg(chart->plotArea().width());
        // Each value's label above its point stays inside the plot.
        auto* series = qobject_cast<QXYSeries*>(chart->series().first());
        const int labelHeight = QFontMetrics(series->pointLabelsFont()).height();
        for (const QPointF& p : series->points())
            if (chart->mapToPosition(p, series).y() - labelHeight < chart->plotArea().top())
                faults << what + QString(" has the value %1 above the plot").arg(p.y());
    }
    return faults;
}

// Where a page grid's frozen columns do not lie exactly over the grid's own first columns: a
// title or cell of the grid then peeks out beside them, or they cover the next column.
QStringList FrozenColumnFaultsOf(QWidget* window) {
    QStringList faults;
    for (TStatisticGrid* grid : window->findChildren<TStatisticGrid*>()) {
        if (!grid->isVisible() || !grid->model()) continue;
        const QTableView* frozen = grid->Frozen();
        int width = 0;
        for (int c = 0; c < TStatisticGrid::kFrozenColumns && c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) width += grid->columnWidth(c);
        const QRect own(grid->viewport()->geometry().left(), grid->horizontalHeader()->geometry().top(), width,
                        grid->horizontalHeader()->height());
        const QRect over(frozen->geometry().topLeft(), QSize(frozen->width(), frozen->horizontalHeader()->height()));
        if (over != own || frozen->horizontalHeader()->length() != width)
            faults << QString("grid %1 has its frozen columns at %2,%3 %4x%5 over its own at %6,%7 %8x%9")
                          .arg(grid->objectName())
                          .arg(over.x())
                          .arg(over.y())
                          .arg(over.width())
                          .arg(over.height())
                          .arg(own.x())
                          .arg(own.y())
                          .arg(own.width())
                          .arg(own.height());
    }
    return faults;
}

// Where a cell in view of a visible grid of `window` is narrower than its text (in the columns
// a page grid's frozen view covers, the frozen view's cells in its own font).
QStringList CutCellsOf(QWidget* window) {
    QStringList faults;
    for (QTableView* grid : window->findChildren<QTableView*>()) {
        if (!grid->isVisible() || !grid->model()) continue;
        const QAbstractItemModel* model = grid->model();
        const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        const QFontMetrics metrics(grid->font());
        for (int r = std::max(0, grid->rowAt(0));
             r < model->rowCount() && grid->rowViewportPosition(r) < grid->viewport()->height(); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                if (grid->isColumnHidden(c) || UnderFrozenColumns(grid, c)) continue;
                const QString text = model->index(r, c).data().toString();
                if (metrics.horizontalAdvance(text) + margin > grid->columnWidth(c))
                    faults << QString("grid %1 cell %2,%3 \"%4\" is %5 wide, its text needs %6")
                                  .arg(grid->objectName())
                                  .arg(r)
                                  .arg(c)
                                  .arg(text)
                                  .arg(grid->columnWidth(c))
                                  .arg(metrics.horizontalAdvance(text) + margin);
            }
    }
    return faults;
}

// Where a point's value label of a line chart of `window` reaches above the plot, which cuts
// it: the label's baseline stands half a marker, the line's width and two pixels above the point.
QStringList CutValueLabelsOf(QWidget* window) {
    QStringList faults;
    for (QChartView* view : window->findChildren<QChartView*>()) {
        auto* series =
            view->chart()->series().isEmpty() ? nullptr : qobject_cast<QXYSeries*>(view->chart()->series().first());
        if (!view->isVisibleTo(window) || !series || !series->pointLabelsVisible()) continue;
        const qreal above =
            series->markerSize() / 2 + series->pen().widthF() + 2 + QFontMetrics(series->pointLabelsFont()).ascent();
        for (const QPointF& p : series->points())
            if (view->chart()->mapToPosition(p, series).y() - above < view->chart()->plotArea().top())
                faults
                    << QString("chart %1 cuts the label of the value %2 at the top").arg(view->objectName()).arg(p.y());
    }
    return faults;
}

// The shared real history `file` when the run asks for the whole history (CORVANE_WHOLE_HISTORY)
// and it is there; empty otherwise.
std::string WholeHistory(const char* file) {
    const std::string whole = qEnvironmentVariableIsSet("CORVANE_WHOLE_HISTORY") ? SharedDataPath(file) : std::string();
    if (whole.empty()) return {};
    std::ifstream in(whole, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The drawings the windows show: the whole real history when the run asks for it, else 60
// made-up ones.
std::string History() {
    const std::string whole = WholeHistory("NJ_Evening_Pick-3.dat");
    return whole.empty() ? DigitRunHistory(60) : whole;
}

// The drawings of a lottery of `digits` digits: the whole real history of its kind when the run
// asks for it and it is there, else 60 made-up ones.
std::string HistoryOf(int digits) {
    if (digits == 3) return History();
    std::string text = WholeHistory("NJ_Evening_Pick-4.dat");
    if (!text.empty()) return text;
    for (int i = 0; i < 60; ++i)
        text += "1/" + std::to_string(i + 1) + "/2020 " + std::to_string(i % 10) + " " + std::to_string((i + 1) % 10) +
                " " + std::to_string((i + 2) % 10) + " " + std::to_string((i + 3) % 10) + "\r\n";
    return text;
}

// Makes the lottery of `digits` digits and `bonus` bonus numbers the one the program plays.
void PlayLotteryOf(const TestAppDir& app, int digits, int bonus) {
    const std::string name = digits == 3 ? "NJ Evening Pick-3" : "NJ Evening Pick-4";
    const std::string file = digits == 3 ? "NJ_Evening_Pick-3.dat" : "NJ_Evening_Pick-4.dat";
    WritePlayLottery(app, name, digits, file);
    TRzRegIniFile(app / "Lottery_Set.ini").WriteInteger("PlayLottery", "Bouns", bonus);
    WriteDrawings(app, file, HistoryOf(digits));
}

// `count` drawings on the days from 6/1/2026 on, labelled as the player's files are ("7/16/2026").
std::string DatedHistory(int count) {
    std::string text;
    QDate day(2026, 6, 1);
    for (int i = 0; i < count; ++i, day = day.addDays(1))
        text += day.toString("M/d/yyyy").toStdString() + " " + std::to_string(i % 10) + " " +
                std::to_string((i + 3) % 10) + " " + std::to_string((i * 7) % 10) + "\r\n";
    return text;
}

// Where the names under a line chart's plot are cut ("7/16/20..."), overlap, or reach out of
// the chart's view.
QStringList CutPointNamesOf(QChartView* view) {
    QStringList faults;
    auto* axis = qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
    if (!axis) return faults;
    QStringList names;
    for (QString name : axis->categoriesLabels()) names << name.remove(QChar(0x200B));
    const QRectF plot = view->chart()->plotArea();
    const QRectF inView = view->mapToScene(view->viewport()->rect()).boundingRect();
    QList<QRectF> shown;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* label = dynamic_cast<QGraphicsTextItem*>(item);
        if (!label || !label->isVisible() || label->toPlainText().isEmpty()) continue;
        const QRectF at = label->sceneBoundingRect();
        if (at.top() < plot.bottom()) continue;  // not a name under the plot
        const QString text = label->toPlainText().remove(QChar(0x200B));
        const QString what = QString("chart %1 name \"%2\"").arg(view->objectName(), text);
        if (!names.contains(text)) faults << what + " is cut";
        if (!inView.contains(at))
            faults << what + QString(" at %1..%2 reaches out of the view's %3..%4")
                                 .arg(at.left())
                                 .arg(at.right())
                                 .arg(inView.left())
                                 .arg(inView.right());
        for (const QRectF& other : shown)
            if (other.intersects(at)) faults << what + " overlaps another";
        shown << at;
    }
    if (shown.size() < 2) faults << QString("chart %1 names %2 points").arg(view->objectName()).arg(shown.size());
    return faults;
}

// Where a line chart's point shows no square mark: a block of the line's colour around it.
QStringList UnmarkedPointsOf(QChartView* view) {
    QStringList faults;
    auto* series = qobject_cast<QXYSeries*>(view->chart()->series().value(0));
    if (!series) return {"no series"};
    const QImage picture = view->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    int unmarked = 0;
    for (const QPointF& p : series->points()) {
        const QPoint at = view->mapFromScene(view->chart()->mapToPosition(p, series));
        bool whole = true;
        for (int dy = -2; dy <= 2 && whole; ++dy)
            for (int dx = -2; dx <= 2 && whole; ++dx) {
                const QPoint pixel((at.x() + dx) * ratio, (at.y() + dy) * ratio);
                whole = picture.rect().contains(pixel) && picture.pixelColor(pixel) == series->color();
            }
        if (!whole) ++unmarked;
    }
    if (series->points().isEmpty() || unmarked > 0)
        faults << QString("chart %1 shows %2 of its %3 points without a mark")
                      .arg(view->objectName())
                      .arg(unmarked)
                      .arg(series->points().size());
    return faults;
}

// Where a check list's items stand in the top of a taller box instead of filling it.
QStringList LooseItemsOf(QListWidget* list) {
    QRect items;
    for (int i = 0; i < list->count(); ++i) items |= list->visualItemRect(list->item(i));
    const int above = items.top(), below = list->viewport()->height() - items.bottom() - 1;
    if (items.isEmpty() || below - above > 4 || above - below > 4)
        return {QString("list %1 shows its items %2 pixels from its top and %3 from its bottom")
                    .arg(list->objectName())
                    .arg(above)
                    .arg(below)};
    return {};
}

// Where a chart's title is not shown whole: cut to "...", or reaching out of the chart.
QStringList CutChartTitleOf(QChartView* view) {
    const QString title = QTextDocumentFragment::fromHtml(view->chart()->title()).toPlainText().simplified();
    // The title is the topmost text of the chart.
    QGraphicsTextItem* top = nullptr;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* label = dynamic_cast<QGraphicsTextItem*>(item);
        if (label && label->isVisible() && !label->toPlainText().isEmpty() &&
            (!top || label->sceneBoundingRect().top() < top->sceneBoundingRect().top()))
            top = label;
    }
    if (!top) return {QString("chart %1 shows no title").arg(view->objectName())};
    const QString shown = top->toPlainText();
    const auto bare = [](QString text) { return text.remove(QRegularExpression("\\s")); };
    const QRectF inView = view->mapToScene(view->viewport()->rect()).boundingRect();
    if (bare(shown) == bare(title) && inView.contains(top->sceneBoundingRect())) return {};
    return {QString("chart %1 shows its title \"%2\" as \"%3\"").arg(view->objectName(), title, shown)};
}

}  // namespace

class WindowsOnScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    QStringList faults_;
    QSet<QString> seen_;  // faults told once, with the first command that showed them
    int windows_ = 0;

    void Check(QWidget* window, const QString& via) {
        QPointer<QWidget> shown(window);
        AwaitFramed(window);
        if (!shown) return;
        ++windows_;
        // Pictures of each window as the player sees it, when asked for.
        const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
        const QString picture = folder + "/" + window->metaObject()->className() + ".png";
        if (!folder.isEmpty() && !QFile::exists(picture)) {
            // Under a window manager the whole screen, frames and title bars included.
            if (QGuiApplication::platformName() == "xcb")
                window->screen()->grabWindow(0).save(picture);
            else
                window->grab().save(picture);
        }
        for (const QString& fault : FaultsOf(window))
            if (!seen_.contains(fault)) {
                seen_.insert(fault);
                faults_ << via + ": " + fault;
            }
    }

    // Runs the player's command and checks each window it opens, modal or not, then closes it.
    void Walk(const QString& via, const std::function<void()>& command) {
        QSet<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        QTimer poll;
        QPointer<QWidget> handled;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == handled || !modal->isVisible()) return;
            handled = modal;
            Check(modal, via);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QAbstractButton* no = box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->escapeButton();
                if (no)
                    no->click();
                else
                    box->reject();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        });
        poll.start(10);
        command();
        poll.stop();
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || before.contains(w) || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            Check(w, via);
            w->close();
        }
        CloseStatisticForm();
        QCoreApplication::processEvents();
    }

    static void Collect(QMenu* menu, QList<QAction*>& out) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                Collect(a->menu(), out);
            else if (a->isVisible() && !a->isSeparator() && a->isEnabled())
                out << a;
        }
    }

private slots:
    void init() {
        faults_.clear();
        seen_.clear();
        windows_ = 0;
        app_ = std::make_unique<ProgramFixture>();
        WritePlayLottery(*app_, "NJ Evening Pick-3", 3, "NJ_Evening_Pick-3.dat");
        WriteDrawings(*app_, "NJ_Evening_Pick-3.dat", History());
        app_->Window().LoadPlayLottery();
    }
    void cleanup() {
        CloseStatisticForm();
        app_.reset();
    }

    void runsOnTheScreenItWasGiven() {
        const QByteArray expected = qgetenv("CORVANE_SCREEN");
        if (expected.isEmpty()) QSKIP("no screen given");
        const QSize size = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(QString("%1x%2").arg(size.width()).arg(size.height()), QString::fromUtf8(expected));
        // Under a window manager, the area its panel leaves free.
        const QByteArray free = qgetenv("CORVANE_AREA");
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        if (!free.isEmpty()) QCOMPARE(QString("%1x%2").arg(area.width()).arg(area.height()), QString::fromUtf8(free));
    }

    void everyWindowFitsAndShowsItsTexts() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        AwaitFramed(&main);
        // The main window opens centred on the screen.
        const QRect area = main.screen()->availableGeometry();
        QVERIFY(std::abs(FrameRect(&main).center().x() - area.center().x()) <= 1);
        QVERIFY(std::abs(FrameRect(&main).center().y() - area.center().y()) <= 1);
        Check(&main, "start");

        QList<QAction*> items;
        for (QAction* a : main.menuBar()->actions())
            if (a->menu() && a->isVisible()) Collect(a->menu(), items);
        for (QAction* a : items) {
            if (kLeftOut.contains(a->objectName())) continue;
            Walk("menu " + Shown(a->text()), [a] { a->trigger(); });
        }
        for (QToolButton* b : main.TbrMain->findChildren<QToolButton*>()) {
            if (!b->isVisible() || kLeftOut.contains(b->objectName()) || PartOfQtControl(b)) continue;
            Walk("tool " + b->text(), [b] { b->click(); });
        }
        QVERIFY2(windows_ > 20, "the commands opened too few windows: the walk went wrong");
        for (const QString& fault : faults_) qWarning().noquote() << fault;
        QVERIFY2(faults_.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults_.size())));
    }

    // The main window as the program starts it, its lottery loaded as it is shown: inside the
    // screen and centred on it, and on a free area of 960x560 or more its content whole, with
    // no scroll bar, whichever kind of lottery it starts on or is chosen later.
    void mainWindowFitsTheScreen_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("bonus");
        QTest::addColumn<int>("later");  // the digits of a lottery chosen after the start; 0: none
        QTest::newRow("pick-3") << 3 << 0 << 0;
        QTest::newRow("pick-4") << 4 << 0 << 0;
        QTest::newRow("pick-4 with a bonus number") << 4 << 1 << 0;
        QTest::newRow("pick-4, then a pick-3 chosen") << 4 << 1 << 3;
        QTest::newRow("pick-3, then a pick-4 chosen") << 3 << 0 << 4;
    }
    void mainWindowFitsTheScreen() {
        QFETCH(int, digits);
        QFETCH(int, bonus);
        QFETCH(int, later);
        // A window not yet set up for the lottery: its show handler loads it.
        const auto start = [this](int digits, int bonus) -> TfrmMaim& {
            app_.reset();
            app_ = std::make_unique<ProgramFixture>();
            PlayLotteryOf(*app_, digits, bonus);
            TfrmMaim& main = app_->Start();
            (void)QTest::qWaitForWindowExposed(&main);
            AwaitFramed(&main);
            return main;
        };
        // The pad's memo as high as where the program starts on the lottery chosen later.
        const int memo = later ? start(later, 0).MemInfo->height() : 0;
        TfrmMaim& main = start(digits, bonus);
        if (later) {
            // As Select Lottery's Ok has the window load the lottery chosen.
            PlayLotteryOf(*app_, later, 0);
            main.LoadPlayLottery();
            main.LoadCurrentSet();
            AwaitFramed(&main);
        }
        QStringList faults = FaultsOf(&main);
        QCOMPARE(Lottery().DigitCount, later ? later : digits);
        // Laid out as where the program starts on that lottery: no part squeezed for another.
        if (later && main.MemInfo->height() != memo)
            faults << QString("the digit memo is %1 high, %2 where the program starts on the lottery")
                          .arg(main.MemInfo->height())
                          .arg(memo);
        const QRect area = main.screen()->availableGeometry();
        const QPoint off = FrameRect(&main).center() - area.center();
        if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1)
            faults << QString("the main window's centre lies %1,%2 from the free area's").arg(off.x()).arg(off.y());
        const auto* scrolled = main.findChild<QScrollArea*>("ScrolledContent");
        if (area.width() >= 960 && area.height() >= 560 && scrolled &&
            (scrolled->horizontalScrollBar()->isVisible() || scrolled->verticalScrollBar()->isVisible()))
            faults << QString("the main window scrolls its content in a free area of %1x%2")
                          .arg(area.width())
                          .arg(area.height());
        // Fitted by squeezing no control: the digit memo still shows two whole lines of the selection.
        const int lines = (main.MemInfo->viewport()->height() - 2 * int(main.MemInfo->document()->documentMargin())) /
                          QFontMetrics(main.MemInfo->font()).lineSpacing();
        if (lines < 2)
            faults << QString("the digit memo is %1 high, it shows %2 lines").arg(main.MemInfo->height()).arg(lines);
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // Every tab of the statistics window is reached by its tab bar alone, however narrow the
    // screen: the player clicks the bar's arrows, in the window's view, until the tab shows whole.
    void statisticsTabsReachedByTheTabBar() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::mouseClick(main.BtnInsertImage, Qt::LeftButton);
        TstatisticForm* form = statisticForm;
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        AwaitFramed(form);
        QStringList faults = FaultsOf(form);
        QTabBar* tabs = form->RzPageControl->Tabs();
        const auto click = [form](QWidget* w, QPoint at) {
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, w->mapTo(form, at));
        };
        const auto inView = [form](QWidget* w, const QRect& part) {
            return w->isVisible() && ShownRect(w).contains(QRect(w->mapTo(form, part.topLeft()), part.size()));
        };
        const auto shown = [&](int t) {
            const QRect tab = tabs->tabRect(t);
            return inView(tabs, tab) && !tabs->childAt(tab.topLeft()) && !tabs->childAt(tab.bottomRight());
        };
        for (int t = 0; t < tabs->count(); ++t) {
            for (int i = 0; i < tabs->count() && !shown(t); ++i) {
                const bool right = tabs->tabRect(t).center().x() > tabs->width() / 2;
                for (QToolButton* arrow :
                     tabs->findChildren<QToolButton*>(right ? "ScrollRightButton" : "ScrollLeftButton"))
                    if (inView(arrow, arrow->rect())) click(arrow, arrow->rect().center());
            }
            if (!shown(t)) faults << QString("the tab \"%1\" is not reached by the tab bar").arg(tabs->tabText(t));
        }
        const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
        if (!folder.isEmpty()) form->grab().save(folder + "/statistics-tabs.png");
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // With the statistics window on top, the dialogs the player opens from the main window come
    // up above it, none hidden under it: where a window manager stacks the windows.
    void dialogsComeUpAboveTheStatisticsWindow() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("the windows' stacking needs a window manager");
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::mouseClick(main.BtnInsertImage, Qt::LeftButton);
        const QPointer<TstatisticForm> form = statisticForm;
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        AwaitFramed(form);
        QStringList faults, seen;
        MessageBoxAnswerer watch;
        watch.otherWindow = [&](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog) return;
            seen << dialog->metaObject()->className();
            const auto own = static_cast<unsigned long>(dialog->winId());
            std::vector<unsigned long> order;
            // The manager stacks a window once it has taken it on.
            if (!QTest::qWaitFor(
                    [&] {
                        order = XClientStacking();
                        return !order.empty() && order.back() == own;
                    },
                    3000))
                faults << QString("%1 \"%2\" comes up under another window")
                              .arg(dialog->metaObject()->className(), dialog->windowTitle());
            dialog->reject();
        };
        for (QAbstractButton* command :
             std::initializer_list<QAbstractButton*>{main.BtnOK, main.BttPrediction, main.assistantRzBitBtn2})
            command->click();
        QCOMPARE(seen, (QStringList{"TcheckForm", "TPredictionForm", "TassistantfilterForm"}));
        QVERIFY(form);
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // The condition editors the Condition cell's button opens, one of each kind: each fits the
    // screen and shows its texts.
    void conditionEditorsFit() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList faults, seen;
        MessageBoxAnswerer watch;
        watch.otherWindow = [&](QWidget* w) {
            auto* editor = qobject_cast<QDialog*>(w);
            if (!editor) return;
            seen << editor->metaObject()->className();
            AwaitFramed(editor);
            faults << FaultsOf(editor);
            editor->reject();
        };
        for (TConditionTag tag : {TConditionTag::Odd, TConditionTag::RangeFilter, TConditionTag::DividedBy5,
                                  TConditionTag::HotColdFilter}) {
            MakeCurrentFilterRow(TagNumber(tag));
            main.condDBEditEhEditButton->trigger();
        }
        QCOMPARE(seen, (QStringList{"TbasefiltersForm", "Tadv1Form", "Tadv2Form", "Tadv3Form"}));
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // The condition editors of each kind, Select Lottery, "Create a New Lottery" and Check Win open
    // centred on the main window, under a window manager too, which would otherwise place them
    // where it likes.
    void windowsOpenCentredOnTheMainWindow() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        AwaitFramed(&main);
        QStringList faults, seen;
        MessageBoxAnswerer watch;
        watch.otherWindow = [&](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog) return;
            seen << dialog->metaObject()->className();
            AwaitFramed(dialog);
            if (const QString fault = OffCentreOf(dialog, &main); !fault.isEmpty()) faults << fault;
            // The screen as the player sees it, when asked for.
            const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
            if (!folder.isEmpty())
                dialog->screen()->grabWindow(0).save(folder + "/centred-" + dialog->metaObject()->className() + ".png");
            // Select Lottery's "New(&N)" opens "Create a New Lottery".
            if (auto* select = qobject_cast<TLotteryForm*>(dialog)) {
                QTimer::singleShot(0, select, [select] {
                    select->RzBitBtn1->click();
                    select->reject();
                });
                return;
            }
            dialog->reject();
        };
        for (TConditionTag tag : {TConditionTag::Odd, TConditionTag::RangeFilter, TConditionTag::DividedBy5,
                                  TConditionTag::HotColdFilter}) {
            MakeCurrentFilterRow(TagNumber(tag));
            main.condDBEditEhEditButton->trigger();
        }
        main.BtnNew->click();
        main.BtnOK->click();
        QCOMPARE(seen, (QStringList{"TbasefiltersForm", "Tadv1Form", "Tadv2Form", "Tadv3Form", "TLotteryForm",
                                    "TNewLotteryForm", "TcheckForm"}));
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // The statistics window an editor's "Statistic" showed, handed back as the editor ends, stays
    // shown where the window manager placed it, never hidden on the way, and on top of the main
    // window.
    void statisticsWindowStaysPutAfterTheEditor() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("the frame is the window manager's");
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        MakeCurrentFilterRow(TagNumber(TConditionTag::DividedBy5));
        struct {
            QPointer<TstatisticForm> form;
            std::unique_ptr<EventCounter> hides;
            TXRect frame;
        } seen;
        QTimer::singleShot(0, [&seen] {
            Tadv2Form* editor = adv2Form;
            if (!editor || QApplication::activeModalWidget() != editor) return;
            QTest::mouseClick(editor->StatisticBitBtn, Qt::LeftButton);
            if (TstatisticForm* form = statisticForm; form && QTest::qWaitForWindowExposed(form)) {
                AwaitFramed(form);
                TXRect area;
                seen.form = form;
                seen.hides = std::make_unique<EventCounter>(form, QEvent::Hide);
                (void)DeviceFrame(form, &seen.frame, &area);
            }
            editor->BitBtnOk->click();
        });
        main.condDBEditEhEditButton->trigger();
        QVERIFY(seen.form);
        QVERIFY(QTest::qWaitForWindowExposed(seen.form));
        AwaitFramed(seen.form);
        QCOMPARE(seen.hides->count, 0);
        TXRect frame, area;
        QVERIFY(DeviceFrame(seen.form, &frame, &area));
        QCOMPARE(Described(frame), Described(seen.frame));
        const std::vector<unsigned long> order = XClientStacking();
        const auto at = [&order](const QWidget* w) {
            return std::find(order.begin(), order.end(), static_cast<unsigned long>(w->internalWinId()));
        };
        QVERIFY(at(seen.form) != order.end() && at(&main) < at(seen.form));
    }

    void bottomBarTabsFromBuildToFiltering() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        // A window manager activates the window in its own time.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.BitBtnBuild->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(main.ComboRight->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main.BitBtnFiltering);
        for (QToolButton* b : main.TbrMain->findChildren<QToolButton*>())
            QVERIFY2(b->focusPolicy() == Qt::NoFocus, qPrintable(b->objectName()));
    }

    void drawingsListOpensTwentyRowsHigh() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QComboBox* list = main.ComboDrawndata;
        QVERIFY(list->count() >= 60);
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* rows = list->view();
        QTRY_VERIFY(rows->isVisible());
        const int row = rows->sizeHintForRow(0);
        QVERIFY2(rows->height() <= 21 * row + 2 * rows->frameWidth() + 8, qPrintable(QString::number(rows->height())));
        QVERIFY(rows->height() >= 19 * row);
        list->hidePopup();
    }

    // The Base and Prior Drawings pages after the player picks the first drawing as From: the
    // row numbers widen, and the frozen columns must still lie over the grid's own.
    void statisticsTitlesOverTheWholeHistory() {
        WriteDrawings(*app_, "NJ_Evening_Pick-3.dat", DigitRunHistory(1200));
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList faults;
        for (QAction* page : {main.ComprehensiveAnalyze1, main.DraingsAnalyze1}) {
            page->trigger();
            TstatisticForm* form = statisticForm;
            QVERIFY(form && QTest::qWaitForWindowExposed(form));
            AwaitFramed(form);
            form->fromComboBox->setFocus();
            QTest::keyClick(form->fromComboBox, Qt::Key_Home);
            QCOMPARE(form->totalLabel->text(), QString("Total: 1200 Drawings"));
            QCoreApplication::processEvents();
            faults << FaultsOf(form) << FrozenColumnFaultsOf(form) << CutValueLabelsOf(form);
            CloseStatisticForm();
        }
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // Every page of the statistics window as the player clicks through its tabs: the charts'
    // value axes read distinct whole numbers, none cut to "…" on the short charts of the pages
    // with an option row.
    void statisticsChartAxes() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::mouseClick(main.BtnInsertImage, Qt::LeftButton);
        TstatisticForm* form = statisticForm;
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        QStringList faults;
        QTabBar* tabs = form->RzPageControl->Tabs();
        for (int t = 0; t < tabs->count(); ++t) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(t).center());
            QCoreApplication::processEvents();
            for (QChartView* view : form->findChildren<QChartView*>()) {
                if (!view->isVisibleTo(form)) continue;
                QStringList values;
                for (QGraphicsItem* item : view->scene()->items()) {
                    auto* label = dynamic_cast<QGraphicsTextItem*>(item);
                    if (!label || !label->isVisible()) continue;
                    const QString text = label->toPlainText();
                    if (text == "..." || text == QString(QChar(0x2026)))
                        faults << QString("%1: the chart shows a label cut to \"%2\"").arg(tabs->tabText(t), text);
                    else if (!text.isEmpty() && label->sceneBoundingRect().right() <= view->chart()->plotArea().left())
                        values << text;
                }
                for (const QString& v : values)
                    if (bool ok = false; v.toLongLong(&ok), !ok || values.count(v) > 1)
                        faults << QString("%1: the value axis reads %2").arg(tabs->tabText(t), values.join(" "));
            }
        }
        CloseStatisticForm();
        faults.removeDuplicates();
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // Zoom In three times, the Distance page, Undo: every cell shows its whole value again.
    void statisticsCellsAfterZoomAndUndo() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::mouseClick(main.BtnInsertImage, Qt::LeftButton);
        TstatisticForm* form = statisticForm;
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        AwaitFramed(form);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(form->BtnInsertRecord, Qt::LeftButton);
        QTabBar* tabs = form->RzPageControl->Tabs();
        for (int t = 0; t < tabs->count(); ++t)
            if (tabs->tabText(t) == "Distance") QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(t).center());
        QCOMPARE(form->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::Distance));
        QTest::mouseClick(form->BtnUndo, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QStringList faults = FaultsOf(form) + FrozenColumnFaultsOf(form) + CutCellsOf(form);
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // The Filters Assistant as the player opens it from the advanced filters' editors and the
    // base filters' grid: the result grid's first column shows its whole title.
    void assistantResultTitles() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList faults, seen;
        MessageBoxAnswerer watch;
        QPointer<QWidget> editor;
        watch.otherWindow = [&](QWidget* w) {
            if (auto* assistant = qobject_cast<TassistantfilterForm*>(w)) {
                if (seen.contains(assistant->windowTitle())) return;
                seen << assistant->windowTitle();
                AwaitFramed(assistant);
                faults << FaultsOf(assistant);
                // Its columns fill the result grid's width, no more and no less.
                const QTableView* results = assistant->DBGridEhFBase;
                if (results->horizontalHeader()->length() != results->viewport()->width())
                    faults << assistant->windowTitle() + QString(": the result grid's columns are %1 wide in %2")
                                                             .arg(results->horizontalHeader()->length())
                                                             .arg(results->viewport()->width());
                const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
                if (!folder.isEmpty()) assistant->grab().save(folder + "/" + assistant->windowTitle() + ".png");
                assistant->BtnCancel->click();
                return;
            }
            auto* form = qobject_cast<TConditionListForm*>(w);
            if (!form || form == editor) return;
            editor = form;
            if (auto* range = qobject_cast<Tadv1Form*>(form); range && range->Intervalt1ComboBox->isVisible()) {
                range->Intervalt1ComboBox->setCurrentIndex(7);
                range->Intervalt2ComboBox->setCurrentIndex(3);
            }
            // Out of the answerer's own call, so it can answer the assistant.
            QTimer::singleShot(0, form, [form] {
                QTest::mouseClick(form->assitBtn, Qt::LeftButton);
                form->BitBtnCnacel->click();
            });
        };
        for (TConditionTag tag : {TConditionTag::RangeFilter, TConditionTag::NumberGroupsFilter}) {
            MakeCurrentFilterRow(TagNumber(tag));
            main.condDBEditEhEditButton->trigger();
        }
        // "The Unit Number Different" by a double click on its row of the base filters.
        QTableView* grid = main.DBGridEhFBase;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c) && GridCell(grid, r, c) == "The Unit Number Different") {
                    const QModelIndex cell = grid->model()->index(r, c);
                    grid->scrollTo(cell);
                    const QPoint at = grid->visualRect(cell).center();
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
                }
        QCOMPARE(seen.size(), 3);
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // Zoom In, Zoom Out and Undo as the player clicks them, on the Base page and on a page chosen
    // after the zoom: the columns widen to their titles and cells as the font grows, and Undo
    // gives back the widths the window opened with.
    void statisticsColumnsFollowTheZoom() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::mouseClick(main.BtnInsertImage, Qt::LeftButton);
        TstatisticForm* form = statisticForm;
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        QTableView* base = form->Grid(static_cast<int>(TStatisticPage::Base));
        QList<int> opened;
        for (int c = 0; c < base->model()->columnCount(); ++c) opened << base->columnWidth(c);
        QStringList faults;
        const auto check = [&](const QString& step) {
            QCoreApplication::processEvents();
            for (const QString& fault : FaultsOf(form) + FrozenColumnFaultsOf(form) + CutCellsOf(form))
                faults << step + ": " + fault;
        };
        for (int i = 1; i <= 3; ++i) {
            QTest::mouseClick(form->BtnInsertRecord, Qt::LeftButton);
            check(QString("Zoom In %1").arg(i));
        }
        const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
        if (!folder.isEmpty()) form->grab().save(folder + "/statistics-zoomed.png");
        QTabBar* tabs = form->RzPageControl->Tabs();
        for (int t = 0; t < tabs->count(); ++t)
            if (tabs->tabText(t) == "Sum") QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(t).center());
        check("Sum page");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        check("Base page");
        for (int i = 1; i <= 5; ++i) {
            QTest::mouseClick(form->BtnDeleteRecord, Qt::LeftButton);
            check(QString("Zoom Out %1").arg(i));
        }
        QTest::mouseClick(form->BtnInsertRecord, Qt::LeftButton);
        QTest::mouseClick(form->BtnUndo, Qt::LeftButton);
        check("Undo");
        QList<int> undone;
        for (int c = 0; c < base->model()->columnCount(); ++c) undone << base->columnWidth(c);
        if (undone != opened) faults << "Undo leaves the Base page's columns at other widths than it opened with";
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // The Filters Assistant's line chart over 38 drawings, as the player picks the first as
    // From: every point shows its square mark, and the dates under the plot are whole.
    void assistantLineChartMarksAndDates() {
        WriteDrawings(*app_, "NJ_Evening_Pick-3.dat", DatedHistory(38));
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList faults;
        bool shown = false;
        MessageBoxAnswerer watch;
        watch.otherWindow = [&](QWidget* w) {
            auto* assistant = qobject_cast<TassistantfilterForm*>(w);
            if (!assistant || shown) return;
            shown = true;
            assistant->fromComboBox->setFocus();
            QTest::keyClick(assistant->fromComboBox, Qt::Key_Home);
            QTest::mouseClick(assistant->RzToolButtonLine, Qt::LeftButton);
            QTest::qWait(50);
            if (assistant->Label->text() != "Total: 38 Drawings") faults << "the range is " + assistant->Label->text();
            faults << UnmarkedPointsOf(assistant->Chart2) << CutPointNamesOf(assistant->Chart2);
            const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
            if (!folder.isEmpty()) assistant->grab().save(folder + "/assistant-line.png");
            assistant->BtnCancel->click();
        };
        main.assistantRzBitBtn2->click();
        QVERIFY(shown);
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // The statistics window's charts over 60 dated drawings, the first picked as From: the
    // newest and oldest dates of the shown page lie whole inside the chart.
    void statisticsDateAxisEnds() {
        WriteDrawings(*app_, "NJ_Evening_Pick-3.dat", DatedHistory(60));
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::mouseClick(main.BtnInsertImage, Qt::LeftButton);
        TstatisticForm* form = statisticForm;
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        form->fromComboBox->setFocus();
        QTest::keyClick(form->fromComboBox, Qt::Key_Home);
        QCOMPARE(form->totalLabel->text(), QString("Total: 60 Drawings"));
        QTest::qWait(50);
        QStringList faults;
        for (QChartView* view : form->findChildren<QChartView*>())
            if (view->isVisibleTo(form)) faults << CutPointNamesOf(view);
        const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
        if (!folder.isEmpty()) form->grab().save(folder + "/statistics-dates.png");
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // The Filters Assistant opened from the Number Groups editor with a long group: its
    // "Contain Positions" items fill their box, and the chart keeps its room and whole title.
    void assistantKeepsItsChartWithALongGroup() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList faults;
        QList<int> chartWidths;
        QPointer<QWidget> editor;
        QString group = "1 2 3";
        MessageBoxAnswerer watch;
        watch.otherWindow = [&](QWidget* w) {
            if (auto* assistant = qobject_cast<TassistantfilterForm*>(w)) {
                QCoreApplication::processEvents();
                QTest::qWait(50);
                chartWidths << assistant->Chart->width();
                faults << LooseItemsOf(assistant->seposCheckList) << CutChartTitleOf(assistant->Chart);
                const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
                if (!folder.isEmpty())
                    assistant->grab().save(folder + QString("/assistant-group-%1.png").arg(group.size()));
                assistant->BtnCancel->click();
                return;
            }
            auto* form = qobject_cast<Tadv1Form*>(w);
            if (!form || form == editor) return;
            editor = form;
            form->RzEdit1->clear();
            QTest::keyClicks(form->RzEdit1, group);
            QTimer::singleShot(0, form, [form] {
                QTest::mouseClick(form->assitBtn, Qt::LeftButton);
                form->BitBtnCnacel->click();
            });
        };
        MakeCurrentFilterRow(TagNumber(TConditionTag::NumberGroupsFilter));
        main.condDBEditEhEditButton->trigger();
        group.clear();
        for (int n = 0; n <= 60; ++n) group += QString::number(n) + " ";
        main.condDBEditEhEditButton->trigger();
        QCOMPARE(chartWidths.size(), 2);
        if (chartWidths[1] < chartWidths[0] * 9 / 10)
            faults << QString("the long group narrows the chart from %1 to %2").arg(chartWidths[0]).arg(chartWidths[1]);
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // The prediction window's verification as the player runs it: the values of the chart's
    // highest points stand inside the plot.
    void predictionVerificationLabels() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList faults;
        bool verified = false;
        MessageBoxAnswerer watch;
        watch.otherWindow = [&](QWidget* w) {
            auto* prediction = qobject_cast<TPredictionForm*>(w);
            if (!prediction || verified) return;
            verified = true;
            AwaitFramed(prediction);
            QTabBar* tabs = prediction->RzPageControl->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
            QTest::mouseClick(prediction->BitBtnBuild, Qt::LeftButton);
            QCoreApplication::processEvents();
            faults << FaultsOf(prediction) << CutValueLabelsOf(prediction);
            if (prediction->BarSeries1->count() == 0) faults << "the verification charted nothing";
            prediction->close();
        };
        QTest::mouseClick(main.BttPrediction, Qt::LeftButton);
        QVERIFY(verified);
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // The statistics window's print preview shows every command in full, none behind a tool
    // bar's overflow button.
    void printPreviewShowsEveryCommand() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        TstatisticForm* form = OpenStatisticForm(&main);
        QVERIFY(form);
        QStringList hidden;
        bool shown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* preview = qobject_cast<TPagedPreview*>(QApplication::activeModalWidget());
            if (!preview || shown || !preview->isVisible()) return;
            shown = true;
            QCoreApplication::processEvents();
            for (QToolBar* bar : {preview->ToolBar, preview->PageBar}) {
                for (QAction* action : bar->actions()) {
                    if (action->isSeparator()) continue;
                    QWidget* button = bar->widgetForAction(action);
                    const QString name = action->text().isEmpty() ? button->objectName() : action->text();
                    if (!button->isVisible() ||
                        ShownRect(button) != QRect(button->mapTo(preview, QPoint()), button->size()))
                        hidden << name;
                }
                for (QToolButton* more : bar->findChildren<QToolButton*>("qt_toolbar_ext_button"))
                    if (more->isVisible()) hidden << "the overflow button";
            }
            Check(preview, "preview");
            preview->reject();
        });
        poll.start(10);
        form->BtnPrint->click();
        poll.stop();
        QVERIFY(shown);
        QCOMPARE(hidden, QStringList());
        for (const QString& fault : faults_) qWarning().noquote() << fault;
        QVERIFY(faults_.isEmpty());
    }

    // A main window and a dialog whose content is larger than any screen the test runs on, each
    // in the scrolled area it built: each fits, its content scrolls, and its button scrolls into
    // view.
    void windowsLargerThanTheScreenScroll() {
        TForm<QMainWindow> main;
        main.setWindowTitle("Larger than the screen");
        auto* central = new QWidget;
        auto* column = new QVBoxLayout(central);
        auto* content = new QWidget(central);
        content->setMinimumSize(3000, 2000);
        column->addWidget(content);
        column->addWidget(new QPushButton("Main", central));
        main.setCentralWidget(new TScrolledContent(central, &main));
        main.statusBar()->showMessage("status");

        TForm<QDialog> dialog;
        dialog.setWindowTitle("Larger than the screen");
        auto* outer = new QVBoxLayout(&dialog);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* inside = new QWidget;
        auto* rows = new QVBoxLayout(inside);
        auto* large = new QWidget(inside);
        large->setMinimumSize(3000, 2000);
        rows->addWidget(large);
        auto* ok = new QPushButton("Ok", inside);
        rows->addWidget(ok);
        outer->addWidget(new TScrolledContent(inside, &dialog));

        for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&dialog)}) {
            window->show();
            AwaitFramed(window);
            const QStringList faults = FaultsOf(window);
            for (const QString& fault : faults) qWarning().noquote() << fault;
            QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
            const auto* area = window->findChild<TScrolledContent*>();
            QVERIFY(area);
            QVERIFY(area->horizontalScrollBar()->maximum() > 0 && area->verticalScrollBar()->maximum() > 0);
            window->close();
        }
        QVERIFY(ok->isVisibleTo(&dialog));
    }

    // Showing a window leaves its widgets as it built them, whatever the screen: the main window
    // of a Pick-4 game, which needs more room than a small screen has, and a dialog larger than
    // any screen that built no scrolled area (it lies partly outside, as it asked for nothing more).
    void windowsKeepTheWidgetsTheyBuilt() {
        WritePlayLottery(*app_, "NJ Evening Pick-4", 4, "NJ_Evening_Pick-4.dat");
        WriteDrawings(*app_, "NJ_Evening_Pick-4.dat", "6/1/2026 1 2 3 4\r\n6/2/2026 5 6 7 8\r\n");
        app_->Window().LoadPlayLottery();
        const auto built = WidgetTree(&app_->Window());
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        AwaitFramed(&main);
        QVERIFY(WidgetTree(&main) == built);

        TForm<QDialog> dialog;
        dialog.setWindowTitle("Larger than the screen");
        auto* rows = new QVBoxLayout(&dialog);
        auto* large = new QWidget(&dialog);
        large->setMinimumSize(3000, 2000);
        rows->addWidget(large);
        rows->addWidget(new QPushButton("Ok", &dialog));
        const auto dialogBuilt = WidgetTree(&dialog);
        dialog.show();
        // The kit fits a window last as it is first exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(WidgetTree(&dialog) == dialogBuilt);
    }

    // A dialog of Qt's own, larger than the screen and placed partly outside it, is moved onto
    // the screen, its start in view, and keeps its size.
    void qtDialogsAreOnlyMoved() {
        QFileDialog dialog(nullptr, "Open");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size = area.size() + QSize(100, 80);
        dialog.setGeometry(QRect(area.topLeft() + QPoint(area.width() / 2, area.height() / 2), size));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Once framed, where a window manager frames it.
        QTRY_VERIFY2_WITH_TIMEOUT(area.contains(FrameRect(&dialog).topLeft()),
                                  qPrintable(QString("the frame starts at %1,%2 outside the free area")
                                                 .arg(FrameRect(&dialog).x())
                                                 .arg(FrameRect(&dialog).y())),
                                  3000);
        QCOMPARE(dialog.size(), size);
    }

    void clearAllTicketsShowsAClearingImage() {
        TfrmMaim& main = app_->Start();
        const QSize size(16, 16);
        const QImage shown = main.RzBitBtn10->icon().pixmap(size).toImage();
        QVERIFY(shown != GlyphIcon(TGlyph::Reset).pixmap(size).toImage());
        QCOMPARE(shown, GlyphIcon(TGlyph::Clear).pixmap(size).toImage());
    }

    // The Filters Assistant's bar chart of a Pick-4 Number Sum over 37, 23 and 13 distinct sums,
    // as the player picks an earlier or a later From, in the window as it opens and narrowed:
    // each name under the bars is whole, under its own bar, clear of the others and inside the
    // chart; the first and last bars are named, and where the window is narrowed so far that a
    // bar is narrower than any name (which the chart then hides at either end), the names still
    // run from the second bar to the last but one.
    void assistantBarNamesAreWhole() {
        std::string history;
        QDate day(2026, 6, 1);
        for (int sum = 0; sum <= 36; ++sum, day = day.addDays(1)) {
            std::string line = day.toString("M/d/yyyy").toStdString();
            for (int digit = 0, left = sum; digit < 4; ++digit, left -= std::min(9, left))
                line += " " + std::to_string(std::min(9, left));
            history += line + "\r\n";
        }
        WritePlayLottery(*app_, "NJ Evening Pick-4", 4, "NJ_Evening_Pick-4.dat");
        WriteDrawings(*app_, "NJ_Evening_Pick-4.dat", history);
        app_->Window().LoadPlayLottery();
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList faults;
        bool shown = false;
        const auto check = [&](TassistantfilterForm* assistant, int from, const QString& how, int ends) {
            QTest::qWait(50);
            QStringList bars = GridColumn(assistant->DBGridEhFBase, 0);
            bars = bars.mid(0, bars.indexOf("Total"));
            const QString what = QString("%1 bars %2: ").arg(bars.size()).arg(how);
            if (bars.size() != 37 - from) {
                faults << what + "the range is " + assistant->Label->text();
                return;
            }
            QChartView* view = assistant->Chart;
            const QRectF plot = view->chart()->plotArea();
            const QRectF inView = view->mapToScene(view->viewport()->rect()).boundingRect();
            QList<QRectF> taken;
            QStringList named;
            for (QGraphicsItem* item : view->scene()->items()) {
                auto* label = dynamic_cast<QGraphicsTextItem*>(item);
                if (!label || !label->isVisible()) continue;
                const QRectF at = label->sceneBoundingRect();
                const QString text = label->toPlainText().remove(QChar(0x200B));
                if (text.isEmpty() || at.top() < plot.bottom()) continue;  // not a name under the plot
                const QString name = what + "name \"" + text + "\"";
                const auto bar = bars.indexOf(text);
                if (bar < 0) {
                    faults << name + " is cut";
                    continue;
                }
                named << text;
                const qreal under = plot.left() + (bar + 0.5) * plot.width() / bars.size();
                if (std::abs(at.center().x() - under) > 1.5)
                    faults << name + QString(" stands at %1, its bar at %2").arg(at.center().x()).arg(under);
                if (!inView.contains(at)) faults << name + " reaches out of the chart";
                for (const QRectF& other : taken)
                    if (other.intersects(at)) faults << name + " overlaps another";
                taken << at;
            }
            const auto namesOneOf = [&named](const QStringList& some) {
                for (const QString& bar : some)
                    if (named.contains(bar)) return true;
                return false;
            };
            if (!namesOneOf(bars.mid(0, ends + 1)) || !namesOneOf(bars.mid(bars.size() - 1 - ends)))
                faults << what + "the names leave out the ends: " + named.join(" ");
            const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
            const QString picture = folder + QString("/assistant-bars-%1-%2.png").arg(bars.size()).arg(how);
            if (!folder.isEmpty() && QGuiApplication::platformName() == "xcb")
                assistant->screen()->grabWindow(0).save(picture);
            else if (!folder.isEmpty())
                assistant->grab().save(picture);
        };
        MessageBoxAnswerer watch;
        watch.otherWindow = [&](QWidget* w) {
            auto* assistant = qobject_cast<TassistantfilterForm*>(w);
            if (!assistant || shown) return;
            shown = true;
            AwaitFramed(assistant);
            assistant->fromComboBox->setFocus();
            QTest::keyClick(assistant->fromComboBox, Qt::Key_Home);
            const QSize opened = assistant->size();
            for (int from : {0, 14, 24}) {
                while (assistant->fromComboBox->currentIndex() < from)
                    QTest::keyClick(assistant->fromComboBox, Qt::Key_Down);
                check(assistant, from, "as opened", 0);
                // As narrow as the window goes; a window manager resizes in its own time.
                assistant->resize(1, opened.height());
                if (!QTest::qWaitFor([&] { return assistant->width() < opened.width(); }))
                    faults << "the window does not narrow";
                check(assistant, from, "narrowed", 1);
                assistant->resize(opened);
                // At a fractional scale a width the window manager sets reads back a pixel short.
                if (!QTest::qWaitFor([&] { return std::abs(assistant->width() - opened.width()) <= 1; }))
                    faults << "the window does not take its size back";
            }
            assistant->BtnCancel->click();
        };
        main.assistantRzBitBtn2->click();
        QVERIFY(shown);
        faults.removeDuplicates();
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // Three Zoom Ins over 1200 dated drawings (or the whole real history), then every page the player can click: each
    // column of each grid in view scrolls into view whole when the player goes to one of its
    // cells, none of it under the frozen columns, and its titles and cells show whole (the
    // frequency grid's "Percent" too); scrolled fully right, a grid still shows its frozen
    // columns.
    void statisticsColumnsScrollIntoViewWhenZoomed() {
        // The whole real history when the run asks for it: the player's longest labels.
        const std::string history = History();
        const std::string drawings = history.size() > 100000 ? history : DatedHistory(1200);
        const auto count = std::count(drawings.begin(), drawings.end(), '\n');
        WriteDrawings(*app_, "NJ_Evening_Pick-3.dat", drawings);
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::mouseClick(main.BtnInsertImage, Qt::LeftButton);
        TstatisticForm* form = statisticForm;
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        AwaitFramed(form);
        form->fromComboBox->setFocus();
        QTest::keyClick(form->fromComboBox, Qt::Key_Home);
        QCOMPARE(form->totalLabel->text(), QString("Total: %1 Drawings").arg(count));
        for (int i = 0; i < 3; ++i) QTest::mouseClick(form->BtnInsertRecord, Qt::LeftButton);
        QStringList faults;
        QTabBar* tabs = form->RzPageControl->Tabs();
        for (int p = 0; p < kStatisticPageCount; ++p) {
            const QString caption = StatisticPageInfo(p).Caption;
            int tab = -1;
            for (int t = 0; t < tabs->count(); ++t)
                if (form->RzPageControl->TabVisible(p) && tabs->tabText(t) == caption) tab = t;
            if (tab >= 0)
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            else
                form->RzPageControl->SetActivePageIndex(p);  // a hidden tab: as an editor opens it
            QCOMPARE(form->RzPageControl->ActivePageIndex(), p);
            QCoreApplication::processEvents();
            for (const QString& fault :
                 FaultsOf(form) + CutCellsOf(form) + UnreachableColumnsOf(form) + DroppedFrozenColumnsOf(form))
                faults << caption + ": " + fault;
        }
        // Three Zoom Ins more on the Base page: its widest columns, then wider than the room
        // beside the frozen ones, still come into view whole, beside the frozen ones.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        for (int i = 0; i < 3; ++i) QTest::mouseClick(form->BtnInsertRecord, Qt::LeftButton);
        // Measured once the window has laid out its zoomed grids, as the player sees them.
        QCoreApplication::processEvents();
        // The frozen columns stay too, but on a screen of 800x600, where the widest column and the
        // frequency grid's widest leave them no room at all.
        const bool small = form->screen()->availableGeometry().width() < 960;
        for (const QString& fault :
             CutCellsOf(form) + UnreachableColumnsOf(form) + (small ? QStringList() : DroppedFrozenColumnsOf(form)))
            faults << "six Zoom Ins: " + fault;
        const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
        if (!folder.isEmpty()) form->grab().save(folder + "/statistics-zoomed-columns.png");
        faults.removeDuplicates();
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

private:
    // Where a page grid in view of `window`, scrolled fully right, no longer shows its frozen
    // "Drawing" and "Numbers" columns beside the others: the player loses the row's date.
    static QStringList DroppedFrozenColumnsOf(QWidget* window) {
        QStringList faults;
        for (TStatisticGrid* grid : window->findChildren<TStatisticGrid*>()) {
            if (!grid->isVisible() || !grid->model() || grid->model()->rowCount() == 0) continue;
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            QCoreApplication::processEvents();
            const QTableView* frozen = grid->Frozen();
            for (int c = 0; c < TStatisticGrid::kFrozenColumns; ++c) {
                if (grid->isColumnHidden(c)) continue;
                const int left = frozen->columnViewportPosition(c);
                if (!frozen->isVisible() || frozen->isColumnHidden(c) || left < 0 ||
                    left + frozen->columnWidth(c) > frozen->width() || frozen->columnWidth(c) <= 0)
                    faults << QString("grid %1 scrolled right drops its column \"%2\"")
                                  .arg(grid->objectName())
                                  .arg(grid->model()->headerData(c, Qt::Horizontal).toString());
            }
            grid->horizontalScrollBar()->setValue(0);
        }
        return faults;
    }

    // Where a column of a grid in view of `window` does not come into view whole as the player
    // goes to one of its cells, from the first column to the last and back: it reaches out of
    // the grid's view, or under the frozen columns (one wider than the room beside them, where
    // the frozen columns gave way, starts at the room's left edge). A frequency grid, which gives
    // the page's grid room on a small screen, scrolls its columns into view alike.
    static QStringList UnreachableColumnsOf(QWidget* window) {
        QStringList faults;
        for (QTableView* grid : window->findChildren<QTableView*>()) {
            if (!grid->isVisible() || !grid->model() || grid->model()->rowCount() == 0 ||
                grid->objectName() == "FrozenColumns")
                continue;
            auto* page = qobject_cast<TStatisticGrid*>(grid);
            const QTableView* frozen = page && page->Frozen()->isVisible() ? page->Frozen() : nullptr;
            const int free = frozen ? frozen->width() : 0;
            const int view = grid->viewport()->width();
            if (free > view)
                faults << QString("grid %1 has frozen columns %2 wide in a view %3 wide")
                              .arg(grid->objectName())
                              .arg(free)
                              .arg(view);
            const int row = std::max(0, grid->rowAt(0));
            QList<int> columns;
            for (int c = frozen ? TStatisticGrid::kFrozenColumns : 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c)) columns << c;
            QList<int> there = columns;
            std::reverse(there.begin(), there.end());
            for (const int c : columns + there) {
                grid->scrollTo(grid->model()->index(row, c));
                QCoreApplication::processEvents();
                const int left = grid->columnViewportPosition(c), right = left + grid->columnWidth(c);
                // A column wider than the whole room beside the frozen ones shows from its start.
                const bool wider = grid->columnWidth(c) > view - free;
                if (left < free || (right > view && !(wider && left == free)))
                    faults << QString("grid %1 column \"%2\" shows at %3..%4, its view at %5..%6")
                                  .arg(grid->objectName())
                                  .arg(grid->model()->headerData(c, Qt::Horizontal).toString())
                                  .arg(left)
                                  .arg(right)
                                  .arg(free)
                                  .arg(view);
            }
        }
        return faults;
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    WindowsOnScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowsOnScreenTest.moc"
