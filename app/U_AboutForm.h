#pragma once
// The "About" window: the program's name, version, web and mail addresses.
#include "widgets/U_FormBase.h"

#include <QDialog>

class QLabel;
class QFrame;
class QPushButton;
class QTabWidget;
class TLinkLabel;

class TaboutForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TaboutForm(QWidget* owner = nullptr);
    ~TaboutForm() override;

    // The current lottery's texts, set by the opener before the window is shown.
    QString ProgramName;
    QString Websiteurl;
    QString Mailtourl;

    QTabWidget* RzPageControl1;
    QLabel* Label4;      // program name
    QLabel* Label2;      // version
    QLabel* Label6;      // last update
    QFrame* Bevel1;
    TLinkLabel* Label5;  // web address
    TLinkLabel* Label7;  // mail address
    QPushButton* BitBtnOk;

public slots:
    void FormShow() override;
    void Label5Click();
    void Label7Click();
    void BitBtnOkClick();
};

extern QPointer<TaboutForm> aboutForm;
