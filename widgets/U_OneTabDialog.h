#pragma once
// The frame the drawings windows share: a dialog border with only the system menu, filled by
// a page control with one tab.
#include <QDialog>
#include <QTabWidget>
#include <QVBoxLayout>

// Lays out `dialog` with `pages` ("RzPageControl1") holding one tab "TabSheet1"; returns the
// tab's page.
inline QWidget* MakeOneTabDialog(QDialog* dialog, QTabWidget*& pages, const QString& tab) {
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(dialog);
    pages = new QTabWidget(dialog);
    pages->setObjectName("RzPageControl1");
    auto* page = new QWidget(pages);
    page->setObjectName("TabSheet1");
    pages->addTab(page, tab);
    layout->addWidget(pages);
    return page;
}
