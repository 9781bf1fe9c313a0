// Every window the main window's menus and tool bar open, on the screen and at the scaling the
// run is given: inside the screen's free area with its buttons in view, no title, label or
// button text cut, every dialog as wide as its caption; and the main window's keyboard walk.
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "lottery/LotterySettings.h"
#include "statistics/ui/U_StatisticForm.h"
#include "widgets/U_Application.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_PagedPreview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QXYSeries>

#include <memory>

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

// Whether `w` lies inside a scrolled area, where what is out of view is reached by scrolling.
bool InScrolledArea(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) || qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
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

// What is wrong with the window as shown, one line each.
QStringList FaultsOf(QWidget* window) {
    QStringList faults;
    const QString name = window->metaObject()->className() + QString(" \"") + window->windowTitle() + "\"";
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(window->frameGeometry()))
        faults << name + QString(" lies at %1,%2 %3x%4 outside the free area %5x%6")
                             .arg(window->frameGeometry().x())
                             .arg(window->frameGeometry().y())
                             .arg(window->frameGeometry().width())
                             .arg(window->frameGeometry().height())
                             .arg(area.width())
                             .arg(area.height());
    if (qobject_cast<QDialog*>(window)) {
        const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(window->windowTitle()) + 120;
        if (window->width() < std::min(caption, area.width()))
            faults << name + QString(" is %1 wide, its caption needs %2").arg(window->width()).arg(caption);
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || PartOfQtControl(b)) continue;
        const QString what = name + " button " + b->objectName() + " \"" + Shown(b->text()) + "\"";
        if (!InScrolledArea(b) && ShownRect(b) != QRect(b->mapTo(window, QPoint(0, 0)), b->size()))
            faults << what + " is not wholly in view";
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
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0) continue;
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

}  // namespace

class WindowsOnScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    QStringList faults_;
    QSet<QString> seen_;  // faults told once, with the first command that showed them
    int windows_ = 0;

    void Check(QWidget* window, const QString& via) {
        QCoreApplication::processEvents();
        ++windows_;
        // Pictures of each window as the player sees it, when asked for.
        const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
        const QString picture = folder + "/" + window->metaObject()->className() + ".png";
        if (!folder.isEmpty() && !QFile::exists(picture)) window->grab().save(picture);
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
        app_ = std::make_unique<ProgramFixture>();
        WritePlayLottery(*app_, "NJ Evening Pick-3", 3, "NJ_Evening_Pick-3.dat");
        WriteDrawings(*app_, "NJ_Evening_Pick-3.dat", DigitRunHistory(60));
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
    }

    void everyWindowFitsAndShowsItsTexts() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The main window opens centred on the screen.
        const QRect area = main.screen()->availableGeometry();
        QVERIFY(std::abs(main.frameGeometry().center().x() - area.center().x()) <= 1);
        QVERIFY(std::abs(main.frameGeometry().center().y() - area.center().y()) <= 1);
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

    void bottomBarTabsFromBuildToFiltering() {
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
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

    void clearAllTicketsShowsAClearingImage() {
        TfrmMaim& main = app_->Start();
        const QSize size(16, 16);
        const QImage shown = main.RzBitBtn10->icon().pixmap(size).toImage();
        QVERIFY(shown != GlyphIcon(TGlyph::Reset).pixmap(size).toImage());
        QCOMPARE(shown, GlyphIcon(TGlyph::Clear).pixmap(size).toImage());
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    WindowsOnScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowsOnScreenTest.moc"
