#pragma once
// The Filters Assistant: how the value of one condition kind spread over a range of past
// drawings, as a grid and a bar or line chart, and the condition value it proposes. The
// statistics come from the core (AssistantStatistics.h); the window only shows them.
#include "conditions/AssistantStatistics.h"
#include "lottery/DrawingHistory.h"
#include "widgets/U_FormBase.h"

#include <QDialog>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

class QBarSet;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QListWidget;
class QPainter;
class QPrinter;
class QPushButton;
class QTableView;
class QToolButton;
class TRowTableModel;

class TassistantfilterForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TassistantfilterForm(QWidget* owner);

    int ConditionTag = 0;
    // What the editor that opened the window had chosen; absent when no editor did.
    std::optional<TAssistantEditorChoice> EditorChoice;

    // Sets the window up for one opening (tag, caption, positions list, editor choice).
    void Prepare(const TAssistantOpening& opening);

    QToolButton *BtnSave, *BtnPrint, *BtnLeft, *BtnRight, *RzToolButtonBar, *RzToolButtonLine, *BtnHelp, *BtnCancel;
    QComboBox *fromComboBox, *toComboBox;
    QLabel *Label, *Label3;
    QListWidget* seposCheckList;
    QTableView *DBGridEhdrawings, *DBGridEhFBase;
    QChartView *Chart, *Chart2;
    QBarSet* Series31;        // the bars of Chart
    QLineSeries* BarSeries1;  // the points of Chart2
    QLineEdit* EditDefaultValue;
    QPushButton *BitBtnOkDefault, *BitBtnCnacel;

    // The chart shown now (Chart or Chart2), its page (from 1) and number of pages.
    QChartView* VisibleChart() const;
    int ChartPage(const QChartView* chart) const;
    int ChartPages(const QChartView* chart) const;

    // Writes the visible chart as a bitmap to the chosen name (".Bmp" appended unless it ends
    // so); an existing file is replaced only when the user says so.
    void SaveChartPicture(const QString& chosen);
    // Draws the visible chart on the printer's page; a message box says when it could not.
    void PrintChart(QPrinter& printer);

public slots:
    void fromComboBoxChange();
    void seposCheckListChange();
    void RzToolButtonBarClick();
    void RzToolButtonLineClick();
    void BtnLeftClick();
    void BtnRightClick();
    void BtnSaveClick();
    void BtnPrintClick();
    void BtnHelpClick();
    void BtnCancelClick();
    void BitBtnOkDefaultClick();
    void BitBtnCnacelClick();
    void RefreshAssistant();

protected:
    void FormShow() override;

private:
    struct ChartPoints {
        std::vector<TValuePoint> Points;
        int Page = 1;
    };
    TDrawingHistory history_;  // the drawings file, read when the window is shown
    TDrawingHistory range_;    // the drawings of From..To
    TNamedFaults namedFaults_;  // the lines that are no drawing the window has named
    std::vector<int> positions_;
    ChartPoints bars_, line_;
    // The rows the grids show: the window's own, also when another window rewrites the work
    // tables tmpDrawings and tmp that it fills as well.
    TRowTableModel* drawingsRows_ = nullptr;
    TRowTableModel* resultRows_ = nullptr;

    void CopyRange();
    void ShowDrawings(std::vector<std::vector<std::string>> rows);
    // `caption` titles the value column; "" keeps the title it has.
    void ShowResults(std::vector<std::vector<std::string>> rows, const std::string& caption = "");
    void RebuildPositions();
    void ShowView(const TValueView& view, bool line, const std::string& caption);
    void ShowChartPage(QChartView* chart);
    ChartPoints& PointsOf(const QChartView* chart);
    const ChartPoints& PointsOf(const QChartView* chart) const;
};

// The 1-based positions the assistant's list has ticked, rebuilt before each recompute that a
// range or positions change starts.
extern std::vector<int> AssistantPositions;
// The assistant while it is open.
extern QPointer<TassistantfilterForm> assistantfilterForm;

// The items of a positions check list with their ticks, as an opener hands them over.
std::vector<std::pair<std::string, bool>> CheckListItems(const QListWidget* list);

// Opens the assistant modally over `owner` as `opening` says and returns the value it hands
// back (AssistantValue; empty for none).
std::string RunFiltersAssistant(QWidget* owner, const TAssistantOpening& opening);
