#pragma once
// The one-line input dialog of "Input", "Random", "Add a Ticket" and the number panel. Its
// caption chooses how Ok checks the text and which key of the lottery's Current_Set.ini
// keeps the last text of its kind.
#include "platform/IniFile.h"

#include "widgets/U_FormBase.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TrandomForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TrandomForm(QWidget* owner = nullptr);
    ~TrandomForm() override;

    // Set by Ok only.
    bool Confirmed = false;
    // The highest count Ok accepts with the caption "Random" (negative: no limit). The opener
    // sets it to the number of values it can draw, so a draw never waits for a value that
    // does not exist.
    int RandomLimit = -1;

    // The section and key that keep the last text of a caption; false for other captions.
    static bool StoredKey(const QString& caption, std::string& section, std::string& key);
    // Puts the last text of the caption's kind into Edit1 (empty when none was kept).
    void LoadLastText();

    QLabel *Label1, *Label2;
    QLineEdit* Edit1;
    QPushButton *BitBtnOk, *BitBtnCnacel;
    TRzRegIniFile RzRegIniFile;

public slots:
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void Edit1KeyDown();
    void FormClose() override;

protected:
    // Every way of closing ends here: the text is kept under the caption's key.
    void done(int result) override;
};

extern QPointer<TrandomForm> randomForm;
