/*
 * Shows the video tutorials listed in "read2.ini". VideoTutorialTexts flattens the file's lines
 * into alternating title and address strings. The constructor builds five title/address label
 * pairs and records them in tagged_ in display order. On each show, FormShow rereads the file and
 * fills the labels by tag from that flat list. When the file is missing or unreadable, the dialog
 * rejects itself on the next turn of the event loop. Every address label, the more-videos one
 * included, opens its own text through one shared slot.
 */
#include "app/U_Video.h"

#include "platform/LineReader.h"
#include "platform/SafeFile.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "widgets/U_Links.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

QPointer<TFormVideo> FormVideo;

std::vector<std::string> VideoTutorialTexts(const std::vector<std::string>& lines) {
    std::vector<std::string> texts;
    // Each line yields exactly two entries.
    texts.reserve(lines.size() * 2);
    for (const std::string& line : lines) {
        // Only the first "|" splits: "a|b|c" gives the title "a" and the address "b|c".
        const auto bar = line.find('|');
        if (bar == std::string::npos) {
            // An empty title keeps the even/odd pairing intact, so "abc" gives "" then "abc".
            texts.emplace_back();
            texts.push_back(line);
        } else {
            texts.push_back(line.substr(0, bar));
            texts.push_back(line.substr(bar + 1));
        }
    }
    return texts;
}

// AppDir is copied once here and can be changed before the dialog is shown.
TFormVideo::TFormVideo(QWidget* owner) : TForm<QDialog>(owner), AppDir(Lottery().AppDir) {
    setObjectName("FormVideo");
    setWindowTitle("Watch Video Tutorial");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(568, 425);

    QFont titleFont("Verdana", 10, QFont::Bold);
    QPalette red = palette();
    red.setColor(QPalette::WindowText, Qt::red);

    auto* layout = new QVBoxLayout(this);
    // Both lambdas capture the layout and font by reference, which is sound because they are used
    // only inside this constructor.
    auto makeTitle = [&](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);  // titles from read2.ini, as written
        label->setFont(titleFont);
        label->setPalette(red);
        layout->addWidget(label);
        return label;
    };
    auto makeAddress = [&](const char* name) {
        auto* label = new TLinkLabel(this);
        label->setObjectName(name);
        // All address labels connect to the same slot, which tells them apart through sender().
        ConnectGuarded(label, &TLinkLabel::clicked, this, &TFormVideo::AddressClick);
        layout->addWidget(label);
        layout->addSpacing(8);
        return label;
    };
    Label4 = makeTitle("Label4");
    Label5 = makeAddress("Label5");
    Label2 = makeTitle("Label2");
    Label1 = makeAddress("Label1");
    Label6 = makeTitle("Label6");
    Label3 = makeAddress("Label3");
    Label7 = makeTitle("Label7");
    Label8 = makeAddress("Label8");
    Label11 = makeTitle("Label11");
    Label12 = makeAddress("Label12");
    // Tag n is tagged_[n - 1], so odd tags are titles and even tags are addresses.
    tagged_ = {Label4, Label5, Label2, Label1, Label6, Label3, Label7, Label8, Label11, Label12};

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::HLine);
    Panel1->setLineWidth(3);
    layout->addWidget(Panel1);

    Label9 = new QLabel("Watch more videos please visit the following URL:", this);
    Label9->setObjectName("Label9");
    layout->addWidget(Label9);
    // Label10 also gets the click slot and the spacing, but it is not in tagged_, so FormShow sets
    // it only from WatchVideoTutorialurl.
    Label10 = makeAddress("Label10");
    layout->addStretch();

    BitBtnOk = new QPushButton("OK(&C)", this);
    BitBtnOk->setObjectName("BitBtnOk");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    layout->addLayout(buttons);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TFormVideo::BitBtnOkClick);
}

TFormVideo::~TFormVideo() = default;

void TFormVideo::FormShow() {
    Label10->setText(WatchVideoTutorialurl);
    const std::string path = AppDir + "read2.ini";
    std::vector<std::string> lines;
    if (!FileExists(path) || !ReadTextLines(path, lines)) {
        // Closing from inside the show would leave a modal loop running; close right after.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    const std::vector<std::string> texts = VideoTutorialTexts(lines);
    // Only five tutorials have labels; a tag without an entry shows nothing.
    for (int tag = 1; tag <= static_cast<int>(tagged_.size()); ++tag) {
        const std::size_t i = static_cast<std::size_t>(tag - 1);
        // Setting an empty text clears whatever an earlier show left in the label.
        TaggedLabel(tag)->setText(i < texts.size() ? QString::fromStdString(texts[i]) : QString());
    }
}

void TFormVideo::AddressClick() {
    // If the slot is called directly there is no sender, the cast yields null, and nothing opens.
    if (auto* label = qobject_cast<QLabel*>(sender())) OpenLink(label->text());
}

void TFormVideo::BitBtnOkClick() { close(); }
