#pragma once
// Drawings Update: fetches the current lottery's whole drawings file from the download server
// and puts it in place of the local one once it has been checked.
#include "widgets/U_FormBase.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTabWidget;
class QTimer;

// Lottery_Set.ini keeps the server the player chose.
constexpr const char* kDownloadSection = "DrawingsUpdate";
constexpr const char* kDownloadHostKey = "Host";

class TupdateForm : public TForm<QDialog> {
    Q_OBJECT
public:
    // `defaultHost`: the server while the player has chosen none.
    explicit TupdateForm(QWidget* owner = nullptr, const QString& defaultHost = {});
    ~TupdateForm() override;

    // The main window's LoadDrawnIndexList, set by the opener: run once a new file is in place.
    std::function<void()> MainLoadDrawnIndexList;
    int DrawingsBefore = 0;  // drawings of the local file when the download starts
    // A server that sends nothing for this long has failed.
    int TransferTimeoutMs = 30000;
    // And so has one whose whole answer takes longer: a trickle of bytes would never time out.
    int DownloadDeadlineMs = 120000;

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QPushButton* RzBitBtn1;
    QLabel* Label2;
    QComboBox* RzComboBox;
    QPushButton* BitBtnOk;
    QNetworkAccessManager* IdHTTP3;
    QTimer* Timer1;

public slots:
    void RzBitBtn1Click();  // Update
    void Timer1Timer();
    void BitBtnOkClick();  // Close
    void done(int result) override;

private:
    void ReplyFinished();
    void Finish(const QString& title, const QString& message);
    QPointer<QNetworkReply> reply_;
    // The server the player had typed when pressing Update, taken for the whole download.
    QString host_;
    QByteArray body_;
    bool tooLarge_ = false;
    QTimer* deadline_;
};

extern QPointer<TupdateForm> updateForm;
