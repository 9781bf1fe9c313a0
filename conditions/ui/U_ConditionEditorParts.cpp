/*
 * Shared parts of the condition editor dialogs: a one-row positions check list, a right-click menu
 * of count presets for a condition edit, and button, label and layout helpers. It also has helpers
 * that read or replace the lines of a list widget, file dialogs for .Ffl files, and reads and
 * writes of the current row of DataMod->QueFilters. The check list counts positions from 1 while
 * its items are indexed from 0. Its setting_ flag is raised around every change made in code, so
 * Toggled reports only ticks made by the user. WriteCurrentFilterRow either posts all the fields
 * it is given or cancels the edit.
 */
#include "conditions/ui/U_ConditionEditorParts.h"

#include "conditions/ConditionLists.h"
#include "conditions/ui/U_FilterTextEditer.h"
#include "platform/IniFile.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "lottery/U_DataMod.h"
#include "widgets/U_Links.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// ---- Positions -----------------------------------------------------------------------------

TPositionsCheckList::TPositionsCheckList(QWidget* parent) : QListWidget(parent) {
    setObjectName("seposCheckList");
    // The items run in a single row that scrolls horizontally, never wrapping into a second line.
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setFixedHeight(34);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // itemChanged also fires for changes made in code; setting_ is true during SetItems and
    // SetChecked, so Toggled is emitted only for the user's own clicks.
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (!setting_) emit Toggled();
    });
}

// Replaces every item with the texts "1" to "count", each checkable and unticked; a count of 0 or
// below leaves the list empty.
void TPositionsCheckList::SetItems(int count) {
    setting_ = true;
    clear();
    for (int p = 1; p <= count; ++p) {
        auto* item = new QListWidgetItem(QString::number(p), this);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    setting_ = false;
}

void TPositionsCheckList::ShowStoredPositions(const std::string& text, int digitCount) {
    // CheckedPositionItems turns the stored text into one tick per item, and SetChecks applies
    // those ticks.
    SetChecks(CheckedPositionItems(text, count(), digitCount));
}

void TPositionsCheckList::SetChecks(const std::vector<bool>& checks) {
    // Items past the end of the vector are unticked: with 6 items and checks {true,false,true},
    // positions 1 and 3 are ticked and 2 and 4 to 6 are cleared.
    for (int i = 0; i < count(); ++i) SetChecked(i + 1, i < static_cast<int>(checks.size()) && checks[static_cast<std::size_t>(i)]);
}

void TPositionsCheckList::SetChecked(int position, bool checked) {
    QListWidgetItem* it = item(position - 1);
    // A position outside 1..count() finds no item and is ignored.
    if (position < 1 || !it) return;
    setting_ = true;
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    setting_ = false;
}

void TPositionsCheckList::CheckAll(bool checked) {
    for (int p = 1; p <= count(); ++p) SetChecked(p, checked);
}

bool TPositionsCheckList::IsChecked(int position) const {
    const QListWidgetItem* it = position >= 1 ? item(position - 1) : nullptr;
    return it && it->checkState() == Qt::Checked;
}

std::vector<bool> TPositionsCheckList::Checks() const {
    std::vector<bool> checks;
    for (int p = 1; p <= count(); ++p) checks.push_back(IsChecked(p));
    return checks;
}

std::vector<int> TPositionsCheckList::CheckedPositions() const {
    std::vector<int> positions;
    for (int p = 1; p <= count(); ++p)
        if (IsChecked(p)) positions.push_back(item(p - 1)->text().toInt());
    return positions;
}

// ---- Count presets -------------------------------------------------------------------------

TCountPresetMenu::TCountPresetMenu(QLineEdit* edit, QWidget* parent) : QMenu(parent), edit_(edit) {
    setObjectName("conditionsPopupMenu");
    // The items are rebuilt each time the menu is about to show, so the presets follow the current
    // DigitCount.
    ConnectGuarded(this, &QMenu::aboutToShow, this, &TCountPresetMenu::conditionsPopupMenuPopup);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this,
            [this, edit](const QPoint& at) { popup(edit->mapToGlobal(at)); });
}

void TCountPresetMenu::conditionsPopupMenuPopup() {
    clear();
    auto add = [this](const QString& caption) {
        QAction* a = addAction(caption);
        a->setData(caption);  // the text written, whatever the toolkit does to the caption
        ConnectGuarded(a, &QAction::triggered, this, &TCountPresetMenu::conditionsTMenuItem);
    };
    add("Copy");
    add("Past");
    addSeparator();
    // With DigitCount 3, the groups are "0-3 1-3 2-3", then "0-2 1-2", then "0-1", each followed
    // by a separator.
    for (int k = Lottery().DigitCount; k >= 1; --k) {
        for (int j = 0; j < k; ++j) add(QString("%1-%2").arg(j).arg(k));
        addSeparator();
    }
}

void TCountPresetMenu::conditionsTMenuItem() {
    // Every action is connected to this slot, and sender() tells which one was chosen; the slot
    // does nothing when it is not called through a signal.
    auto* item = qobject_cast<QAction*>(sender());
    if (!item) return;
    const QString text = item->data().toString();
    if (text == "Copy") {
        edit_->selectAll();
        QApplication::clipboard()->setText(edit_->text());
    } else if (text == "Past") {
        edit_->selectAll();
        // Past replaces the whole edit text with the clipboard's text.
        edit_->setText(QApplication::clipboard()->text());
    } else {
        edit_->setText(text);
    }
}

// ---- Layout -------------------------------------------------------------------------------

QPushButton* EditorButton(const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    if (!hint.isEmpty()) b->setToolTip(hint);
    // With autoDefault off, a focused button never becomes the dialog's default, so Enter in an
    // editor does not press it.
    b->setAutoDefault(false);
    return b;
}

QLabel* EditorLabel(const char* name, const QString& caption) {
    auto* l = new QLabel(caption);
    // An empty name leaves the label without an object name.
    if (*name) l->setObjectName(name);
    return l;
}

// Places the video button at the top right, then the caption, the positions widget, and the
// select-all and clear buttons aligned to the left.
QVBoxLayout* PositionsColumn(QPushButton* video, QWidget* positions, QPushButton* selAll, QPushButton* clear) {
    auto* column = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(video);
    column->addLayout(top);
    column->addWidget(EditorLabel("Label3", "Filtering Contain Position:"));
    column->addWidget(positions);
    auto* all = new QHBoxLayout;
    all->addWidget(selAll);
    all->addWidget(clear);
    all->addStretch();
    column->addLayout(all);
    return column;
}

// The flag is kept on the widget itself, so each window object answers true exactly once.
bool FirstShow(QWidget* window) {
    if (window->property("corvaneShown").toBool()) return false;
    window->setProperty("corvaneShown", true);
    return true;
}

// ---- Condition list box --------------------------------------------------------------------

std::vector<std::string> ListLines(const QListWidget* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    return lines;
}

void SetListLines(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
}

void ShowTotal(QLabel* total, const QListWidget* list) { total->setText(QString("Total: %1").arg(list->count())); }

void DeleteSelectedLine(QListWidget* list) {
    const int row = list->currentRow();
    // The list needs a current row that is also selected; otherwise nothing is deleted.
    if (row < 0 || !list->currentItem() || !list->currentItem()->isSelected()) return;
    delete list->takeItem(row);
    // The next line becomes current at the same index; deleting the last line leaves no current
    // row.
    if (row < list->count())
        list->setCurrentRow(row);
    else
        list->setCurrentRow(-1);
}

// The lines are joined with newlines for the editor. On acceptance, the list is replaced by the
// text split at each newline: an empty text gives an empty list, and a trailing newline gives a
// final empty line. On rejection the list is untouched. The editor is deleted before the function
// returns.
bool EditLinesAsText(QWidget* owner, QListWidget* list) {
    auto* editor = new TftexteditForm(owner);
    ftexteditForm = editor;
    QStringList lines;
    for (const std::string& line : ListLines(list)) lines << QString::fromStdString(line);
    editor->textMemo->setPlainText(lines.join('\n'));
    editor->exec();
    const bool accepted = editor->Accepted;
    if (accepted) {
        const QString text = editor->textMemo->toPlainText();
        list->clear();
        if (!text.isEmpty()) list->addItems(text.split('\n'));
    }
    delete editor;
    return accepted;
}

// ---- Files ---------------------------------------------------------------------------------

std::optional<std::string> ChooseFileName(QWidget* owner, bool save, const QString& nameFilter) {
    QFileDialog dialog(PlayerWindow(owner), save ? "Save As" : "Open");
    dialog.setObjectName(save ? "expSaveDialog" : "impOpenDialog");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(nameFilter);
    // Condition lists and filter sets replace an existing file without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A cancel, or an accept with no file selected, yields nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> ChooseFflFile(QWidget* owner, bool save) {
    std::optional<std::string> chosen = ChooseFileName(owner, save, "Filter file(*.Ffl)");
    // Only names chosen for saving pass through FflFileName; names chosen for opening are returned
    // as picked.
    if (chosen && save) *chosen = FflFileName(*chosen);
    return chosen;
}

// ---- Row -----------------------------------------------------------------------------------

std::string CurrentFilterField(const std::string& name) { return DataMod->QueFilters.FieldByName(name).AsString(); }

void WriteCurrentFilterRow(const std::vector<std::pair<std::string, std::string>>& fields) {
    TADOQuery& filters = DataMod->QueFilters;
    // The fields are set in order and then posted. If any step throws, the pending changes are
    // cancelled and the exception is rethrown to the caller.
    filters.Edit();
    try {
        for (const auto& [name, value] : fields) filters.FieldByName(name).SetAsString(value);
        filters.Post();
    } catch (...) {
        filters.Cancel();
        throw;
    }
}

void ShowEditorMessage(QWidget* owner, const QString& text) {
    // The message is shown over the player window with the application's title as its caption.
    QMessageBox::information(PlayerWindow(owner), ApplicationTitle(), text);
}

void OpenVideoTutorial() {
    // The address the main window shows, from the lottery's settings.
    const TRzRegIniFile ini(Lottery().LotteryDir + "Current_Set.ini");
    // A missing key gives an empty address to OpenLink.
    OpenLink(QString::fromStdString(ini.ReadString("LotteryParam", "WatchVideoTutorialurl", "")));
}
