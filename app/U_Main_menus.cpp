// The main window's menu bar and popup menus, built from tables: one row per item (its
// member and object name, caption, handler, shortcut and whether it shows), an empty row for
// a separator. A new command is one row here and one slot.
#include "app/U_Main.h"

#include "widgets/U_Application.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <span>

namespace {

using W = TfrmMaim;
using Handler = void (TfrmMaim::*)();

// Each row's shape decides what AddItems builds: a set Submenu makes a nested menu, otherwise a
// null Item makes a separator, otherwise it becomes an action. An empty row {} leaves both
// pointers null, so it becomes a separator.
struct MenuRow {
    QAction* TfrmMaim::*Item = nullptr;  // null: a separator, or a submenu
    const char* Name = nullptr;
    const char* Caption = nullptr;
    Handler OnClick = nullptr;  // null: an item without a command yet
    // A default-built QKeyCombination holds Qt::Key_unknown, which AddItems takes to mean no
    // shortcut.
    QKeyCombination Shortcut = {};
    // Hidden rows are still created and stored in their member, so other code can reach them or
    // show them later.
    bool Visible = true;
    QMenu* TfrmMaim::*Submenu = nullptr;
    // Read only when Submenu is set, and then it is added to the submenu in place of the row
    // itself.
    std::span<const MenuRow> SubItems = {};
};
// Gives the false Visible argument a name, so hidden rows read plainly in the tables.
constexpr bool kHidden = false;

// Item and Name come from the same member token, so an action's object name always matches the
// member that holds it. The remaining arguments fill Caption, OnClick, Shortcut and Visible in
// that order. A hidden row must therefore pass {} for the shortcut to reach Visible, as in
// ITEM(HotColdAnalyze1, "Hot-Cold", handler, {}, kHidden).
#define ITEM(member, ...) MenuRow{&W::member, #member, __VA_ARGS__}
// Designated initializers leave Item and OnClick null, so the row only works because AddItems
// tests Submenu before Item.
#define SUBMENU(member, caption, items) \
    MenuRow{.Name = #member, .Caption = caption, .Submenu = &W::member, .SubItems = items}

// The "Load Drawings..." submenu inside PopupMenu3. It must be defined above kPopupMenu3, because
// that table's span refers to it.
const MenuRow kLoadDrawings1[] = {
    ITEM(Last10Drawings1, "Last 10 Drawings", &W::Last10Drawings1Click),
    ITEM(Last20Drawings1, "Last 20 Drawings", &W::Last20Drawings1Click),
    ITEM(Last30Drawings1, "Last 30 Drawings", &W::Last30Drawings1Click),
    ITEM(Last50Drawings1, "Last 50 Drawings", &W::Last50Drawings1Click),
    ITEM(Last100Drawings1, "Last 100 Drawings", &W::Last100Drawings1Click),
    ITEM(Last200Drawings1, "Last 200 Drawings", &W::Last200Drawings1Click),
    ITEM(Last500Drawings1, "Last 500 Drawings", &W::Last500Drawings1Click),
    ITEM(AllDrawings1, "All Drawings", &W::AllDrawings1Click),
};

// Rows with a nullptr handler, like LoadProject1, still get an action and a member pointer, but no
// triggered connection.
const MenuRow kLottery1[] = {
    ITEM(MnuWelcome, "Select Lottery", &W::MnuWelcomeClick, Qt::CTRL | Qt::ALT | Qt::Key_S),
    ITEM(EditDraings1, "Edit Drawings", &W::EditDraingsClick, Qt::CTRL | Qt::ALT | Qt::Key_E),
    ITEM(DrawingsUpdate2, "Drawings Update", &W::DrawingsUpdate2Click, Qt::CTRL | Qt::Key_U),
    {},
    ITEM(LoadProject1, "Load Project", nullptr),
    ITEM(SaveProject1, "Save Project", &W::BtnSaveClick),
    {},
    ITEM(Exit1, "E&xit", &W::BtnExitClick, Qt::ALT | Qt::Key_F4),
};

// Three rows here are hidden. Each row still needs its own member, because AddItems writes one
// action pointer per row.
const MenuRow kStatistics1[] = {
    ITEM(ComprehensiveAnalyze1, "Base", &W::ComprehensiveAnalyze1Click, Qt::CTRL | Qt::Key_A),
    ITEM(DrawingsDistributing1, "Drawings Distributing", &W::DrawingsDistributing1Click),
    ITEM(DrawingsNumber1, "Drawings", &W::DrawingsNumber1Click),
    ITEM(HotColdAnalyze1, "Hot-Cold", &W::HotColdAnalyze1Click, {}, kHidden),
    ITEM(OddEvenAnalyze1, "Odd-Even", &W::OddEvenAnalyze1Click),
    ITEM(BigSmallAnalyze1, "Low-High", &W::BigSmallAnalyze1Click),
    ITEM(BeJoinedAnalyze1, "Successive", &W::BeJoinedAnalyze1Click),
    ITEM(SumAnalyze1, "Sum", &W::SumAnalyze1Click),
    ITEM(ApartAnalyze1, "Distance", &W::ApartAnalyze1Click),
    ITEM(IntervalAnalyze1, "Range", &W::IntervalAnalyze1Click),
    ITEM(ACAnalyze1, "AC", &W::ACAnalyze1Click),
    ITEM(ResidueAnalyze1, "Divided", &W::ResidueAnalyze1Click),
    ITEM(MultipleAnalyze1, "Multiple", &W::MultipleAnalyze1Click),
    ITEM(SameTheTimeAppearCountAnalyze1, "Locked Number", &W::SameTheTimeAppearCountAnalyze1Click, {}, kHidden),
    ITEM(DraingsAnalyze1, "Prior Drawing", &W::DraingsAnalyze1Click),
    ITEM(ChartGraph1, "Chart/Graph", &W::ChartGraph1Click, {}, kHidden),
};

// Shares handlers with PopupMenu2, but each copy has its own member (suffix 2 here, 1 there), so
// both actions stay reachable.
const MenuRow kFilters1[] = {
    ITEM(SelectAllFilters2, "Select All Filters", &W::SelectAllFilters1Click),
    ITEM(UnselectAllFilters2, "Unselect All Filters", &W::UnselectAllFilters1Click),
    ITEM(SaveFilters2, "Save Filters ...", nullptr, {}, kHidden),
    ITEM(LoadFilters2, "Load Filters...", nullptr, {}, kHidden),
    ITEM(ClearFiltersValue2, "Clear All Filter Condition", &W::ClearFiltersValue1Click),
    {},
    ITEM(BuildDefaultValue1, "Generate Default Condition", &W::Default1Click),
    {},
    ITEM(FilteringNow2, "Started Filtering...", &W::BitBtnFilteringClick),
};

// F9 and F12 are set on these menu actions, which the main menu bar owns through CreateMainMenu.
const MenuRow kTickets1[] = {
    ITEM(Prediction1, "Prediction", &W::BttPredictionClick),
    ITEM(buildTickets1, "Tickets Generate ", &W::BitBtnBuildClick, Qt::Key_F9),
    ITEM(CheckWinning1, "Check Winning", &W::BtnOKClick, Qt::Key_F12),
    {},
    ITEM(SavetoTicketsFile1, "Save Tickets File", &W::SavetoTicketsFile1Click),
    ITEM(LoadTicketsFile1, "Load Tickets File", &W::LoadTicketsFile1Click),
    ITEM(LoadDrawings2, "Load Drawings...", nullptr),
    ITEM(SaveToTxtFile1, "Save To Txt File", &W::SaveToTxtFile1Click),
    ITEM(LoadFromTxtFile1, "Load From Txt File", &W::LoadFromTxtFile1Click),
    {},
    ITEM(StatNumbersCont1, "Numbers Frequency", &W::StatNumbersCont1Click, {}, kHidden),
    ITEM(ArraySmallBig1, "Array: Low->High", &W::ArraySmallBig1Click),
    ITEM(AddBonusNumber1, "Add Bouns Number", &W::AddBonusNumber1Click, {}, kHidden),
    {},
    ITEM(DeleteTagX1, "Delete 'x' Tag Tickets", &W::DeleteTagX1Click),
    ITEM(DeleteTag1, "Delete  ' ' Tag Tickets", &W::DeleteTag1Click),
    ITEM(ClearTickets1, "Clear All Tickets...", &W::ClearTickets1Click),
    ITEM(PrintTickets1, "Print Tickets", &W::BitBtnPrintClick),
};

// Tools menu; DisplaySet1 is created but not shown.
const MenuRow kSystem1[] = {
    ITEM(DisplaySet1, "System Set", &W::DisplaySet1Click, {}, kHidden),
    ITEM(Notepad1, "Notepad...", &W::Notepad1Click),
    ITEM(calculatorcounter1, "Counter...", &W::calculatorcounter1Click),
};

// DrawingsUpdate1 carries F4 yet starts hidden. The visible "Drawings Update" command is
// DrawingsUpdate2 in the Lottery menu.
const MenuRow kHelp1[] = {
    ITEM(Manual1, "Manual(&H)", &W::Manual1Click, Qt::Key_F1),
    ITEM(DrawingsUpdate1, "Drawings Update", &W::DrawingsUpdate1Click, Qt::Key_F4, kHidden),
    {},
    ITEM(Share1, "Share", &W::Share1Click),
    ITEM(VisitUsBlog1, "Visit Us Blog", &W::VisitUsBlog1Click),
    ITEM(VisitUsOnFacebook1, "Visit Us On Facebook", &W::VisitUsOnFacebook1Click),
    ITEM(VisitUsOnTwitter1, "Visit Us On Twitter", &W::VisitUsOnTwitter1Click),
    {},
    ITEM(CheckUpdate1, "Check Update", &W::CheckUpdate1Click, {}, kHidden),
    ITEM(VisitHomepage1, "Visit Homepage", &W::VisitHomepage1Click),
    ITEM(ContactUs1, "Contact Us", &W::ContactUs1Click),
    ITEM(SubmitBug1, "Submit Bug...", &W::SubmitBug1Click),
    {},
    ITEM(About1, "About...", &W::About1Click),
};

// Becomes PopupMenu1, which CreatePopupMenus attaches to MenuButtonOne.
const MenuRow kPopupMenu1[] = {
    ITEM(SaveSelectedNumbers1, "Save Selected", &W::SaveSelectedNumbers1Click),
    ITEM(LoadSelectedNumbers1, "Load Selected", &W::LoadSelectedNumbers1Click),
    {},
    ITEM(SelectAllNumbers1, "Select All", &W::SelectAllNumbers1Click),
    ITEM(ClearNumbers1, "Clear All...", &W::RzButton83Click),
    ITEM(Random1, "Random...", nullptr, {}, kHidden),
    ITEM(FullWheels1, "Full Wheels...", nullptr, {}, kHidden),
    ITEM(Wheels1, "Wheels...", nullptr, {}, kHidden),
    ITEM(Input1, "Input ...", &W::RzButton82Click, {}, kHidden),
    {},
    ITEM(BuildeTickets1, "Tickets Generate ", &W::BitBtnBuildClick),
};

// Becomes PopupMenu2 on MenuButtonTwo. Its Default1 row runs the same handler as
// BuildDefaultValue1 in the Filters menu.
const MenuRow kPopupMenu2[] = {
    ITEM(SelectAllFilters1, "Select All Filters", &W::SelectAllFilters1Click, {}, kHidden),
    ITEM(UnselectAllFilters1, "Unselect All Filters", &W::UnselectAllFilters1Click),
    {},
    ITEM(SaveFilters1, "Save All Filters ...", &W::SaveFilters1Click),
    ITEM(LoadFilters1, "Load All Filters...", &W::LoadFilters1Click),
    {},
    ITEM(ClearFiltersValue1, "Clear All Filter Conditions", &W::ClearFiltersValue1Click),
    ITEM(Default1, "Generate Default Conditions - Last 20 Drawings", &W::Default1Click),
    ITEM(GenerateCurrentDrawingsCondition1, "Generate Current Drawings Condition", &W::GenerateCurrentDrawingsCondition1Click),
    ITEM(GenerateDefaultConditionLeast2Drawings1, "Generate Default Conditions - Last 2 Drawings", &W::GenerateDefaultConditionLeast2Drawings1Click),
    ITEM(GenerateDefaultConditionLeast3Drawings1, "Generate Default Conditions - Last 3 Drawings", &W::GenerateDefaultConditionLeast3Drawings1Click),
    ITEM(GenerateDefaultConditionLeast5Drawings1, "Generate Default Conditions - Last 5 Drawings", &W::GenerateDefaultConditionLeast5Drawings1Click),
    ITEM(GenerateDefaultConditionLeast20Drawings1, "Generate Default Conditions - Last 10 Drawings", &W::GenerateDefaultConditionLeast20Drawings1Click),
    ITEM(GenerateDefaultConditionLeast30Drawings1, "Generate Default Conditions - Last 30 Drawings", &W::GenerateDefaultConditionLeast30Drawings1Click),
    ITEM(GenerateDefaultConditionTheLast50Drawings1, "Generate Default Conditions - Last 50 Drawings", &W::GenerateDefaultConditionTheLast50Drawings1Click),
    {},
    ITEM(FilteringNow1, "Start Filtering...", &W::BitBtnFilteringClick),
    {},
    ITEM(FiltersReport1, "Filters Report", &W::ShowLastFilteringReport1Click),
};

// Becomes PopupMenu3 on MenuButtonThree. It is the only table with a SUBMENU row, so AddItems
// recurses once here.
const MenuRow kPopupMenu3[] = {
    ITEM(SaveToTxtFile2, "Save To Txt File", &W::SaveToTxtFile1Click),
    ITEM(LoadFromTxtFile2, "Load From Txt File", &W::LoadFromTxtFile1Click),
    ITEM(Goto1, "Goto Specify Page", &W::Goto1Click, {}, kHidden),
    ITEM(SavetoTicketsFile2, "Save Tickets File", &W::SavetoTicketsFile1Click, {}, kHidden),
    ITEM(LoadTicketsFile2, "Load Tickets File", &W::LoadTicketsFile1Click, {}, kHidden),
    {},
    ITEM(AddaTicket1, "Add Ticket...", &W::AddaTicket1Click),
    ITEM(DeleteaTicket1, "Delete Ticket...", &W::DeleteaTicket1Click),
    ITEM(ArraySmallBig2, "Array: Low->High", &W::ArraySmallBig1Click),
    ITEM(CopySelected1, "Copy Selected...", &W::CopySelected1Click),
    ITEM(AddBonusNumber2, "Add Bonus Number", &W::AddBonusNumber1Click),
    ITEM(StatNumbersCont2, "Numbers Hits", &W::StatNumbersCont1Click),
    {},
    ITEM(DeleteTagX2, "Delete 'x' Tag Tickets", &W::DeleteTagX1Click),
    ITEM(DeleteTag2, "Delete  ' ' Tag Tickets", &W::DeleteTag1Click),
    ITEM(ClearTickets2, "Clear All Tickets...", &W::ClearTickets1Click),
    ITEM(PrintTickets2, "Print Tickets", &W::BitBtnPrintClick),
    {},
    SUBMENU(LoadDrawings1, "Load Drawings...", kLoadDrawings1),
    {},
    ITEM(FormateExport1, "Formate Export...", &W::RzBitBtn13Click),
    ITEM(NumbersStatistics1, "Tickets Numbers Statistics", &W::RzBitBtn11Click),
    {},
    ITEM(ShowLastFilteringReport1, "Filters Report", &W::ShowLastFilteringReport1Click),
};

// The trailing separator divides these rows from the items AddBeforeNumbersItems appends right
// after this table is built.
const MenuRow kPopupMenu4[] = {
    ITEM(PickHotNumbersLast10Drawings1, "Pick Hot Numbers (Last 10 Drawings)", &W::PickHotNumbersLast10Drawings1Click),
    ITEM(PickHotNumbersLast20Drawings1, "Pick Hot Numbers (Last 20 Drawings)", &W::PickHotNumbersLast20Drawings1Click),
    ITEM(PickHotNumbersLast30Drawings1, "Pick Hot Numbers (Last 30 Drawings)", &W::PickHotNumbersLast30Drawings1Click),
    ITEM(PickHotNumbersLast50Drawings1, "Pick Hot Numbers (Last 50 Drawings)", &W::PickHotNumbersLast50Drawings1Click),
    {},
    ITEM(PickColdNumbersLast10Drawings1, "Pick Cold Numbers (Last 10 Drawings)", &W::PickColdNumbersLast10Drawings1Click),
    ITEM(PickColdNumbersLast20Drawings1, "Pick Cold Numbers (Last 20 Drawings)", &W::PickColdNumbersLast20Drawings1Click),
    ITEM(PickColdNumbersLast30Drawings1, "Pick Cold Numbers (Last 30 Drawings)", &W::PickColdNumbersLast30Drawings1Click),
    ITEM(PickColdNumbersLast50Drawings1, "Pick Cold Numbers (Last 50 Drawings)", &W::PickColdNumbersLast50Drawings1Click),
    {},
};

// Becomes PopupMenu5 on RzMenuButton1.
const MenuRow kPopupMenu5[] = {
    ITEM(PickHotNumbers1, "Pick Hot Numbers", &W::PickHotNumbers1Click),
    ITEM(PickColdNumbers1, "Pick Cold Numbers", &W::PickColdNumbers1Click),
    {},
    ITEM(Least1DrawingsSUMValue1, "The Last 1 Drawing SUM Value", &W::Least1DrawingsSUMValue1Click),
    ITEM(Least2DrawingsSUMValue1, "The Last  2 Drawings SUM Value", &W::Least2DrawingsSUMValue1Click),
    ITEM(Least3DrawingsSUMValue1, "The Last 3 Drawings SUM Value", &W::Least3DrawingsSUMValue1Click),
    ITEM(Least5DrawingsSUMValue1, "The Last 5 Drawings SUM Value", &W::Least5DrawingsSUMValue1Click),
    ITEM(Least10DrawingsSUMValue1, "The Last 10 Drawings SUM Value", &W::Least10DrawingsSUMValue1Click),
    ITEM(Least15DrawingsSUMValue1, "The Last 15 Drawings SUM Value", &W::Least15DrawingsSUMValue1Click),
    ITEM(Least20DrawingsSUMValue1, "The Last 20 Drawings SUM Value", &W::Least20DrawingsSUMValue1Click),
    ITEM(Least30DrawingsSUMValue1, "The Last 30 Drawings SUM Value", &W::Least30DrawingsSUMValue1Click),
};
#undef ITEM
#undef SUBMENU

// Walks the rows in order, appends each one to menu, and writes the new QMenu or QAction into the
// window member named by the row. An empty span adds nothing. Nesting depth follows the tables: a
// submenu's own rows go through the same function.
void AddItems(TfrmMaim& window, QMenu* menu, std::span<const MenuRow> rows) {
    for (const MenuRow& row : rows) {
        // Submenu is tested first because SUBMENU rows also have a null Item. Swapping the
        // branches would turn every submenu into a separator.
        if (row.Submenu) {
            // QMenu::addMenu with a title creates the submenu with this menu as its owner, so no
            // separate delete is needed.
            QMenu* sub = menu->addMenu(row.Caption);
            sub->setObjectName(row.Name);
            // The pointer is stored before the submenu is filled. Its own rows then store their
            // actions through the same window.
            window.*row.Submenu = sub;
            AddItems(window, sub, row.SubItems);
        } else if (!row.Item) {
            menu->addSeparator();
        } else {
            // addAction with text creates an action owned by menu.
            QAction* item = menu->addAction(row.Caption);
            item->setObjectName(row.Name);
            // Rows that left Shortcut at {} carry Qt::Key_unknown and get no shortcut.
            if (row.Shortcut.key() != Qt::Key_unknown) item->setShortcut(QKeySequence(row.Shortcut));
            item->setVisible(row.Visible);
            // Without a handler the action is still built and stored, but nothing here reacts when
            // it triggers.
            if (row.OnClick) ConnectGuarded(item, &QAction::triggered, &window, row.OnClick);
            window.*row.Item = item;
        }
    }
}

// One top-level menu or popup: the member that receives the QMenu, its object name, and the rows
// that fill it.
struct MenuTable {
    QMenu* TfrmMaim::*Menu;
    const char* Name;
    const char* Caption;  // main menu only
    std::span<const MenuRow> Items;
};

}  // namespace

// Does the same steps as the action branch of AddItems, but takes a QKeySequence, treats an empty
// one as no shortcut, and returns the action instead of storing it. Callers like
// AddBeforeNumbersItems keep the pointer themselves.
QAction* TfrmMaim::AddItem(QMenu* menu, const char* name, const QString& caption, Handler handler,
                           const QKeySequence& shortcut, bool visible) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    item->setVisible(visible);
    if (handler) ConnectGuarded(item, &QAction::triggered, this, handler);
    return item;
}

// Builds the menu bar as a child of the window and installs it. Each top-level menu is then filled
// from its table, in the table's order from left to right.
void TfrmMaim::CreateMainMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    setMenuBar(MainMenu1);
    // Static, so the table is built once and kept for later calls.
    static const MenuTable menus[] = {
        {&W::Lottery1, "Lottery1", "&Lottery(&I)", kLottery1},
        {&W::Statistics1, "Statistics1", "Statistics", kStatistics1},
        {&W::Filters1, "Filters1", "&Filters(&F)", kFilters1},
        {&W::Tickets1, "Tickets1", "&Tickets(&T)", kTickets1},
        {&W::System1, "System1", "&System(S)", kSystem1},
        {&W::Help1, "Help1", "&Help(H)", kHelp1},
    };
    for (const MenuTable& m : menus) {
        QMenu* menu = MainMenu1->addMenu(m.Caption);
        menu->setObjectName(m.Name);
        // Stores the menu in its member before AddItems fills it, so the member is already set
        // while the rows are added.
        this->*m.Menu = menu;
        AddItems(*this, menu, m.Items);
    }
}

// Builds each popup as a child of the window and fills it from its table, then hands each one to
// its button. The buttons must already exist, since the last five statements dereference them.
void TfrmMaim::CreatePopupMenus() {
    static const MenuTable popups[] = {
        {&W::PopupMenu1, "PopupMenu1", nullptr, kPopupMenu1}, {&W::PopupMenu2, "PopupMenu2", nullptr, kPopupMenu2},
        {&W::PopupMenu3, "PopupMenu3", nullptr, kPopupMenu3}, {&W::PopupMenu4, "PopupMenu4", nullptr, kPopupMenu4},
        {&W::PopupMenu5, "PopupMenu5", nullptr, kPopupMenu5},
    };
    for (const MenuTable& m : popups) {
        auto* menu = new QMenu(this);
        menu->setObjectName(m.Name);
        this->*m.Menu = menu;
        AddItems(*this, menu, m.Items);
        // Compares pointers to members, so only PopupMenu4 gets the extra items. They come after
        // its table rows, including the trailing separator. PopupMenu4 is already assigned above,
        // which AddBeforeNumbersItems relies on.
        if (m.Menu == &W::PopupMenu4) AddBeforeNumbersItems();
    }

    // Each button shows its popup through setMenu. The popups stay owned by the window.
    MenuButtonOne->setMenu(PopupMenu1);
    MenuButtonTwo->setMenu(PopupMenu2);
    MenuButtonThree->setMenu(PopupMenu3);
    pickRzMenuButton->setMenu(PopupMenu4);
    RzMenuButton1->setMenu(PopupMenu5);
}

// "Last Drawing Numbers" .. "Last 10 Drawings Numbers", then the hidden "Un-Before n" items,
// all on one handler that tells them apart by Tag.
void TfrmMaim::AddBeforeNumbersItems() {
    // Tags 1 to 10 make visible items and tags 11 to 20 make hidden ones. For example, tag 13
    // gives the caption "Un-Before 3 Drawings Numbers" and the name "UnBefore3Numbers1".
    for (int tag = 1; tag <= 20; ++tag) {
        QString caption, name;
        if (tag == 1) {
            // Tag 1 has its own singular caption and name, and does not use the numbered pattern.
            caption = "Last Drawing Numbers", name = "Before1Numbers1";
        } else if (tag <= 10) {
            caption = QString("Last %1 Drawings Numbers").arg(tag), name = QString("Before%1Numbers1").arg(tag);
        } else {
            caption = QString("Un-Before %1 Drawings Numbers").arg(tag - 10);
            name = QString("UnBefore%1Numbers1").arg(tag - 10);
        }
        // Adds one separator between the visible group and the hidden group, just before the first
        // hidden item.
        if (tag == 11) PopupMenu4->addSeparator();
        // The temporary byte array from toLatin1 lives until the end of this statement, which
        // covers AddItem's setObjectName call. The last argument makes only tags 1 to 10 visible.
        QAction* item = AddItem(PopupMenu4, name.toLatin1().constData(), caption, &TfrmMaim::Before1Numbers1Click,
                                QKeySequence(), tag <= 10);
        // Stores the tag on the action, so the shared handler can tell the 20 items apart.
        SetTag(item, tag);
        // Stores tag n in slot n-1, so slots 0 to 9 hold the visible items and 10 to 19 the hidden
        // ones. BeforeNumbersItems needs at least 20 entries.
        BeforeNumbersItems[static_cast<size_t>(tag - 1)] = item;
    }
}
