#include "lottery/ui/U_DrawingsUpdateForm.h"

#include "platform/IniFile.h"
#include "lottery/DrawingsEditor.h"
#include "lottery/LotteryLoad.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "widgets/U_OneTabDialog.h"
#include "widgets/U_WindowParts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <vector>

QPointer<TupdateForm> updateForm;

namespace {

const char* const kFileError = "Can't find the drawing file, please contact the developer.";
const char* const kConnectError =
    "Unable to connect to remote server!\n\n Please try again later or check your Internet, ISP, Firewall or "
    "Proxy Server settings.";
const char* const kNotChanged = " Your drawings file was not changed.";

TRzRegIniFile LotterySet() { return TRzRegIniFile(LotterySetPath(Lottery().AppDir)); }

// The address of `fileName` on the server `host`; when there is none, `fault` says why.
QUrl DownloadUrl(const QString& host, const QString& fileName, std::string& fault) {
    const std::string address = DrawingsDownloadAddress(host.toStdString(), fileName.toStdString(), fault);
    if (!fault.empty()) return {};
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid())
        fault = "The download server is not a valid web address: " + QuotedInput(host.trimmed().toStdString()) + ".";
    return url;
}

// The server as the player set it, without the file's path.
QString ServerOf(const QUrl& url) {
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                        QUrl::FullyEncoded);
}

// Nothing came back from the server: the name, the route or the connection failed before any
// HTTP answer. A refused redirect was an answer.
bool NoAnswer(const QNetworkReply& reply) {
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return false;
    const QNetworkReply::NetworkError e = reply.error();
    // Qt numbers the connection errors from 1 and the proxy errors from 101, below the content ones.
    return e != QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied &&
           e != QNetworkReply::TooManyRedirectsError && e != QNetworkReply::InsecureRedirectError;
}

}  // namespace

TupdateForm::TupdateForm(QWidget* owner, const QString& defaultHost) : TForm<QDialog>(owner) {
    setObjectName("updateForm");
    setWindowTitle("Drawings Update");

    TabSheet1 = MakeOneTabDialog(this, RzPageControl1, "Drawings Update");

    auto* page = new QVBoxLayout(TabSheet1);
    GroupBox1 = new QGroupBox(" Drawings Update  ", TabSheet1);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFont(QFont("Verdana"));
    GroupBox1->setStyleSheet("QGroupBox { color: navy; }");
    page->addWidget(GroupBox1);
    auto* group = new QVBoxLayout(GroupBox1);
    Label1 = MakeLabel(GroupBox1, "Label1", "Downloading historical data, please wait...");
    QSizePolicy keepRoom = Label1->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);  // the window does not jump when the text appears
    Label1->setSizePolicy(keepRoom);
    Label1->hide();
    group->addWidget(Label1);

    // The server is a setting the player may change.
    auto* hostRow = new QHBoxLayout;
    Label2 = MakeLabel(GroupBox1, "Label2", "Host:");
    RzComboBox = new QComboBox(GroupBox1);
    RzComboBox->setObjectName("RzComboBox");
    RzComboBox->setEditable(true);
    RzComboBox->setMinimumContentsLength(32);
    // The saved server is offered in the list, never completed into what the player types: a
    // completion left highlighted after typing another address would send the download there.
    RzComboBox->setCompleter(nullptr);
    QString host = QString::fromStdString(LotterySet().ReadString(kDownloadSection, kDownloadHostKey, ""));
    if (host.isEmpty()) host = defaultHost;
    RzComboBox->addItem(host);
    RzComboBox->setCurrentIndex(0);
    hostRow->addWidget(Label2);
    hostRow->addWidget(RzComboBox, 1);
    group->addLayout(hostRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    RzBitBtn1 = MakeButton(TabSheet1, "RzBitBtn1", "Update");
    BitBtnOk = MakeButton(TabSheet1, "BitBtnOk", "Close");
    for (QPushButton* b : {RzBitBtn1, BitBtnOk}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    page->addLayout(buttons);

    IdHTTP3 = new QNetworkAccessManager(this);
    IdHTTP3->setObjectName("IdHTTP3");
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);
    deadline_ = new QTimer(this);
    deadline_->setSingleShot(true);

    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TupdateForm::RzBitBtn1Click);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TupdateForm::BitBtnOkClick);
    ConnectGuarded(Timer1, &QTimer::timeout, this, &TupdateForm::Timer1Timer);
    ConnectGuarded(deadline_, &QTimer::timeout, this, [this] {
        if (reply_) reply_->abort();
    });
}

TupdateForm::~TupdateForm() {
    if (reply_) reply_->abort();
}

void TupdateForm::RzBitBtn1Click() {
    if (Timer1->isActive() || reply_) return;
    host_ = RzComboBox->currentText();
    const std::string host = host_.trimmed().toStdString();
    std::string fault;
    DownloadUrl(host_, "x", fault);
    if (!fault.empty()) {
        QMessageBox::information(PlayerWindow(this), "Host", QString::fromStdString(fault));
        return;
    }
    TRzRegIniFile ini = LotterySet();
    if (ini.ReadString(kDownloadSection, kDownloadHostKey, "") != host)
        ini.WriteString(kDownloadSection, kDownloadHostKey, host);
    Label1->show();
    RzBitBtn1->setEnabled(false);
    Timer1->start();
}

void TupdateForm::Timer1Timer() {
    Timer1->stop();
    const std::string& path = Lottery().DrawingsFile;
    std::vector<std::string> lines;
    ReadDrawingLines(path, lines);
    DrawingsBefore = static_cast<int>(lines.size());

    std::string fault;
    const QUrl url = DownloadUrl(host_, QFileInfo(QString::fromStdString(path)).fileName(), fault);
    if (!fault.empty()) return Finish("Host", QString::fromStdString(fault));

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    request.setTransferTimeout(TransferTimeoutMs);
    // The file comes from the server the player set, never from one a redirect names.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    body_.clear();
    tooLarge_ = false;
    reply_ = IdHTTP3->get(request);
    // Bodies beyond the bound are not read to their end.
    ConnectGuarded(reply_.data(), &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > static_cast<qint64>(kMaxDownloadBytes)) {
            tooLarge_ = true;
            reply_->abort();
        }
    });
    ConnectGuarded(reply_.data(), &QNetworkReply::readyRead, this, [this] {
        body_ += reply_->readAll();
        if (static_cast<size_t>(body_.size()) > kMaxDownloadBytes) {
            tooLarge_ = true;
            reply_->abort();
        }
    });
    ConnectGuarded(reply_.data(), &QNetworkReply::finished, this, &TupdateForm::ReplyFinished);
    deadline_->start(DownloadDeadlineMs);
}

void TupdateForm::ReplyFinished() {
    QNetworkReply* reply = reply_;
    if (!reply) return;
    reply_ = nullptr;
    deadline_->stop();
    reply->deleteLater();
    if (!tooLarge_ && reply->isOpen()) body_ += reply->readAll();
    if (tooLarge_)
        return Finish("File Error", QString("The drawings file on the server is larger than %1 MB. Your drawings "
                                            "file was not changed.")
                                        .arg(kMaxDownloadBytes >> 20));
    // Our own time limits cancel the reply; Qt's connect timeout is the other way to wait in vain.
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        return Finish("Connect Error", QString(kConnectError) + "\n\n" + ServerOf(reply->url()) +
                                           " did not send the drawings file in time." + kNotChanged);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (status == 200 && length.isValid() && length.toLongLong() != body_.size())
        return Finish("File Error", "The download ended before the whole drawings file arrived. Your drawings "
                                    "file was not changed; please try again later.");
    // Qt refuses a packed body that is damaged or unpacks to far more than it holds.
    if (reply->error() == QNetworkReply::UnknownContentError && !reply->rawHeader("Content-Encoding").isEmpty())
        return Finish("File Error", QString(kFileError) + "\nThe server's compressed answer (" +
                                        QString::fromLatin1(reply->rawHeader("Content-Encoding")).left(40) +
                                        ") was refused: it was damaged or unpacked to far more than its size.");
    // The server named another host or scheme for the file: refused above, and not a missing file.
    if (reply->error() == QNetworkReply::InsecureRedirectError)
        return Finish("File Error",
                      "The server sent the download to another address, which was not followed. "
                      "Your drawings file was not changed.");
    if (NoAnswer(*reply))
        return Finish("Connect Error", QString(kConnectError) + "\n\n" + ServerOf(reply->url()) + ": " +
                                           reply->errorString() + "." + kNotChanged);
    // The server answered, but not with the file: say what it answered and for which address.
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        const QString address = reply->url().toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded);
        const QString answer =
            status != 0 ? QString("The server answered %1 %2 for %3.")
                              .arg(status)
                              .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), address)
                        : address + ": " + reply->errorString() + ".";
        return Finish("File Error", QString(kFileError) + "\n" + answer + kNotChanged);
    }

    TDownloadResult result;
    try {
        result = ApplyDownloadedDrawings(std::string_view(body_.constData(), static_cast<size_t>(body_.size())),
                                         Lottery().DrawingsFile, {Lottery().DigitCount, Lottery().MaxNumber});
    } catch (const std::exception& e) {
        return Finish("File Error", QString::fromStdString(e.what()));
    }
    DrawingsBefore = result.Before;
    // The main list follows the new file at once, before the message.
    if ((result.Outcome == TDownloadOutcome::Added || result.Outcome == TDownloadOutcome::Same) &&
        MainLoadDrawnIndexList)
        MainLoadDrawnIndexList();
    Finish(QString::fromStdString(result.Title), QString::fromStdString(result.Message));
}

void TupdateForm::Finish(const QString& title, const QString& message) {
    if (!message.isEmpty()) QMessageBox::information(PlayerWindow(this), title, message);
    close();
}

void TupdateForm::BitBtnOkClick() { close(); }

void TupdateForm::done(int result) {
    // Closing ends a download under way; its reply then reports nothing.
    Timer1->stop();
    deadline_->stop();
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        reply->abort();
        reply->deleteLater();
    }
    QDialog::done(result);
}
