// The main window's handlers of the filter stage: the filter grids, their pages and popup
// menu, and the default conditions. Empty bodies are commands still to come.
#include "shell/U_Main.h"

#include "platform/TDataSource.h"

void TfrmMaim::BuildDefaultConditions(int /*drawings*/) {}

void TfrmMaim::RzPageControl2Change() {}
void TfrmMaim::TabSheet4Enter() {}
void TfrmMaim::TabSheet5Enter() {}
void TfrmMaim::TabSheet6Enter() {}
void TfrmMaim::DBGridEhFBaseCellClick(const QModelIndex& /*index*/) {}
void TfrmMaim::DBGridEhAdv2CellClick(const QModelIndex& /*index*/) {}
void TfrmMaim::DBGridEhFBaseDblClick(const QModelIndex& /*index*/) {}
void TfrmMaim::DBGridEhFBaseDrawColumnCell(const QModelIndex& /*current*/) {}

// Writes the toggled value as it is, until the rules for single filters come.
void TfrmMaim::DBGridEhFBaseColumns1UpdateData(const QModelIndex& index, const QString& newText) {
    if (FiltersSource) FiltersSource->setData(index, newText, Qt::EditRole);
}

void TfrmMaim::condDBEditEhEditButtons0Click() {}
void TfrmMaim::DBGridEhTicketsColEnter() {}
void TfrmMaim::PopupMenu2Popup() {}
void TfrmMaim::SelectAllFilters1Click() {}
void TfrmMaim::UnselectAllFilters1Click() {}
void TfrmMaim::SaveFilters1Click() {}
void TfrmMaim::LoadFilters1Click() {}
void TfrmMaim::ClearFiltersValue1Click() {}
void TfrmMaim::Default1Click() {}
void TfrmMaim::GenerateCurrentDrawingsCondition1Click() {}
void TfrmMaim::GenerateDefaultConditionLeast2Drawings1Click() {}
void TfrmMaim::GenerateDefaultConditionLeast3Drawings1Click() {}
void TfrmMaim::GenerateDefaultConditionLeast5Drawings1Click() {}
void TfrmMaim::GenerateDefaultConditionLeast20Drawings1Click() {}
void TfrmMaim::GenerateDefaultConditionLeast30Drawings1Click() {}
void TfrmMaim::GenerateDefaultConditionTheLast50Drawings1Click() {}
