#pragma once
#include <QWidget>

#include <vector>

class QStackedWidget;
class QTabBar;

// A page control whose pages can have hidden tabs: a tab bar over a stack of pages. A page
// with a hidden tab is still selected from code, and selecting it changes the page as a tab
// click does.
class TRzPageControl : public QWidget {
    Q_OBJECT
public:
    explicit TRzPageControl(QWidget* parent = nullptr);
    int AddPage(QWidget* page, const QString& caption, bool tabVisible);
    int PageCount() const;
    QWidget* Page(int index) const;
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    bool TabVisible(int index) const;
    QTabBar* Tabs() const { return tabs_; }

signals:
    void Change(int index);

private:
    QTabBar* tabs_;
    QStackedWidget* stack_;
    std::vector<int> tabOfPage_;  // tab index per page, -1 for a hidden tab
    std::vector<int> pageOfTab_;
    void SyncTab();
};
