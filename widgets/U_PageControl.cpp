#include "widgets/U_PageControl.h"

#include "widgets/U_Application.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// A tab bar cannot be without a current tab while it has tabs: while a page with a hidden tab
// shows, the current one is drawn like the others, so that no tab claims the page.
class TPageTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        QTabBar::initStyleOption(option, tabIndex);
        if (property("ShowsHiddenPage").toBool()) option->state &= ~QStyle::State_Selected;
    }
    // Nor does a click on that tab change the bar's index: it is told as the change it is.
    void mousePressEvent(QMouseEvent* event) override {
        const int tab = tabAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && tab >= 0 && tab == currentIndex() &&
            property("ShowsHiddenPage").toBool())
            emit currentChanged(tab);
        QTabBar::mousePressEvent(event);
    }
};

}  // namespace

TRzPageControl::TRzPageControl(QWidget* parent) : QWidget(parent) {
    setObjectName("RzPageControl");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabs_ = new TPageTabBar(this);
    tabs_->setObjectName("RzPageControlTabs");
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    stack_ = new QStackedWidget(this);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    ConnectGuarded(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab < 0 || tab >= static_cast<int>(pageOfTab_.size())) return;
        SetActivePageIndex(pageOfTab_[static_cast<size_t>(tab)]);
    });
}

int TRzPageControl::AddPage(QWidget* page, const QString& caption, bool tabVisible) {
    const int index = stack_->addWidget(page);
    if (tabVisible) {
        const QSignalBlocker block(tabs_);
        tabOfPage_.push_back(tabs_->addTab(caption));
        pageOfTab_.push_back(index);
    } else {
        tabOfPage_.push_back(-1);
    }
    page->setProperty("Caption", caption);
    return index;
}

int TRzPageControl::PageCount() const { return stack_->count(); }

QWidget* TRzPageControl::Page(int index) const { return stack_->widget(index); }

int TRzPageControl::ActivePageIndex() const { return stack_->currentIndex(); }

bool TRzPageControl::TabVisible(int index) const {
    return index >= 0 && index < static_cast<int>(tabOfPage_.size()) && tabOfPage_[static_cast<size_t>(index)] >= 0;
}

void TRzPageControl::SetActivePageIndex(int index) {
    if (index < 0 || index >= stack_->count() || index == stack_->currentIndex()) {
        SyncTab();
        return;
    }
    stack_->setCurrentIndex(index);
    SyncTab();
    emit Change(index);
}

void TRzPageControl::SyncTab() {
    // A page with a hidden tab shows no tab as current.
    const QSignalBlocker block(tabs_);
    const int page = stack_->currentIndex();
    const int tab =
        page >= 0 && page < static_cast<int>(tabOfPage_.size()) ? tabOfPage_[static_cast<size_t>(page)] : -1;
    if (tab >= 0) tabs_->setCurrentIndex(tab);
    tabs_->setProperty("ShowsHiddenPage", tab < 0);
    tabs_->update();
}
