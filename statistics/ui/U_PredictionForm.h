#pragma once
// The prediction window: the drawings trend map with its next-drawing row, the Predictor
// memo, and the verification of the digit ranking over past drawings. The computations are in
// statistics/Prediction.h; the settings live in the program folder's Current_Set.ini.
#include "lottery/DrawingHistory.h"
#include "platform/Dataset.h"
#include "platform/IniFile.h"
#include "statistics/ColumnChart.h"
#include "widgets/U_FormBase.h"
#include "widgets/U_RowListModel.h"
#include "widgets/U_RowTableModel.h"

#include <QDialog>
#include <QFont>

#include <memory>
#include <string>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTableView;
class QToolButton;
class QAction;

// The map's model: digit columns captioned 0..9 in the colour of their block, the cells in
// the map's fonts and colours.
class TTrendSource : public TRowTableModel {
    Q_OBJECT
public:
    using TRowTableModel::TRowTableModel;
    int DigitColumns = 30;
    QFont TitleFont, CellFont;
    QColor TitleColor, CellColor;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void Refresh();
};

class TPredictionForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TPredictionForm(QWidget* owner = nullptr);
    ~TPredictionForm() override;

    QComboBox *fromComboBox, *toComboBox, *formulaComboBox, *precountComboBox, *signComboBox;
    QLabel *LabelTotal, *Label3, *Label5, *posLabel, *FromLabel, *ToLabel;
    QPushButton* BitBtnBuild;
    QTabWidget* RzPageControl;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    QTableView *distributingDBGridEh, *validationDBGridEh, *DBGridEh1;
    QToolButton *setSpeedButton, *expSpeedButton, *getnumSpeedButton;
    QRadioButton *digitRadioButton, *signRadioButton;
    QPlainTextEdit* RzMemo;
    QChartView* comChart2;
    QLineSeries* BarSeries1;
    QScrollBar* ChartScroll;  // pans the chart by points
    QListWidget* seposCheckList;
    QMenu* editPopupMenu;
    QAction *SaveGridToHtmlH1, *SaveGridToTxtT1, *SaveToExcel1, *PickNestDrawingNumbers1, *ClearNextDrawingsNumbers1;
    TRzRegIniFile RzRegIniFile;

    // The drawings' labels, listed by From and To.
    using TDrawingLabels = TRowListModel<std::string>;
    // The rows this window computed (and wrote to the work tables named).
    TTrendSource* distributingSource = nullptr;   // the map: DrawingsDistributing
    TRowTableModel* validationSource = nullptr;   // the verification: Validation
    TRowTableModel* tmpSource = nullptr;          // its Correct Count frequencies: tmp

    // The map's display, kept as the settings store it (colours as Windows values).
    QFont TitleFont() const;
    QFont CellFont() const;
    int TitleFontColor() const;
    int CellFontColor() const;
    int GridColor() const;
    void SetMapDisplay(const QFont& title, int titleColor, const QFont& cell, int cellColor, int gridColor);

    // Every point of the Correct Count chart.
    const std::vector<TChartPoint>& ChartPoints() const { return points_; }
    void ShowChartPoints(int first);

    // Fills From and To with the drawings' labels (the last twenty chosen) and the positions;
    // returns the drawings read.
    TDrawingHistory LoadDrawingLabels();
    void BuildDrawingsTrend();

public slots:
    void fromComboBoxChange();
    void seposCheckListChange(QListWidgetItem* item = nullptr);
    void digitRadioButtonClick();
    void signRadioButtonClick();
    void signComboBoxChange();
    void RzPageControlChange();
    void BitBtnBuildClick();
    void distributingDBGridEhCellClick(const QModelIndex& index);
    void getnumSpeedButtonClick();
    void PickNestDrawingNumbers1Click();
    void ClearNextDrawingsNumbers1Click();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    void setSpeedButtonClick();
    void expSpeedButtonClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    TDrawingLabels* drawingLabels_ = nullptr;
    // Table perdiction, opened by the Predictor and Verification pages.
    TADOQuery perdictionQuery_;
    std::vector<TChartPoint> points_;
    int gridColor_ = 14286847;
    bool building_ = false;
    TNamedFaults namedFaults_;  // the lines that are no drawing the window has named
    void RebuildPositions();
    // The count of the range and its map, from drawings already read.
    void ShowRange(const TDrawingHistory& drawings);
    void BuildDrawingsTrendOf(const TDrawingHistory* drawings);  // null: reads them
    void ReadSelectedPositions();
    std::vector<std::string> NextDrawingRowCells() const;  // empty when the map has no such row
    void WriteNextDrawingFile(const std::vector<std::string>& cells);
    std::string NextDrawingPath() const;
    void SetUpMapColumns();
    // The verification of the range; the message of a refusal, empty when it verified.
    std::string Verify();
    // The chart and frequency grid of the Verification page over the verified rows.
    void BuildVerificationStats(QChartView* chart, const QString& title, int column);
    // The chart and frequency grid of the Verification page with nothing verified.
    void ClearVerificationStats();
    // The next-drawing row (the map's last) becomes `row`: shown, and written over the map's
    // last row in the table.
    void SetNextDrawingRow(TRowTableModel::TRow row);
};

extern QPointer<TPredictionForm> PredictionForm;
// The positions the map shows, 1-based, rebuilt from the ticked items before every build.
extern std::vector<int> SelectedPositions;
