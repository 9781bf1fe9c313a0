#pragma once
// "Print to Paper": the tickets laid out in numbered columns, previewed and printed on the
// printer chosen with "Select Printer" (a PDF file included); the choices are kept in
// Print_Set.ini.
#include "platform/IniFile.h"
#include "widgets/U_FormBase.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class TPrintTextPages;

class TprintForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TprintForm(QWidget* owner = nullptr);
    ~TprintForm() override;

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QGroupBox* RzGroupBox1;
    QComboBox* ComboBox1;  // columns
    QCheckBox* CheckBox1;  // lines
    QComboBox* ComboBox2;  // rows per block
    QCheckBox* CheckBox4;  // title
    QLineEdit* RzEdit1;
    QCheckBox* CheckBox3;  // date and time
    QPushButton *RzBitBtn3, *RzBitBtn1, *RzBitBtn2, *BitBtnOk;
    TRzRegIniFile RzRegIniFile;

    // The printer Preview and Print use, as "Select Printer" left it.
    QPrinter* Printer() const { return printer_.get(); }
    // Builds the print text of the current tickets file and the dialog's choices (in memory).
    void BuildPrintFile();
    const std::vector<std::string>& PrintText() const { return lines_; }

public slots:
    void FormShow() override;
    void FormClose() override;
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void CheckBox1Click();
    void BitBtnOkClick();

protected:
    // Esc closes without a close event; the choices are kept then too.
    void done(int result) override;

private:
    std::unique_ptr<QPrinter> printer_;
    std::vector<std::string> lines_;
    std::unique_ptr<TPrintTextPages> pages_;  // of lines_
};

extern QPointer<TprintForm> printForm;
