#pragma once
// Fonts and background colour of the prediction's trend map.
#include "widgets/U_FormBase.h"

#include <QDialog>

class QColorDialog;
class QFontDialog;
class QLabel;
class QPushButton;
class QTabWidget;

class TdrdisForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TdrdisForm(QWidget* owner = nullptr);
    ~TdrdisForm() override;

    QTabWidget* RzPageControl1;  // its one page "Drawings Display Set "
    // The sample panels carry the values being edited: fonts with their colours, and a colour.
    QLabel *tfPanel, *dfPanel, *bcPanel;
    // Hidden panels with the defaults of "Default(&D)".
    QLabel *Panel1, *Panel2, *Panel3;
    QFontDialog* FontDialog;
    QColorDialog* ColorDialog;
    QPushButton *RzBitBtn1, *RzBitBtn2, *RzBitBtn3;

    // A panel's font colour and background colour as Windows values.
    static int FontColor(const QLabel* panel);
    static int BackColor(const QLabel* panel);
    static void SetFontColor(QLabel* panel, int bgr);
    static void SetBackColor(QLabel* panel, int bgr);

public slots:
    void tfPanelClick();
    void dfPanelClick();
    void bcPanelClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The font dialog, then the colour dialog for the font's colour.
    void ChooseFont(QLabel* panel);
};

extern QPointer<TdrdisForm> drdisForm;
