// A closed window gives its memory back: the heap in use stays flat over a hundred openings of
// the statistics window, the prediction window and the Filters Report, once the first thirty
// have filled what Qt keeps on purpose (its bounded pixmap and font caches).
#include "common/OwnAllocator.h"
#include "common/UiTestSupport.h"
#include "evaluation/ui/U_FilterRepForm.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_PredictionForm.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <malloc.h>

#include <functional>
#include <memory>

namespace {

// Bytes the program holds from the heap, small blocks and mapped ones alike.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Runs `opening` 30 times, then 100 times more: the heap in use after the hundred may exceed
// what it was after the thirty by no more than `allowed` bytes. Returns the growth.
long long GrowthOver(const std::function<void()>& opening) {
    for (int i = 0; i < 30; ++i) opening();
    const size_t before = HeapInUse();
    for (int i = 0; i < 100; ++i) opening();
    const long long growth = static_cast<long long>(HeapInUse()) - static_cast<long long>(before);
    qInfo("heap after 30 openings: %zu bytes; 100 openings later: %+lld", before, growth);
    return growth;
}

// Paints `window` whole, as the screen would.
void Paint(QWidget* window) {
    window->repaint();
    QCoreApplication::processEvents();
}

}  // namespace

class WindowMemoryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    // The growth a hundred openings may show: far below what one new set of the style's pixmaps
    // per opening would leave (tens of kilobytes each), above the allocator's own drift.
    static constexpr long long kAllowed = 150 * 1024;

private slots:
    void init() {
#ifdef CORVANE_OWN_ALLOCATOR
        QSKIP("the sanitizer's allocator keeps its own account of the heap");
#endif
        app_ = std::make_unique<ProgramFixture>();
        UseDigitRunPick3(*app_);
    }
    void cleanup() {
        CloseStatisticForm();
        app_.reset();
    }

    // Each opening: the fifteen pages, Zoom In, Exit.
    void statisticsOpeningsLeaveTheHeapFlat() {
        const long long growth = GrowthOver([this] {
            TstatisticForm* form = OpenStatisticForm(&app_->Window());
            for (int p = 0; p < kStatisticPageCount; ++p) {
                form->RzPageControl->SetActivePageIndex(p);
                Paint(form);
            }
            form->BtnInsertRecord->click();
            Paint(form);
            form->ExitButton->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        QVERIFY2(growth <= kAllowed, qPrintable(QString("%1 bytes over 100 openings").arg(growth)));
    }

    // Each opening: the trend map, the Predictor memo and the verification, then closing.
    void predictionOpeningsLeaveTheHeapFlat() {
        const long long growth = GrowthOver([] {
            auto form = std::make_unique<TPredictionForm>();
            PredictionForm = form.get();
            form->show();
            Paint(form.get());
            // Ten drawings before From: the verification has its window of drawings.
            form->fromComboBox->setCurrentIndex(10);
            for (int page : {1, 2, 0}) {
                form->RzPageControl->setCurrentIndex(page);
                Paint(form.get());
            }
            form->close();
        });
        QVERIFY2(growth <= kAllowed, qPrintable(QString("%1 bytes over 100 openings").arg(growth)));
    }

    // Each showing of the report after a filtering run, its titles painted again and again.
    void filterReportShowingsLeaveTheHeapFlat() {
        const long long growth = GrowthOver([] {
            auto report = std::make_unique<TfilterrepForm>();
            filterrepForm = report.get();
            report->show();
            report->FormShow();
            for (int i = 0; i < 5; ++i) {
                report->DBGridEhFBase->horizontalHeader()->viewport()->repaint();
                Paint(report.get());
            }
            report->close();
        });
        QVERIFY2(growth <= kAllowed, qPrintable(QString("%1 bytes over 100 showings").arg(growth)));
    }
};

QTEST_MAIN(WindowMemoryTest)
#include "WindowMemoryTest.moc"
