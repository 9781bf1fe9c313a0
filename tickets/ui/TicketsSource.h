#pragma once
// The tickets grid's model: the page's rows as the query holds them, with a ticket's text cut
// for showing, so painting a row never depends on how long its ticket is.
#include "widgets/TDataSource.h"

class TTicketsSource : public TDataSource {
    Q_OBJECT
public:
    // Characters of a ticket the grid shows; a longer one ends in "..." after them.
    static constexpr int kShownTicketChars = 200;

    using TDataSource::TDataSource;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
