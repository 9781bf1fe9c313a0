#pragma once
// The "Watch Video Tutorial" window: up to five tutorials from "read2.ini", each a title
// over its web address, and the address of the page with more videos.
#include "widgets/U_FormBase.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QFrame;
class QPushButton;
class TLinkLabel;

// The flat list title 1, address 1, title 2, address 2, ... of the lines of "read2.ini":
// the title is the text before the first "|", the address the text after it; a line
// without "|" has an empty title and the whole line as its address.
std::vector<std::string> VideoTutorialTexts(const std::vector<std::string>& lines);

class TFormVideo : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TFormVideo(QWidget* owner = nullptr);
    ~TFormVideo() override;

    // The program folder, ending with "/", where "read2.ini" lies (the lottery settings'
    // AppDir unless set otherwise).
    std::string AppDir;
    // The current lottery's page with more videos, set by the opener.
    QString WatchVideoTutorialurl;

    QLabel* Label4;       // tag 1: title 1
    TLinkLabel* Label5;   // tag 2: address 1
    QLabel* Label2;       // tag 3
    TLinkLabel* Label1;   // tag 4
    QLabel* Label6;       // tag 5
    TLinkLabel* Label3;   // tag 6
    QLabel* Label7;       // tag 7
    TLinkLabel* Label8;   // tag 8
    QLabel* Label11;      // tag 9
    TLinkLabel* Label12;  // tag 10
    QLabel* Label9;
    TLinkLabel* Label10;  // more videos
    QFrame* Panel1;
    QPushButton* BitBtnOk;

    // The tutorial labels by tag (1..10).
    QLabel* TaggedLabel(int tag) const { return tagged_.at(tag - 1); }

public slots:
    void FormShow() override;
    void AddressClick();  // any address label: opens its text
    void BitBtnOkClick();

private:
    std::array<QLabel*, 10> tagged_{};
};

extern QPointer<TFormVideo> FormVideo;
