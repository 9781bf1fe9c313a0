#pragma once
// The splash window shown during start-up: the program's name and web address over a picture.
#include "platform/IniFile.h"

#include <QLabel>
#include "widgets/U_FormBase.h"

#include <QWidget>

class TLinkLabel;

// A label whose text looks pressed into the background (a light edge below the dark text).
class TSunkenLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TImageLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class Tfrmflash : public TForm<QWidget> {
    Q_OBJECT
public:
    // `appDir` ends with "/"; the texts come from its "Current_Set.ini".
    explicit Tfrmflash(const std::string& appDir, QWidget* owner = nullptr);
    ~Tfrmflash() override;

    TImageLabel* Image1;
    TSunkenLabel* LMDLabel1;  // program name
    TLinkLabel* LMDLabel2;    // web address
    TRzRegIniFile RzRegIniFile;

public slots:
    void FormShow() override;
    void Image1Click();
    void LMDLabel2Click();

private:
    std::string appDir_;
};

// The splash in use during start-up; null once it is closed.
extern QPointer<Tfrmflash> frmflash;
