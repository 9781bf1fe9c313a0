#pragma once
// Addresses from the settings files open on the desktop only as web or mail links.
#include <QLabel>
#include <QString>
#include <QUrl>

// The URL `text` stands for when it may be opened: http, https or mailto; a bare host such
// as "www.example.com" counts as http. An empty URL for anything else (files, programs,
// other schemes), for an empty text and for a text that is no valid address.
QUrl SafeLinkUrl(const QString& text);

// Opens `text` with the desktop when SafeLinkUrl accepts it; false when nothing was opened.
bool OpenLink(const QString& text);

// A label shown as a link (blue, underlined, hand cursor) that reports clicks.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
