// The main window's filter stage, built and connected here, and its handlers: the filter
// grids, their pages, the overlay condition edit, the popup menu and the default conditions.
// What they do to the rows lives in conditions/FilterGridRows and conditions/DefaultConditions.
#include "app/U_Main.h"
#include "app/U_Main_startup.h"

#include "app/U_Main_stages.h"
#include "conditions/DefaultConditions.h"
#include "conditions/FilterGridRows.h"
#include "conditions/FilterSets.h"
#include "conditions/ui/U_AssistantFilter.h"
#include "conditions/ui/U_ConditionEditorParts.h"
#include "conditions/ui/U_ConditionEditors.h"
#include "conditions/ui/U_FilterGridSource.h"
#include "evaluation/FilterKinds.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "platform/Dataset.h"
#include "widgets/TDataSource.h"
#include "widgets/U_Application.h"
#include "widgets/U_BadDrawingLines.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_ProgressForm.h"
#include "widgets/U_WindowParts.h"
#include "widgets/WindowsColor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegion>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

bool FiltersConnected() { return DataMod && DataMod->daConnect.Connected(); }

std::optional<TFilterPage> ActiveFilterPage(const TfrmMaim& w) {
    QWidget* page = w.RzPageControl2->currentWidget();
    if (page == w.TabSheet4) return TFilterPage::Base;
    if (page == w.TabSheet5) return TFilterPage::Advanced;
    return std::nullopt;
}

QTableView* ActiveFilterGrid(const TfrmMaim& w) {
    auto page = ActiveFilterPage(w);
    if (!page) return nullptr;
    return *page == TFilterPage::Base ? w.DBGridEhFBase : w.DBGridEhAdv1;
}

// The grids do not repaint while a pass walks the rows; they show the result afterwards.
class FrozenFilterGrids {
public:
    explicit FrozenFilterGrids(const TfrmMaim& w) : grids_{w.DBGridEhFBase, w.DBGridEhAdv1, w.DBGridEhAdv2} {
        for (QWidget* g : grids_) g->setUpdatesEnabled(false);
    }
    ~FrozenFilterGrids() {
        for (QWidget* g : grids_) g->setUpdatesEnabled(true);
    }
    FrozenFilterGrids(const FrozenFilterGrids&) = delete;
    FrozenFilterGrids& operator=(const FrozenFilterGrids&) = delete;

private:
    std::vector<QWidget*> grids_;
};

// The grid's current row is the current filter row: the editors, the assistant and the
// check box work on the query's current row.
void FollowGridRow(int row) {
    TADOQuery& filters = DataMod->QueFilters;
    if (row >= 0 && filters.RecNo() != row + 1) filters.SetRecNo(row + 1);
}

// The hint of the filter grid on display: how many filters are ticked, on both pages.
void ShowSelectedFiltersCount(const TfrmMaim& w) {
    // Counted through a query of its own that goes with the count: no query stays open behind it.
    TADOQuery scratch(&DataMod->daConnect, "selectedFilters");
    const int selected = CountSelectedFilters(scratch);
    if (QTableView* grid = ActiveFilterGrid(w)) TfrmMaim::SetHint(grid, QString("Total Selected: %1 Filters").arg(selected));
}

// Select All or Unselect All on the page shown. The filter the player stands on stays current:
// the pass reopens the page's rows, which are the rows the query held.
void SetActivePageChecked(const TfrmMaim& w, bool checked) {
    auto page = ActiveFilterPage(w);
    if (!page || !FiltersConnected()) return;
    TADOQuery& filters = DataMod->QueFilters;
    const int current = filters.Active() ? filters.RecNo() : 0;
    {
        FrozenFilterGrids frozen(w);
        SetPageChecked(filters, *page, checked, Lottery().DigitCount);
        if (current > 0 && current <= filters.RecordCount()) filters.SetRecNo(current);
    }
    ShowSelectedFiltersCount(w);
}

// The grid the overlay edit stands on: the grid of the page that holds it.
QTableView* OverlayGrid(const TfrmMaim& w) {
    return w.condDBEditEh->parentWidget() == w.TabSheet5 ? w.DBGridEhAdv1 : w.DBGridEhFBase;
}

// The Condition cell the overlay edit stands for: the current cell of its grid, while that is in
// the Condition column. The edit is over it while it is in view.
QModelIndex OverlayCell(const TfrmMaim& w) {
    if (!w.FiltersSource) return {};
    const QModelIndex cell = OverlayGrid(w)->currentIndex();
    if (!cell.isValid() || cell.column() != w.FiltersSource->ColumnOfField("Condition")) return {};
    return cell;
}

// Stands the overlay edit over its cell where the grid draws that cell now: it moves with the
// row as the grid scrolls or resizes, and hides while the row is out of view, so it never stands
// over another row. A row partly in view shows the part of the edit over it, as the grid shows
// the part of the cell.
void PlaceConditionEdit(const TfrmMaim& w) {
    QLineEdit* edit = w.condDBEditEh;
    QTableView* grid = OverlayGrid(w);
    const QModelIndex cell = OverlayCell(w);
    const QRect rect = grid->visualRect(cell);
    const QRect inView = rect & grid->viewport()->rect();
    if (!cell.isValid() || inView.isEmpty()) {
        edit->hide();
        return;
    }
    edit->setGeometry(QRect(grid->viewport()->mapTo(edit->parentWidget(), rect.topLeft()), rect.size()));
    if (inView == rect)
        edit->clearMask();
    else
        edit->setMask(QRegion(inView.translated(-rect.topLeft())));
    edit->show();
    edit->raise();
}

// Tells of every resize and move of the widgets it watches: a grid's viewport changes its size
// with the window and its place with the grid's titles.
class TGeometryWatch : public QObject {
public:
    TGeometryWatch(QObject* owner, std::function<void()> changed) : QObject(owner), changed_(std::move(changed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) changed_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

// Hands the wheel turned over the overlay edit to the grid under it, as if over the cell it covers:
// the edit lies on the page beside the grid, and the page's own parents would scroll instead.
class TWheelToGrid : public QObject {
public:
    TWheelToGrid(const TfrmMaim& window, QObject* owner) : QObject(owner), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || watched != window_.condDBEditEh)
            return QObject::eventFilter(watched, event);
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* view = OverlayGrid(window_)->viewport();
        const QPointF at = view->mapFromGlobal(window_.condDBEditEh->mapToGlobal(wheel->position()));
        QWheelEvent turned(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                           wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                           wheel->pointingDevice());
        QCoreApplication::sendEvent(view, &turned);
        return true;
    }

private:
    const TfrmMaim& window_;
};

}  // namespace

// ---- Pages -------------------------------------------------------------------------------

void TfrmMaim::RzPageControl2Change() {
    if (!FiltersConnected()) return;
    if (auto page = ActiveFilterPage(*this)) OpenFilterPage(DataMod->QueFilters, *page);
}

// One overlay edit serves both grids: it moves to the page entered.
void TfrmMaim::TabSheet4Enter() {
    if (condDBEditEh->parentWidget() != TabSheet4) condDBEditEh->setParent(TabSheet4);
}

void TfrmMaim::TabSheet5Enter() {
    if (condDBEditEh->parentWidget() != TabSheet5) condDBEditEh->setParent(TabSheet5);
}

void TfrmMaim::TabSheet6Enter() {}

// ---- Grids -------------------------------------------------------------------------------

void TfrmMaim::DBGridEhFBaseDrawColumnCell(const QModelIndex& current) {
    if (!FiltersSource || !FiltersConnected()) return;
    QTableView* grid = sender() == DBGridEhAdv1->selectionModel()   ? DBGridEhAdv1
                       : sender() == DBGridEhFBase->selectionModel() ? DBGridEhFBase
                                                                     : ActiveFilterGrid(*this);
    if (!grid || !current.isValid()) {
        condDBEditEh->hide();
        return;
    }
    FollowGridRow(current.row());
    if (current.column() != FiltersSource->ColumnOfField("Condition")) {
        condDBEditEh->hide();
        return;
    }
    // Over the selected Condition cell, on the grid's own page.
    QWidget* page = grid->parentWidget();
    if (condDBEditEh->parentWidget() != page) condDBEditEh->setParent(page);
    condDBEditEh->setText(current.data().toString());
    condDBEditEh->setCursorPosition(0);  // the start of a long value, as the cell shows it
    PlaceConditionEdit(*this);
    condDBEditEh->repaint();
}

void TfrmMaim::DBGridEhFBaseColumns1UpdateData(const QModelIndex& index, const QString& newText) {
    if (!FiltersSource || !FiltersConnected()) return;
    if (index.isValid()) FollowGridRow(index.row());
    SetCurrentRowChecked(DataMod->QueFilters, newText.toStdString(), Lottery().DigitCount);
    ShowSelectedFiltersCount(*this);
}

void TfrmMaim::DBGridEhFBaseCellClick(const QModelIndex& index) {
    if (!FiltersSource || !FiltersConnected() || !index.isValid()) return;
    if (FiltersSource->headerData(index.column(), Qt::Horizontal).toString() != "Filter Name") return;
    const QString hint =
        "Filter Name: " + QString::fromStdString(DataMod->QueFilters.FieldByName("Condition_Caption").AsString());
    SetHint(DBGridEhFBase, hint);
    SetHint(DBGridEhAdv1, hint);
}

void TfrmMaim::DBGridEhAdv2CellClick(const QModelIndex& /*index*/) {}

// The Filters Assistant on the current base filter; the row is not changed.
void TfrmMaim::DBGridEhFBaseDblClick(const QModelIndex& index) {
    if (!FiltersSource || !FiltersConnected()) return;
    if (index.isValid()) FollowGridRow(index.row());
    TADOQuery& filters = DataMod->QueFilters;
    if (filters.RecordCount() == 0) return;
    const int tag = filters.FieldByName("Condition_Tag").AsInteger();
    const TLotterySettings& lottery = Lottery();
    RunFiltersAssistant(this, GridAssistantOpening(tag, filters.FieldByName("Condition_Caption").AsString(),
                                                   lottery.DigitCount, lottery.BonusCount));
}

void TfrmMaim::ShowConditionEditText() {
    const QModelIndex cell = OverlayCell(*this);
    if (!cell.isValid()) return;
    condDBEditEh->setText(cell.data().toString());
    condDBEditEh->setCursorPosition(0);
}

void TfrmMaim::condDBEditEhEditButtons0Click() {
    // The editor opens on the row the edit stands over, whatever moved the query since.
    if (const QModelIndex cell = OverlayCell(*this); cell.isValid() && !condDBEditEh->isHidden() && FiltersConnected())
        FollowGridRow(cell.row());
    const bool baseEditor = OpenConditionEditor(this);
    // The overlay edit shows what the editor wrote into the cell beneath it.
    if (FiltersConnected() && DataMod->QueFilters.Active() && !DataMod->QueFilters.IsEmpty())
        condDBEditEh->setText(QString::fromStdString(DataMod->QueFilters.FieldByName("Condition").AsString()));
    if (!baseEditor) return;
    // After a base filter edit it stands read-only over the cell again, where the grid shows it now.
    condDBEditEh->setReadOnly(true);
    PlaceConditionEdit(*this);
}

// Leaving the Condition column of a filter grid for the tickets grid hides the overlay edit.
void TfrmMaim::DBGridEhTicketsColEnter() {
    if (!FiltersSource) return;
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1}) MoveOffConditionCell(grid);
}

// ---- Popup menu --------------------------------------------------------------------------

void TfrmMaim::PopupMenu2Popup() {
    GenerateCurrentDrawingsCondition1->setText("Generate Current Drawings Conditions(" + ComboDrawndata->currentText() +
                                               ")");
}

void TfrmMaim::SelectAllFilters1Click() { SetActivePageChecked(*this, true); }
void TfrmMaim::UnselectAllFilters1Click() { SetActivePageChecked(*this, false); }

void TfrmMaim::ClearFiltersValue1Click() {
    QMessageBox ask(QMessageBox::Information, "Clear ?", "Really clear filters value ?",
                    QMessageBox::Yes | QMessageBox::No, PlayerWindow(this));
    if (ask.exec() != QMessageBox::Yes) return;
    auto page = ActiveFilterPage(*this);
    if (!page || !FiltersConnected()) return;
    FrozenFilterGrids frozen(*this);
    ClearPageConditions(DataMod->QueFilters, *page);
}

// ---- Filter sets -------------------------------------------------------------------------

void TfrmMaim::SaveFilters1Click() {
    if (!FiltersConnected()) return;
    const std::optional<std::string> chosen = ChooseFileName(this, true, "Filters (*.FLT)");
    if (!chosen) return;
    // A set named like a project keeps its database in the project's folder.
    const std::string question = FilterSetSaveQuestion(*chosen);
    if (!question.empty() && !AskBeforeReplacing(this, question, "SharedFilters")) return;
    SettleSaveLeftUnfinished(Lottery().AppDir);
    SaveFilterSet(DataMod->daConnect, Lottery().AppDir, *chosen);
}

void TfrmMaim::LoadFilters1Click() {
    if (!FiltersConnected()) return;
    const std::optional<std::string> chosen = ChooseFileName(this, false, "Filters (*.FLT)");
    if (!chosen) return;
    DataMod->QueFilters.Close();
    // The grids show the rows again whether the set loaded or not, before a failure is shown.
    std::exception_ptr failure;
    try {
        LoadFilterSet(DataMod->daConnect, *chosen);
    } catch (...) {
        failure = std::current_exception();
    }
    RzPageControl2Change();
    if (failure) RunGuarded([&] { std::rethrow_exception(failure); });
}

// ---- Default conditions ------------------------------------------------------------------

void TfrmMaim::BuildDefaultConditions(int drawings, const std::vector<TDrawing>* read) {
    if (!FiltersConnected()) return;
    const TLotterySettings& lottery = Lottery();
    const TDefaultConditionsRequest request{
        lottery.DrawingsFile, ComboDrawndata->currentIndex(), drawings, lottery.DigitCount, read, lottery.MaxNumber};
    // A failure is shown here and changes no row, so that a lottery load, which ends with this,
    // still restores the working state afterwards; otherwise the close would write the
    // unrestored state over the saved one.
    RunGuarded([&] {
        std::unique_ptr<TprogresForm> progress;
        std::optional<FrozenFilterGrids> frozen;
        const TDefaultConditionsRun run = BuildDefaultConditionRows(
            DataMod->QueFilters, request,
            [&] {
                // The page change reopens the query on the base rows when another page was shown.
                RzPageControl2->setCurrentWidget(TabSheet4);
                frozen.emplace(*this);
                progress = TprogresForm::Create(this, 23, "Building filters default value now, please wait...");
                FixedPause(100);
            },
            [&](int tag) {
                if (tag == TagNumber(TConditionTag::UnitNumberSum) || tag == TagNumber(TConditionTag::DifferentDistance))
                    FixedPause(200);
                progress->StepIt();
            });
        // Each run names the lines it passed over: the player asked for values from them.
        TNamedFaults named;
        NameBadLine(this, named, run.Faults);
    });
}

void TfrmMaim::Default1Click() { BuildDefaultConditions(20); }
void TfrmMaim::GenerateCurrentDrawingsCondition1Click() { BuildDefaultConditions(1); }
void TfrmMaim::GenerateDefaultConditionLeast2Drawings1Click() { BuildDefaultConditions(2); }
void TfrmMaim::GenerateDefaultConditionLeast3Drawings1Click() { BuildDefaultConditions(3); }
void TfrmMaim::GenerateDefaultConditionLeast5Drawings1Click() { BuildDefaultConditions(5); }
void TfrmMaim::GenerateDefaultConditionLeast20Drawings1Click() { BuildDefaultConditions(10); }
void TfrmMaim::GenerateDefaultConditionLeast30Drawings1Click() { BuildDefaultConditions(30); }
void TfrmMaim::GenerateDefaultConditionTheLast50Drawings1Click() { BuildDefaultConditions(50); }

// ---- Assistant buttons of the digit pad and the digit-sum page ----------------------------

void TfrmMaim::gensteRzBitBtnClick() { RunFiltersAssistant(this, PlaceAssistantOpening(1, Lottery().DigitCount)); }
void TfrmMaim::RzBitBtn15Click() { RunFiltersAssistant(this, PlaceAssistantOpening(2, Lottery().DigitCount)); }
void TfrmMaim::RzBitBtn16Click() { RunFiltersAssistant(this, PlaceAssistantOpening(3, Lottery().DigitCount)); }
void TfrmMaim::RzBitBtn17Click() { RunFiltersAssistant(this, PlaceAssistantOpening(4, Lottery().DigitCount)); }
void TfrmMaim::assistantRzBitBtn2Click() { RunFiltersAssistant(this, SumAssistantOpening(Lottery().DigitCount)); }

// ---- The second stage ----------------------------------------------------------------

namespace {
constexpr int kFocusedCellColor = 15780518;  // the focused cell of the filter grids
}  // namespace

QWidget* TfrmMaim::CreateSecondStage() {
    QVBoxLayout* column = MakeStage(this, RzPanel2, "RzPanel2", RzPanel5, "RzPanel5", "  Setup 2: Filter.",
                                    MenuButtonTwo, "MenuButtonTwo");

    RzPageControl2 = new QTabWidget(RzPanel2);
    RzPageControl2->setObjectName("RzPageControl2");
    auto makeGrid = [this](QWidget* page, const char* name, bool readOnly) {
        auto* grid = new QTableView(page);
        grid->setObjectName(name);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->verticalHeader()->setDefaultSectionSize(20);
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(true);
        QFont f = grid->font();
        f.setBold(true);
        grid->setFont(f);
        SetBackground(grid, kLightYellow);
        QPalette focused = grid->palette();
        focused.setColor(QPalette::Highlight, WindowsColor(kFocusedCellColor));
        focused.setColor(QPalette::HighlightedText, Qt::black);
        grid->setPalette(focused);
        SetHint(grid, "Filters");
        if (!readOnly) {
            grid->setContextMenuPolicy(Qt::CustomContextMenu);
            ConnectGuarded(grid, &QWidget::customContextMenuRequested, this,
                           [this, grid](const QPoint& at) { PopupMenu2->popup(grid->viewport()->mapToGlobal(at)); });
        }
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
        return grid;
    };
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName("TabSheet4");
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName("TabSheet5");
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName("TabSheet6");
    DBGridEhFBase = makeGrid(TabSheet4, "DBGridEhFBase", false);
    DBGridEhAdv1 = makeGrid(TabSheet5, "DBGridEhAdv1", false);
    DBGridEhAdv2 = makeGrid(TabSheet6, "DBGridEhAdv2", true);

    // Laid over the current Condition cell by the filter handlers; not part of the page layout.
    condDBEditEh = new QLineEdit(TabSheet4);
    condDBEditEh->setObjectName("condDBEditEh");
    condDBEditEh->setReadOnly(true);
    SetHint(condDBEditEh, "Set Condition");
    condDBEditEhEditButton = condDBEditEh->addAction(GlyphIcon(TGlyph::List), QLineEdit::TrailingPosition);
    condDBEditEhEditButton->setObjectName("condDBEditEhEditButton");
    condDBEditEhEditButton->setText("...");
    condDBEditEh->installEventFilter(new TWheelToGrid(*this, condDBEditEh));
    condDBEditEh->hide();

    RzPageControl2->addTab(TabSheet4, "Base Filters");
    RzPageControl2->addTab(TabSheet5, "Advanced Filters");
    RzPageControl2->addTab(TabSheet6, "Advanced 2");
    RzPageControl2->setTabVisible(2, false);
    column->addWidget(RzPageControl2, 1);
    return RzPanel2;
}

void TfrmMaim::ConnectSecondStage() {
    ConnectGuarded(RzPageControl2, &QTabWidget::currentChanged, this, &TfrmMaim::RzPageControl2Change);
    ConnectGuarded(qApp, &QApplication::focusChanged, this, &TfrmMaim::FocusChanged);
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1})
        ConnectGuarded(grid, &QAbstractItemView::clicked, this, &TfrmMaim::DBGridEhFBaseCellClick);
    ConnectGuarded(DBGridEhAdv2, &QAbstractItemView::clicked, this, &TfrmMaim::DBGridEhAdv2CellClick);
    ConnectGuarded(DBGridEhFBase, &QAbstractItemView::doubleClicked, this, &TfrmMaim::DBGridEhFBaseDblClick);
    ConnectGuarded(condDBEditEhEditButton, &QAction::triggered, this, &TfrmMaim::condDBEditEhEditButtons0Click);
    // The overlay edit follows its row through whatever moves the grid's cells: the wheel, the
    // scroll bars and keys scroll; a column, the grid or the window is resized.
    auto follow = [this] { PlaceConditionEdit(*this); };
    auto* watch = new TGeometryWatch(this, follow);
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1}) {
        for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
            ConnectGuarded(bar, &QScrollBar::valueChanged, this, follow);
        for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()})
            ConnectGuarded(header, &QHeaderView::sectionResized, this, follow);
        grid->viewport()->installEventFilter(watch);
    }
    ConnectGuarded(PopupMenu2, &QMenu::aboutToShow, this, &TfrmMaim::PopupMenu2Popup);
}

// Pages are entered when the focus moves into them from outside.
void TfrmMaim::FocusChanged(QWidget* old, QWidget* now) {
    const std::pair<QWidget*, Handler> pages[] = {{TabSheet4, &TfrmMaim::TabSheet4Enter},
                                                  {TabSheet5, &TfrmMaim::TabSheet5Enter},
                                                  {TabSheet6, &TfrmMaim::TabSheet6Enter}};
    for (const auto& [page, enter] : pages)
        if (now && page->isAncestorOf(now) && !(old && page->isAncestorOf(old))) (this->*enter)();
}
