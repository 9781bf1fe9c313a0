#include "widgets/U_Links.h"

#include <QDesktopServices>
#include <QMouseEvent>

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
        return url.path().isEmpty() ? QUrl() : url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    return {};
}

bool OpenLink(const QString& text) {
    const QUrl url = SafeLinkUrl(text);
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {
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
