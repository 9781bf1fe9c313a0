#include "tickets/ui/TicketsSource.h"

#include <string>
#include <variant>

QVariant TTicketsSource::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return TDataSource::data(index, role);
    const int field = FieldIndexOfColumn(index.column());
    if (field < 0) return {};
    // Cut before the text becomes a QString: a ticket may hold a million characters.
    const auto* text = std::get_if<std::string>(&DataSet()->CellValue(index.row(), field));
    if (!text || text->size() <= static_cast<size_t>(kShownTicketChars)) return TDataSource::data(index, role);
    return QString::fromUtf8(text->data(), kShownTicketChars) + "...";
}
