// The condition editors on a fresh program folder: which editor the condition cell's button
// opens, what each editor shows of its row and writes back, the number panel, the text editor
// and the .Ffl files.
#include "common/UiTestSupport.h"
#include "conditions/ui/U_Adv3Form.h"
#include "conditions/ui/U_BaseFilters.h"
#include "conditions/ui/U_ConditionEditorParts.h"
#include "conditions/ui/U_ConditionEditors.h"
#include "conditions/ui/U_FilterTextEditer.h"
#include "conditions/ui/U_NumberPanel.h"
#include "conditions/ui/U_adv1filtersForm.h"
#include "conditions/ui/U_adv2Form.h"
#include "evaluation/ConditionParsers.h"
#include "platform/Dataset.h"
#include "platform/SafeFile.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "widgets/U_random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Drives the condition editors of a lottery program through its own windows and checks what each
// one writes to the Filters table, with a fresh ProgramFixture and a Pick-3 lottery made by init
// before every test slot. The helpers read and write a row by its Condition_Tag, build the record
// filtering would build from it, and open an editor as the condition button would. Each test first
// sets up or reads the row, then drives the form's buttons and checks the row, the record or the
// files afterwards. MessageBoxAnswerer watches every box and window a click raises, and its
// otherWindow callback answers the dialogs that open.
struct Row {
    std::string condition, memo, includePos;
};

// Reads the three text columns of one Filters row; the tag is bound as a string parameter, and the
// quotes around Condition mark it as an identifier.
Row RowOfTag(int tag) {
    TADOQuery q(&DataMod->daConnect);
    q.SetSQL("select \"Condition\", Condition_Memo, IncludePos from Filters where Condition_Tag = ?");
    q.Open({std::to_string(tag)});
    return {q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()};
}

// Overwrites all three columns at once, so a test can reset a row to a known state before each
// case.
void SetRow(int tag, const Row& row) {
    DataMod->daConnect.Execute(
        "update Filters set \"Condition\" = ?, Condition_Memo = ?, IncludePos = ? where Condition_Tag = ?",
        {row.condition, row.memo, row.includePos, std::to_string(tag)});
}

// The record Start Filtering builds of the row.
TFilters_Structure RecordOfTag(int tag, const std::string& type, const std::string& caption) {
    // BuildFilterRecord gets the row's own columns in the order type, tag, caption, condition,
    // positions, memo. Its result is dereferenced, and it throws EFilterConditionError when the
    // condition is empty, as the counts test shows.
    const Row row = RowOfTag(tag);
    return *BuildFilterRecord({type, std::to_string(tag), caption, row.condition, row.includePos, row.memo, "1"});
}

// Opens an editor the way the condition button does: the current row is set first, because the
// form reads it while it is built.
template <class Form>
std::unique_ptr<Form> OpenForm(QPointer<Form>& global, const QString& caption, int tag) {
    MakeCurrentFilterRow(tag);
    auto form = std::make_unique<Form>();
    // The global QPointer is pointed at the new form so code that reaches the editor through it
    // finds this one; it goes null again when the unique_ptr deletes the form.
    global = form.get();
    form->setWindowTitle(caption);
    // The kind looked up from the tag decides which controls show, then ShowMemo fills the form
    // from the row's stored memo.
    form->PrepareForKind(*FindFilterKind(tag));
    form->ShowMemo(RowOfTag(tag).memo);
    form->show();
    return form;
}

// Collects the list texts in order, blank lines included, so tests can compare a whole list at
// once.
QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// Both the current row and the item's selection are set, so editor code that reads either one sees
// the same line.
void SelectLine(QListWidget* list, int row) {
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
}

// The rows a grid shows at the moment a message box comes up.
class RowsWhenBoxShows : public QObject {
public:
    // The filter is installed on the whole application because the message box is a new top-level
    // window that a filter on the grid alone would not see.
    explicit RowsWhenBoxShows(QTableView* grid) : grid_(grid) { qApp->installEventFilter(this); }
    ~RowsWhenBoxShows() override { qApp->removeEventFilter(this); }
    // Stays -1 until the first message box shows; later boxes do not overwrite it.
    int rows = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first Show of a QMessageBox counts; a grid with no model records 0 rows.
        if (rows < 0 && event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            rows = grid_->model() ? grid_->model()->rowCount() : 0;
        // Returning false lets every event go on to its receiver unchanged.
        return false;
    }

private:
    QTableView* grid_;
};

}  // namespace

// Each slot gets its own ProgramFixture from init, and cleanup deletes it, so no row or file
// carries over between tests.
class ConditionEditorsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> app_;

    // A Pick-3 lottery with one bonus number: positions 1 to 4, the digits 1 to 3.
    void Pick3() {
        // DigitCount plus BonusCount gives four positions. With MaxNumber 9 the number panel shows
        // ten buttons, 0 to 9.
        TLotterySettings& lottery = Lottery();
        lottery.DigitCount = 3;
        lottery.BonusCount = 1;
        lottery.MaxNumber = 9;
        lottery.LotteryDir = app_->Path() + "Pick3/";
        // An empty Current_Set.ini exists so the number panel has a file to store its picks in.
        app_->WriteFile("Pick3/Current_Set.ini", "");
    }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        Pick3();
    }
    void cleanup() { app_.reset(); }

    // Each case runs the condition button on one row and records the class, title, Label3 text and
    // position list state of whatever window opens, then closes it unsaved.
    void theButtonOpensTheEditorOfTheRowsKind() {
        std::string drawings;
        // Thirty drawings of "1 2 3" give the editors of the drawing kinds a history to list.
        for (int i = 0; i < 30; ++i) drawings += "d" + std::to_string(i) + " 1 2 3\r\n";
        app_->WriteFile("Pick3/Test.dat", drawings);
        Lottery().DrawingsFile = app_->Path() + "Pick3/Test.dat";
        TfrmMaim& w = app_->Window();
        struct Case {
            int tag, digits;
            const char* window;  // "" when nothing opens
            QString caption;
            bool positionsEnabled;
            QString positionsLabel = {};  // "" when the window has none
        };
        const QString plural = "Filtering Contain Positions:", singular = "Filtering Contain Position:";
        // Tag 41 opens nothing with 3 digits but opens with 4, because its caption names the
        // thousands digit, which a 3-digit lottery lacks. Tag 43 opens, with its position list
        // disabled.
        const std::vector<Case> cases{
            {6, 3, "TbasefiltersForm", "Base Filters: Number Sum", true},
            {43, 3, "TbasefiltersForm", "Base Filters: Position 3 Number (Tens Digit)", false},
            {41, 3, "", "", false},
            {41, 4, "TbasefiltersForm", "Base Filters: Position 1 Number (Thousands Digit)", false},
            {22, 3, "Tadv1Form", "Adv Number Count", true, plural},
            {27, 3, "Tadv1Form", "Must Contain the Numbers", true, plural},
            {33, 3, "Tadv2Form", "Divided by 7", true, singular},
            {37, 3, "Tadv2Form", "Multiple Filter", true, singular},
            {38, 3, "Tadv3Form", "Delete History Drawings", true, singular},
            {39, 3, "Tadv3Form", "Hot-Cold Filter", true, singular},
        };
        for (const Case& c : cases) {
            Lottery().DigitCount = c.digits;
            // Row 6 is reset before each case so the check after closing shows that no editor,
            // whatever its kind, wrote to it.
            SetRow(6, {"1-8", "", ""});
            MakeCurrentFilterRow(c.tag);
            MessageBoxAnswerer watch;
            QString opened, caption, positionsLabel;
            bool positionsEnabled = false;
            watch.otherWindow = [&](QWidget* window) {
                opened = window->metaObject()->className();
                caption = window->windowTitle();
                if (auto* label = window->findChild<QLabel*>("Label3")) positionsLabel = label->text();
                if (auto* positions = window->findChild<QWidget*>("seposCheckList")) positionsEnabled = positions->isEnabled();
                window->close();
            };
            OpenConditionEditor(&w);
            QCOMPARE(opened, QString(c.window));
            QCOMPARE(caption, c.caption);
            QCOMPARE(positionsLabel, c.positionsLabel);
            // The enabled state is checked only when a window opened; with none, positionsEnabled
            // keeps its false default.
            if (*c.window) QCOMPARE(positionsEnabled, c.positionsEnabled);
            // No case raises a message box, not even the one that opens no editor.
            QVERIFY(watch.boxes.isEmpty());
            QCOMPARE(RowOfTag(6).condition, std::string("1-8"));  // closing wrote nothing
        }
        // A base row shows its condition in the editor's edit.
        MakeCurrentFilterRow(6);
        // The condition set on row 6 inside the loop is still there and fills the base editor's
        // edit.
        MessageBoxAnswerer watch;
        QString shown;
        watch.otherWindow = [&shown](QWidget* window) {
            shown = window->findChild<QLineEdit*>("filterEdit")->text();
            window->close();
        };
        OpenConditionEditor(&w);
        QCOMPARE(shown, QString("1-8"));
    }

    void baseEditorWritesTheConditionAsTypedAndTheTickedPositions() {
        // Four digits plus the bonus give five entries in the position list.
        Lottery().DigitCount = 4;
        // The stored positions "2 9" tick only position 2, because 9 is beyond the five entries.
        SetRow(6, {"", "", "2 9"});
        MakeCurrentFilterRow(6);
        TbasefiltersForm form;
        form.show();
        QCOMPARE(form.seposCheckList->count(), 5);
        QCOMPARE(form.seposCheckList->CheckedPositions(), std::vector<int>{2});
        form.seposCheckList->SetChecked(4, true);
        form.filterEdit->setText(" 2-5 ");
        QTest::keyClick(form.filterEdit, Qt::Key_Return);  // Enter is Ok
        // The condition is stored untrimmed, spaces and all, while the positions are written as
        // the ticked numbers joined by spaces: 2 and the newly ticked 4 give "2 4".
        QCOMPARE(RowOfTag(6).condition, std::string(" 2-5 "));
        QCOMPARE(RowOfTag(6).includePos, std::string("2 4"));
        QVERIFY(!form.isVisible());

        SetRow(6, {"1", "", " "});  // cleared: the digit positions
        MakeCurrentFilterRow(6);
        TbasefiltersForm again;
        again.show();
        // An IncludePos of one space ticks positions 1 to 4 but leaves the bonus, entry 5,
        // unticked.
        QCOMPARE(again.seposCheckList->CheckedPositions(), (std::vector<int>{1, 2, 3, 4}));
        again.seposCheckList->CheckAll(false);
        again.conditionsPopupMenu->conditionsPopupMenuPopup();
        QStringList presets;
        // Separators carry no data and are skipped; only the actions that carry a preset or
        // command text are compared.
        for (QAction* a : again.conditionsPopupMenu->actions())
            if (!a->isSeparator()) presets << a->data().toString();
        QCOMPARE(presets, (QStringList{"Copy", "Past", "0-4", "1-4", "2-4", "3-4", "0-3", "1-3", "2-3", "0-2", "1-2",
                                       "0-1"}));
        again.conditionsPopupMenu->actions()[9]->trigger();  // 1-3, after a separator
        QCOMPARE(again.filterEdit->text(), QString("1-3"));
        again.BitBtnOk->click();
        // With every position unticked, Ok writes an empty IncludePos rather than refusing.
        QCOMPARE(RowOfTag(6).includePos, std::string(""));
        QCOMPARE(RowOfTag(6).condition, std::string("1-3"));
    }

    // The counts editor builds lines of the form name[positions ][condition], joins them with "|"
    // in the memo and adds a logic suffix after "$".
    void countsEditorComposesWritesAndReadsBackItsList() {
        auto form = OpenForm(adv1Form, "Adv Number Count", 22);
        QCOMPARE(form->fnameRzComboBox->count(), 5);
        QCOMPARE(form->fnameRzComboBox->currentText(), QString("Odd"));
        QVERIFY(form->fnameRzComboBox->isVisible() && !form->Intervalt1ComboBox->isVisible() && !form->RzEdit1->isVisible());
        // A new row ticks the three digit positions and leaves the bonus unticked.
        QCOMPARE(form->seposCheckList->CheckedPositions(), (std::vector<int>{1, 2, 3}));  // not the bonus
        QCOMPARE(form->totalLabel->text(), QString("Total: 0"));

        {
            MessageBoxAnswerer watch;
            form->addBitBtn->click();  // no condition
            // The message text is the application title, " | ", then the complaint; all later
            // checks use that format.
            QCOMPARE(watch.Shown(), QStringList{ApplicationTitle() + " | [Condition] can't empty!"});
        }
        form->fconditionEdit->setText("1-2");
        form->addBitBtn->click();
        form->fnameRzComboBox->setCurrentIndex(1);
        form->fconditionEdit->setText("1");
        form->addBitBtn->click();
        // Odd and Even are the combo's first two entries; each line carries the ticked positions
        // followed by a space and the condition typed.
        QCOMPARE(Lines(form->conListBox), (QStringList{"Odd[1 2 3 ][1-2]", "Even[1 2 3 ][1]"}));
        QCOMPARE(form->totalLabel->text(), QString("Total: 2"));
        form->CheckRight->setChecked(true);
        QVERIFY(form->ComboRight->isEnabled());
        form->ComboRight->setCurrentText("OR");
        form->BitBtnOk->click();
        // The suffix "$1OR" is the ticked CheckRight as 1 followed by the ComboRight word; while
        // lines exist the Condition column holds "......".
        QCOMPARE(RowOfTag(22).memo, std::string("Odd[1 2 3 ][1-2]|Even[1 2 3 ][1]|$1OR"));
        QCOMPARE(RowOfTag(22).condition, std::string("......"));
        QCOMPARE(RowOfTag(22).includePos, std::string("1 2 3"));
        // Odd and Even come back from the memo as sub-codes 1 and 2, the order the lines were
        // added in.
        QCOMPARE(RecordOfTag(22, "2", "Adv Number Count").SubCodes, (std::vector<int>{1, 2}));

        // Reopened: the lines, the box and the logic it wrote.
        auto again = OpenForm(adv1Form, "Adv Number Count", 22);
        QCOMPARE(Lines(again->conListBox), (QStringList{"Odd[1 2 3 ][1-2]", "Even[1 2 3 ][1]"}));
        QVERIFY(again->CheckRight->isChecked());
        QCOMPARE(again->ComboRight->currentText(), QString("OR"));
        QCOMPARE(again->totalLabel->text(), QString("Total: 2"));
        // Double click reads a line back; Replace rewrites the selected line in place.
        SelectLine(again->conListBox, 1);
        // Double click parses the selected line back into the name combo and the condition edit.
        again->conListBoxDblClick();
        QCOMPARE(again->fnameRzComboBox->currentText(), QString("Even"));
        QCOMPARE(again->fconditionEdit->text(), QString("1"));
        again->fconditionEdit->setText("0-1");
        again->repBitBtnClick();
        // Replace keeps the line's place in the list: row 1 changes and row 0 stays.
        QCOMPARE(Lines(again->conListBox)[1], QString("Even[1 2 3 ][0-1]"));
        // Delete the last line: no line selected; then Ok with no line clears the row.
        again->delBitBtnClick();
        // Deleting the last line leaves no line current rather than moving to the line before it.
        QCOMPARE(again->conListBox->currentRow(), -1);
        QCOMPARE(again->totalLabel->text(), QString("Total: 1"));
        again->delallBitBtnClick();
        // Ok with an empty list clears both the memo and the condition, and building the record
        // then throws.
        again->BitBtnOk->click();
        QCOMPARE(RowOfTag(22).memo, std::string(""));
        QCOMPARE(RowOfTag(22).condition, std::string(""));
        bool refused = false;
        try {
            RecordOfTag(22, "2", "Adv Number Count");
        } catch (const EFilterConditionError& e) {
            refused = std::string(e.what()) == "Filter Name: [Adv Number Count] condition is empty!";
        }
        QVERIFY(refused);
    }

    void rangeGroupAndRequiredNumberLines() {
        // The range kind shows two interval combos in place of the name combo; a new line is named
        // by its bounds.
        auto range = OpenForm(adv1Form, "Range Filter", 25);
        QVERIFY(range->Intervalt1ComboBox->isVisible() && !range->fnameRzComboBox->isVisible());
        QCOMPARE(range->Intervalt1ComboBox->currentText(), QString("0"));
        QCOMPARE(range->Intervalt2ComboBox->currentText(), QString("4"));
        range->fconditionEdit->setText("1");
        range->addBitBtnClick();
        range->Intervalt1ComboBox->setCurrentText("7");
        range->Intervalt2ComboBox->setCurrentText("3");
        // Bounds picked as 7 then 3 are written low first, giving "3-7".
        range->addBitBtnClick();
        QCOMPARE(Lines(range->conListBox), (QStringList{"0-4[1 2 3 ][1]", "3-7[1 2 3 ][1]"}));
        // A line added straight to the list, with only positions 1 and 2, is enough for double
        // click to parse every field back.
        range->conListBox->addItem("0-4[1 2 ][2]");
        SelectLine(range->conListBox, 2);
        range->conListBoxDblClick();
        QCOMPARE(range->Intervalt1ComboBox->currentText(), QString("0"));
        QCOMPARE(range->Intervalt2ComboBox->currentText(), QString("4"));
        QCOMPARE(range->seposCheckList->CheckedPositions(), (std::vector<int>{1, 2}));
        QCOMPARE(range->fconditionEdit->text(), QString("2"));

        auto must = OpenForm(adv1Form, "Must Contain the Numbers", 27);
        // This kind takes a number list in RzEdit1 instead of a condition, so its lines carry no
        // condition part.
        QVERIFY(!must->fconditionEdit->isVisible() && must->RzEdit1->isVisible());
        must->RzEdit1->setText(" 1 3 ");
        MessageBoxAnswerer watch;
        must->addBitBtnClick();  // the condition edit is hidden: nothing to refuse
        QVERIFY(watch.boxes.isEmpty());
        SelectLine(must->conListBox, 0);
        // Replace on the line just added rewrites it in place, so the list still holds one line.
        must->repBitBtnClick();
        // The spaces around " 1 3 " are dropped in the written line.
        QCOMPARE(Lines(must->conListBox), QStringList{"1 3[1 2 3 ]"});
        must->BitBtnOk->click();
        // The record parses the numbers of the one line into a single list, {1, 3}.
        QCOMPARE(RecordOfTag(27, "3", "Must Contain the Numbers").ItemNumbers, (FilterNumberLists{{1, 3}}));
    }

    void textEditorLinesReplaceTheListAndBlankLinesAreNotWritten() {
        // The text editor gets the list as one line per item and, on Ok, replaces the list with
        // its lines.
        auto form = OpenForm(adv1Form, "Adv Number Sum", 23);
        form->conListBox->addItem("Number Sum[1 2 3 ][10-20]");
        MessageBoxAnswerer watch;
        QString given;
        watch.otherWindow = [&given](QWidget* window) {
            auto* editor = qobject_cast<TftexteditForm*>(window);
            if (!editor) return;
            given = editor->textMemo->toPlainText();
            editor->textMemo->setPlainText("Prime Sum[1 ][2]\n\n  \nNumber Sum[1 2 3 ][10-20]\n");
            editor->BitBtnOk->click();
        };
        form->editBitBtnClick();
        QCOMPARE(given, QString("Number Sum[1 2 3 ][10-20]"));
        // Four newlines give five lines: two with text, one empty, one of spaces and the empty one
        // after the final newline.
        QCOMPARE(form->conListBox->count(), 5);  // blank lines too, as typed
        QCOMPARE(form->totalLabel->text(), QString("Total: 5"));
        form->BitBtnOk->click();
        // The memo drops the blank lines. "$0AND" is the unticked CheckRight as 0 with the combo's
        // default word.
        QCOMPARE(RowOfTag(23).memo, std::string("Prime Sum[1 ][2]|Number Sum[1 2 3 ][10-20]|$0AND"));
        // Prime Sum and Number Sum parse to sub-codes 6 and 1, in list order.
        QCOMPARE(RecordOfTag(23, "2", "Adv Number Sum").SubCodes, (std::vector<int>{6, 1}));

        // Closel leaves the list as it was.
        auto again = OpenForm(adv1Form, "Adv Number Sum", 23);
        // The same watcher is reused: the new callback replaces the earlier one, and this one
        // presses the cancel button.
        watch.otherWindow = [](QWidget* window) {
            if (auto* editor = qobject_cast<TftexteditForm*>(window)) {
                editor->textMemo->setPlainText("x");
                editor->BitBtnCnacel->click();
            }
        };
        again->editBitBtnClick();
        QCOMPARE(Lines(again->conListBox), (QStringList{"Prime Sum[1 ][2]", "Number Sum[1 2 3 ][10-20]"}));
    }

    void listsAreSavedAndLoadedAsFflFiles() {
        auto form = OpenForm(adv1Form, "Adv Number Count", 22);
        // The empty middle item checks that blank lines are left out of the file.
        form->conListBox->addItems({"Odd[1 2 3 ][1-2]", "", "Even[1 2 3 ][1]"});
        form->CheckRight->setChecked(true);
        // Any text can be set in ComboRight; it is written as typed.
        form->ComboRight->setCurrentText("1-2");
        form->seposCheckList->SetChecked(3, false);
        MessageBoxAnswerer watch;
        // The dialog is given a name without an ending, and the save adds ".Ffl".
        watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "rules"));
        form->saveBitBtnClick();
        // The file holds the ticked positions (3 is unticked, so "1 2"), then the CheckRight flag
        // joined to the combo text ("1" and "1-2"), then one line per non-blank list item, each
        // ending in CRLF.
        QCOMPARE(app_->ReadFile("rules.Ffl"), std::string("1 2\r\n11-2\r\nOdd[1 2 3 ][1-2]\r\nEven[1 2 3 ][1]\r\n"));
        // The existing file picked in the dialog is replaced without a question.
        form->CheckRight->setChecked(false);
        watch.answers = {QMessageBox::Yes};
        watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "rules.Ffl"));
        form->saveBitBtn->click();
        QCOMPARE(watch.Shown(), QStringList());
        // Only the flag changed, so only the second line differs: "01-2" instead of "11-2".
        QCOMPARE(app_->ReadFile("rules.Ffl"), std::string("1 2\r\n01-2\r\nOdd[1 2 3 ][1-2]\r\nEven[1 2 3 ][1]\r\n"));
        watch.answers.clear();

        // This file ticks positions 1 and 3, sets CheckRight, and stores "&&" as the logic.
        app_->WriteFile("old.Ffl", "1 3\r\n1&&\r\nOdd[1 2 3 ][1]\r\n");
        auto other = OpenForm(adv1Form, "Adv Number Count", 22);
        watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "old.Ffl"));
        other->loadBitBtnClick();
        QCOMPARE(Lines(other->conListBox), QStringList{"Odd[1 2 3 ][1]"});
        QCOMPARE(other->seposCheckList->CheckedPositions(), (std::vector<int>{1, 3}));
        QVERIFY(other->CheckRight->isChecked());
        QCOMPARE(other->ComboRight->currentText(), QString("AND"));  // the older word, translated

        // A file that does not read changes nothing.
        app_->WriteFile("bad.Ffl", "1 9\r\n0OR\r\nEven[1 ][1]\r\n");
        watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "bad.Ffl"));
        other->loadBitBtnClick();
        // The bad file raises one message box. The list, the positions and the logic all stay as
        // the load of old.Ffl left them.
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(Lines(other->conListBox), QStringList{"Odd[1 2 3 ][1]"});
        QCOMPARE(other->seposCheckList->CheckedPositions(), (std::vector<int>{1, 3}));
        QCOMPARE(other->ComboRight->currentText(), QString("AND"));
    }

    void numberPanelPicksByHandTypedAndAtRandom() {
        // The panel is parented to the editor, and TargetForm 1 makes Ok write the picks into that
        // editor's RzEdit1.
        auto form = OpenForm(adv1Form, "Number Groups Filter", 26);
        TnumPanelForm panel(form.get());
        panel.TargetForm = 1;
        panel.PresetNumbers = "1 3 3 5";
        panel.show();
        // Buttons 0 to 9 show for MaxNumber 9; the eleventh button is hidden.
        QVERIFY(panel.NumberButtons[9]->isVisible() && !panel.NumberButtons[10]->isVisible());
        QCOMPARE(panel.RzEditSel->text(), QString("1 5 "));  // 3 listed twice: unselected
        // Clicking a selected button unselects it and removes its number from the edit.
        panel.ButtonOf(5)->click();  // "5" again: unselected
        QCOMPARE(panel.RzEditSel->text(), QString("1 "));

        // The number input dialog gets the next of `typed`, or is closed when none is left.
        MessageBoxAnswerer watch;
        QStringList typed{"3 1 7"};
        watch.otherWindow = [&typed](QWidget* window) {
            auto* ask = qobject_cast<TrandomForm*>(window);
            if (!ask) return;
            // Pressed once this answer has returned, so a refusal's message box gets answered too.
            if (typed.isEmpty()) return void(QMetaObject::invokeMethod(ask->BitBtnCnacel, "click", Qt::QueuedConnection));
            ask->Edit1->setText(typed.takeFirst());
            QMetaObject::invokeMethod(ask->BitBtnOk, "click", Qt::QueuedConnection);
        };
        // Typed numbers replace the earlier selection: "3 1 7" shows zero-padded and in the order
        // typed, and exactly those three buttons are marked.
        panel.RzButton82Click();
        QCOMPARE(panel.RzEditSel->text(), QString("03 01 07"));
        int marked = 0;
        for (QPushButton* b : panel.NumberButtons) marked += panel.IsSelected(b);
        QCOMPARE(marked, 3);
        QVERIFY(panel.IsSelected(panel.ButtonOf(3)) && panel.IsSelected(panel.ButtonOf(1)) &&
                panel.IsSelected(panel.ButtonOf(7)));
        // The picks are also stored unpadded in the lottery's Current_Set.ini under Select.
        QCOMPARE(TRzRegIniFile(Lottery().LotteryDir + "Current_Set.ini").ReadString("Select", "SelectNumbers", ""),
                 std::string("3 1 7"));

        typed = {"11"};  // more than the ten shown buttons: refused, nothing changes
        // The random pick asks for a count; 11 is refused because only ten buttons show.
        panel.RzButton81Click();
        QCOMPARE(watch.Shown(), QStringList{ApplicationTitle() + " | The count can't be more than 10!"});
        QCOMPARE(panel.RzEditSel->text(), QString("03 01 07"));
        typed = {"3"};
        // A random pick of 3 marks three buttons and lists three numbers, whichever they are.
        panel.RzButton81Click();
        marked = 0;
        for (QPushButton* b : panel.NumberButtons) marked += panel.IsSelected(b);
        QCOMPARE(marked, 3);
        QCOMPARE(panel.RzEditSel->text().split(' ', Qt::SkipEmptyParts).size(), 3);

        panel.RzEditSel->setText("2 4");  // typed by the player
        // Ok passes on the edit's text as the player left it, not the marked buttons.
        panel.BitBtnOkClick();
        QVERIFY(panel.Accepted);
        QCOMPARE(form->RzEdit1->text(), QString("2 4"));
    }

    void lockedDividedAndMultipleLines() {
        // The divisor is 3 for this tag, so three residue boxes, 0 to 2, cover the numbers 0 to 9.
        auto divided = OpenForm(adv2Form, "Divided by 3", 29);
        QCOMPARE(divided->Divisor(), 3);
        QCOMPARE(divided->residueCheckGroup->title(), QString("Select Divided by 3: "));
        QCOMPARE(divided->ResidueBoxes.size(), size_t{3});
        QVERIFY(!divided->senumberRzBitBtn->isVisible() && divided->assitBtn->isVisible());
        divided->ResidueBoxes[0]->setChecked(true);
        // Residue 0 of 3 over 0 to 9 gives 0 3 6 9.
        QCOMPARE(divided->RzEdit1->text(), QString("0 3 6 9"));
        divided->ResidueBoxes[2]->setChecked(true);
        // Adding residue 2 (2 5 8) merges the two sets in ascending order.
        QCOMPARE(divided->RzEdit1->text(), QString("0 2 3 5 6 8 9"));
        // Unticking residue 2 removes its numbers again, leaving "0 3 6 9" for the line.
        divided->ResidueBoxes[2]->setChecked(false);
        divided->fconditionEdit->setText("1");
        divided->addBitBtnClick();
        QCOMPARE(Lines(divided->conListBox), QStringList{"0 3 6 9[1 2 3 ][1]"});
        {
            // Replace checks the numbers as Add does.
            MessageBoxAnswerer watch;
            divided->RzEdit1->clear();
            SelectLine(divided->conListBox, 0);
            divided->repBitBtnClick();
            QCOMPARE(watch.Shown(), QStringList{ApplicationTitle() + " | [Number] can't empty!"});
            QCOMPARE(Lines(divided->conListBox), QStringList{"0 3 6 9[1 2 3 ][1]"});
        }
        divided->BitBtnOk->click();
        // The record parses the line's numbers into one list.
        QCOMPARE(RecordOfTag(29, "3", "Divided by 3").ItemNumbers, (FilterNumberLists{{0, 3, 6, 9}}));

        auto multiple = OpenForm(adv2Form, "Multiple Filter", 37);
        // The multiple kind shows five boxes; the trailing comments give the value of boxes 0 and
        // 4, and the edit collects 0 1 7.
        QCOMPARE(multiple->ResidueBoxes.size(), size_t{5});
        multiple->ResidueBoxes[0]->setChecked(true);  // 7
        multiple->ResidueBoxes[4]->setChecked(true);  // 1
        QCOMPARE(multiple->RzEdit1->text(), QString("0 1 7"));

        // The locked kind hides the residue group and assist button and offers ten two-digit
        // numbers in a combo.
        auto locked = OpenForm(adv2Form, "Locked Numbers", 28);
        QVERIFY(!locked->residueCheckGroup->isVisible() && !locked->assitBtn->isVisible());
        QCOMPARE(locked->lockedComboBox->count(), 10);
        QCOMPARE(locked->lockedComboBox->itemText(0), QString("00"));  // 0 can be locked too
        QCOMPARE(locked->lockedComboBox->currentText(), QString("00"));
        locked->lockedComboBox->setCurrentIndex(3);
        locked->RzEdit1->setText("1 5");
        locked->fconditionEdit->setText("1");
        locked->seposCheckList->SetChecked(2, false);
        locked->addBitBtnClick();
        // A locked line is the padded combo number, the numbers in brackets, the positions (2
        // unticked) and the condition.
        QCOMPARE(Lines(locked->conListBox), QStringList{"03[1 5][1 3 ][1]"});
        locked->conListBox->addItem("3[2 4][1 2 ][0-1]");
        SelectLine(locked->conListBox, 1);
        locked->conListBoxDblClick();
        // Double click still fills the numbers, positions and condition when the locked number
        // matches no combo item.
        QCOMPARE(locked->lockedComboBox->currentIndex(), -1);  // "3" is no item
        QCOMPARE(locked->RzEdit1->text(), QString("2 4"));
        QCOMPARE(locked->seposCheckList->CheckedPositions(), (std::vector<int>{1, 2}));
        QCOMPARE(locked->fconditionEdit->text(), QString("0-1"));
        locked->BitBtnOk->click();
        // Both "03" and "3" give sub-code 3.
        QCOMPARE(RecordOfTag(28, "3", "Locked Numbers").SubCodes, (std::vector<int>{3, 3}));
    }

    // Thirty drawings whose first number is the drawing's index modulo 10, so each line can be
    // traced to its drawing.
    void historyDrawingsComeFromTheRangeAndStayAsStored() {
        std::string drawings;
        for (int i = 0; i < 30; ++i) drawings += "d" + std::to_string(i) + " " + std::to_string(i % 10) + " 1 2\r\n";
        app_->WriteFile("Pick3/Test.dat", drawings);
        Lottery().DrawingsFile = app_->Path() + "Pick3/Test.dat";

        auto form = OpenForm(adv3Form, "Delete History Drawings", 38);
        // Every drawing is offered in the combos. The default range d10 to d29 lists the last 20
        // drawings.
        QCOMPARE(form->fromComboBox->count(), 30);
        QCOMPARE(form->fromComboBox->currentText(), QString("d10"));
        QCOMPARE(form->toComboBox->currentText(), QString("d29"));
        QCOMPARE(form->conListBox->count(), 20);
        QCOMPARE(form->totalLabel->text(), QString("Total: 20"));
        QCOMPARE(form->seposCheckList->CheckedPositions(), (std::vector<int>{1, 2, 3}));
        QVERIFY(form->Label5->isVisible() && !form->RzEdit1->isVisible());
        form->fromComboBox->setCurrentIndex(27);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user picks, so
        // the test emits it to have the list rebuilt.
        emit form->fromComboBox->activated(27);
        // From index 27 to d29 lists three drawings, whose first numbers are 27, 28 and 29 modulo
        // 10.
        QCOMPARE(Lines(form->conListBox), (QStringList{"7 1 2", "8 1 2", "9 1 2"}));
        form->conListBox->addItem("5 5 5");  // by hand
        {
            MessageBoxAnswerer watch;
            form->seposCheckList->CheckAll(false);
            form->BitBtnOkClick();  // every ticket would fail
            QCOMPARE(watch.Shown(), QStringList{ApplicationTitle() + " | [Position] can't empty!"});
            QVERIFY(form->isVisible());
        }
        form->seposCheckList->SetChecked(1, true);
        form->seposCheckList->SetChecked(3, true);
        form->BitBtnOkClick();
        // The memo joins the list lines with "|" and ends with the ticked positions, here 1 and 3.
        QCOMPARE(RowOfTag(38).memo, std::string("7 1 2|8 1 2|9 1 2|5 5 5|1 3"));
        QCOMPARE(RowOfTag(38).condition, std::string("......"));
        // The editor also stores the range start and position flags in an ini file named after the
        // row, in the lottery folder.
        const TRzRegIniFile ini(Lottery().LotteryDir + "Delete History Drawings.ini");
        QCOMPARE(ini.ReadInteger("DHD", "fromdate", 0), 27);
        QCOMPARE(ini.ReadBool("DHD", "pos1", true), false);
        // The record has one number list per drawing line, including the hand-added one.
        QCOMPARE(RecordOfTag(38, "3", "Delete History Drawings").ItemNumbers.size(), size_t{4});

        // Reopened: the stored list, not a fresh listing of the range.
        auto again = OpenForm(adv3Form, "Delete History Drawings", 38);
        QCOMPARE(Lines(again->conListBox), (QStringList{"7 1 2", "8 1 2", "9 1 2", "5 5 5"}));
        QCOMPARE(again->seposCheckList->CheckedPositions(), (std::vector<int>{1, 3}));
        QCOMPARE(again->fromComboBox->currentText(), QString("d27"));
        again->delallBitBtnClick();
        // With the list empty, Ok clears both columns instead of refusing as it did for no
        // positions.
        again->BitBtnOkClick();  // no drawing: the row holds no condition
        QCOMPARE(RowOfTag(38).memo, std::string(""));
        QCOMPARE(RowOfTag(38).condition, std::string(""));
    }

    void hotColdNumbersAreComputedAndTheRowFiltersAsAGroupList() {
        std::string drawings;
        // Drawings "1 1 r 9", r being the index modulo 3, make 1 the most frequent digit, keep 7
        // to 9 out of positions 1 to 3, and put 9 only in the bonus.
        for (int i = 0; i < 25; ++i) drawings += "d" + std::to_string(i) + " 1 1 " + std::to_string(i % 3) + " 9\r\n";
        app_->WriteFile("Pick3/Test.dat", drawings);
        Lottery().DrawingsFile = app_->Path() + "Pick3/Test.dat";

        auto form = OpenForm(adv3Form, "Hot-Cold Filter", 39);
        QVERIFY(form->RzEdit1->isVisible() && form->StatisticBitBtn->isVisible() && !form->Label5->isVisible());
        // A new row: the numbers come from the range, 0 ranked like any other digit.
        QCOMPARE(form->RzEdit1->text(), QString("01 00 02"));
        // No drawing puts 7, 8 or 9 in positions 1 to 3, so these three fill the cold list.
        QCOMPARE(form->RzEdit2->text(), QString("09 08 07"));
        {
            MessageBoxAnswerer watch;
            // Ok refuses while the hot condition edit is empty.
            form->BitBtnOkClick();
            QCOMPARE(watch.Shown(), QStringList{ApplicationTitle() + " | [Condition] can't empty!"});
        }
        form->fconditionEdit->setText("1-3");
        form->fconditionEdit2->setText("0");
        form->BitBtnOkClick();
        // The memo holds a hot line and a cold line with their conditions, then "$1AND".
        QCOMPARE(RowOfTag(39).memo, std::string("01 00 02[1 2 3 ][1-3]|09 08 07[1 2 3 ][0]|$1AND"));
        const TFilters_Structure record = RecordOfTag(39, "3", "Hot-Cold Filter");
        // The padded numbers parse back as plain integers, one list per line.
        QCOMPARE(record.ItemNumbers, (FilterNumberLists{{1, 0, 2}, {9, 8, 7}}));

        // Reopening reads the stored lines back into both edits and both conditions.
        auto again = OpenForm(adv3Form, "Hot-Cold Filter", 39);
        QCOMPARE(again->fconditionEdit->text(), QString("1-3"));
        QCOMPARE(again->RzEdit2->text(), QString("09 08 07"));
        // Toggling a position recomputes: position 3 alone ranks 0 and 2 (7 times) before 1 (6).
        again->seposCheckList->item(0)->setCheckState(Qt::Unchecked);
        again->seposCheckList->item(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(again->RzEdit1->text(), QString("00 02 01"));
    }

    void filterSetsAreSavedAndLoadedFromTheMenu() {
        // This test runs the whole main window on a lottery set up from drawing files instead of
        // the settings from init.
        app_->ResetLottery();
        std::string drawings;
        for (int i = 0; i < 25; ++i) drawings += "d" + std::to_string(i) + " 1 2 3\r\n";
        WriteDrawings(*app_, "Test.dat", drawings);
        WritePlayLottery(*app_, "Test Pick-3", 3, "Test.dat");
        TfrmMaim& w = app_->Start();
        SetRow(22, {"......", "Odd[1 2 3 ][1-2]|$1OR", "1 2 3"});
        // Row 22 is also ticked, so the saved set includes a checked row.
        DataMod->daConnect.Execute("update Filters set Checked = '1' where Condition_Tag = '22'");
        MessageBoxAnswerer watch;
        watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "weekday"));
        w.SaveFilters1->trigger();
        // Saving to "weekday" writes a .FLT file and a folder of the same name holding
        // Filters_Data.mdb.
        QVERIFY(QFile::exists(QString::fromStdString(app_->Path() + "weekday.FLT")));
        QVERIFY(QFile::exists(QString::fromStdString(app_->Path() + "weekday/Filters_Data.mdb")));

        // Picking the existing marker replaces the set without a question.
        SetRow(22, {"......", "Even[1 2 3 ][1]|$1OR", "1 2 3"});
        watch.answers = {QMessageBox::Yes};
        watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "weekday.FLT"));
        w.SaveFilters1->trigger();
        QCOMPARE(watch.Shown(), QStringList());
        watch.answers.clear();

        SetRow(22, {"", "", ""});
        watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "weekday.FLT"));
        w.LoadFilters1->trigger();
        // The load brings back the second save's memo, so picking the existing marker did replace
        // the set.
        QCOMPARE(RowOfTag(22).memo, std::string("Even[1 2 3 ][1]|$1OR"));
        QVERIFY(DataMod->QueFilters.Active());  // the grids show the rows again
        QVERIFY(watch.boxes.isEmpty());

        // A damaged set changes nothing and says so.
        app_->WriteFile("bad.FLT", "");
        app_->WriteFile("bad/Filters_Data.mdb", "not a database");
        SetRow(22, {"", "", ""});
        watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "bad.FLT"));
        w.LoadFilters1->trigger();
        // Exactly one box, naming the mdb path, and row 22 keeps the empty memo set just before.
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(watch.boxes[0].text, QString::fromStdString("The file \"" + app_->Path() +
                                                             "bad/Filters_Data.mdb\" is not a filter set: it is "
                                                             "damaged, or it is a file of another kind."));
        QCOMPARE(RowOfTag(22).memo, std::string(""));
        QVERIFY(DataMod->QueFilters.Active());

        // A marker with no folder beside it: the Advanced grid keeps its rows while the error shows.
        QTabBar* tabs = w.RzPageControl2->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(w.RzPageControl2->currentIndex(), 1);
        const int rows = w.DBGridEhAdv1->model()->rowCount();
        QVERIFY(rows > 0);
        app_->WriteFile("lonely.FLT", "");
        // Created before the trigger so it records the grid's rows while the error box is open,
        // not after it closes.
        RowsWhenBoxShows shown(w.DBGridEhAdv1);
        watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "lonely.FLT"));
        w.LoadFilters1->trigger();
        // A marker with no folder beside it raises two boxes.
        QCOMPARE(watch.boxes.size(), 2);
        QCOMPARE(shown.rows, rows);
        QCOMPARE(w.DBGridEhAdv1->model()->rowCount(), rows);
        app_->Quit();
    }

    // Each pass answers the question about the project file: No keeps the project's mdb and writes
    // no marker; Yes replaces the mdb and creates week.FLT.
    void aFilterSetNamedLikeAProjectAsksBeforeReplacingItsFilters() {
        app_->ResetLottery();
        TfrmMaim& w = app_->Start();
        // The project "week" keeps its filters where the set "week" keeps its own.
        app_->WriteFile("week.pr2", "[LotteryParam]\r\n");
        // The mdb holds a known text so a replacement shows as a change in its contents.
        app_->WriteFile("week/Filters_Data.mdb", "the project's filters");
        MessageBoxAnswerer watch;
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            watch.answers = {answer};
            // The folder is there: the dialog would open it for the name without the ending.
            watch.otherWindow = ChooseFile(QString::fromStdString(app_->Path() + "week.FLT"));
            w.SaveFilters1->trigger();
            // The watcher keeps every box, so the count reaches 2 after the second pass; the last
            // box names the project file.
            QCOMPARE(watch.boxes.size(), answer == QMessageBox::No ? 1 : 2);
            QVERIFY(watch.boxes.back().text.contains(QString::fromStdString(app_->Path() + "week.pr2")));
            const bool replaced = app_->ReadFile("week/Filters_Data.mdb") != "the project's filters";
            QCOMPARE(replaced, answer == QMessageBox::Yes);
            QCOMPARE(QFile::exists(QString::fromStdString(app_->Path() + "week.FLT")), answer == QMessageBox::Yes);
        }
        app_->Quit();
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn, calling init before and
// cleanup after each one.
QTEST_MAIN(ConditionEditorsTest)
#include "ConditionEditorsTest.moc"
