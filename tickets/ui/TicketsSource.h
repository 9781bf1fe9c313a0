#pragma once
// The tickets grid's model: the page's rows as the query holds them, with a ticket's text cut
// for showing, so painting a row never depends on how long its ticket is.
#include "lottery/DrawingsFile.h"
#include "widgets/TDataSource.h"

class TTicketsSource : public TDataSource {
    Q_OBJECT
public:
    // Characters of a ticket the grid shows, as of every text shown from a file; a longer one
    // ends in "..." after them.
    static constexpr int kShownTicketChars = static_cast<int>(kShownTextLength);

    using TDataSource::TDataSource;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
