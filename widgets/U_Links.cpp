#include "widgets/U_Links.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// One or more addresses joined by commas, each a name and a host joined by one "@": no blank,
// no control character, no character a mail header sets apart, and a host a web link could have.
bool IsMailAddressList(const QString& addresses) {
    static const QRegularExpression address(
        R"(^[^\s\x00-\x1F\x7F@<>()\[\]\\,;:"]+@([^\s\x00-\x1F\x7F@<>()\[\]\\,;:"]+)$)");
    const QStringList parts = addresses.split(',');
    return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
        const QRegularExpressionMatch match = address.match(part);
        if (!match.hasMatch()) return false;
        QUrl host;
        host.setHost(match.captured(1), QUrl::StrictMode);
        return host.isValid() && !host.host().isEmpty();
    });
}

}  // namespace

QUrl SafeLinkUrl(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    // A text naming a web or mail scheme is taken as it stands: Qt's guessing would turn one that
    // does not parse ("http://a b") into another address ("http://http//a b").
    const QUrl typed(trimmed, QUrl::TolerantMode);
    const QString typedScheme = typed.scheme().toLower();
    const bool hasScheme = typedScheme == "http" || typedScheme == "https" || typedScheme == "mailto";
    const QUrl url = hasScheme ? typed : QUrl::fromUserInput(trimmed);
    if (!url.isValid()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https") return url.host().isEmpty() ? QUrl() : url;
    // Only the address: "?attach=..." and the like would have the mail program add files or texts.
    if (scheme == "mailto")
        return IsMailAddressList(url.path(QUrl::FullyDecoded)) ? url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment)
                                                               : QUrl();
    return {};
}

bool OpenLink(const QString& text) {
    const QUrl url = SafeLinkUrl(text);
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {
    // Addresses come from settings files: shown as written, never as rich text.
    setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
