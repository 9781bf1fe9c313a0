#include "app/U_Main_stages.h"

#include "app/U_Main.h"

#include "widgets/U_WindowParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// A stage's title bar: the panel's caption with its "Menu" button at the right.
QLabel* MakeTitleBar(QWidget* parent, const char* name, const QString& caption, QPushButton* menuButton) {
    QLabel* bar = MakeLabel(parent, name, caption);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, QColor(0x3A, 0x6E, 0xA5));
    pal.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(pal);
    QFont f = bar->font();
    f.setBold(true);
    bar->setFont(f);
    bar->setFixedHeight(26);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 1, 2, 1);
    row->addStretch(1);
    menuButton->setParent(bar);
    row->addWidget(menuButton);
    return bar;
}

}  // namespace

QVBoxLayout* MakeStage(QWidget* parent, QFrame*& panel, const char* panelName, QLabel*& title, const char* titleName,
                       const QString& caption, QPushButton*& menu, const char* menuName) {
    panel = MakePanel(parent, panelName);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    menu = MakeButton(panel, menuName, "Menu");
    title = MakeTitleBar(panel, titleName, caption, menu);
    column->addWidget(title);
    return column;
}

QVBoxLayout* MakePage(QWidget*& page, const char* name) {
    page = new QWidget;
    page->setObjectName(name);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(3, 2, 3, 2);
    return column;
}

// The three stages side by side: the first at its own width, the second and third in a splitter.
QHBoxLayout* TfrmMaim::LayOutStages(QWidget* central) {
    auto* stages = new QHBoxLayout;
    stages->setSpacing(2);
    CreateFirstStage();
    stages->addWidget(RzPanel4);
    RzSplitter = new QSplitter(Qt::Horizontal, central);
    RzSplitter->setObjectName("RzSplitter");
    RzSplitter->addWidget(CreateSecondStage());
    RzSplitter->addWidget(CreateThirdStage());
    // Wide enough for whole filter names beside their conditions; a larger window widens both
    // grids, whose name columns take the extra width.
    RzSplitter->setStretchFactor(0, 1);
    RzSplitter->setStretchFactor(1, 1);
    RzSplitter->setSizes({385, 245});
    stages->addWidget(RzSplitter, 1);
    return stages;
}
