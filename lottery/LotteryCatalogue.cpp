/*
 * Reads and writes the lottery catalogue table and the chosen lottery for the selection and
 * new-lottery dialogs. OpenGroupStates and OpenStateLotteries reopen the caller's query with bound
 * parameters, and PlayLotteryOfRow turns its current row into the values that WriteChosenLottery
 * stores together with the dialog's list positions. For a new lottery, NewLotteryRefusal is meant
 * to run before AppendNewLottery: it checks the trimmed name and the derived file name as path
 * components, then looks for a duplicate, while AppendNewLottery reopens the whole table and posts
 * the row.
 */
#include "lottery/LotteryCatalogue.h"

#include "platform/Dataset.h"
#include "platform/IniFile.h"
#include "platform/LineReader.h"

const std::vector<std::string>& LotteryGroups() {
    // SelectForm's Group is stored as a list index, so the order here decides which group a saved
    // index means.
    static const std::vector<std::string> groups = {"United States", "Canada", "Other"};
    return groups;
}

void OpenGroupStates(TADOQuery& query, const std::string& group) {
    // The query may still be open on an earlier statement, so it is closed before its SQL is
    // replaced.
    query.Close();
    // Grouping by Country_State gives one row per state, however many lotteries it has.
    query.SetSQL("select Country_State from lottery where Groups=? group by Country_State");
    query.Open({SqlValue{group}});
}

void OpenStateLotteries(TADOQuery& query, const std::string& group, const std::string& state) {
    query.Close();
    query.SetSQL("select * from lottery where Groups=? and Country_State=?");
    query.Open({SqlValue{group}, SqlValue{state}});
    // Making the first row current lets PlayLotteryOfRow read a lottery straight after opening.
    query.First();
}

TPlayLottery PlayLotteryOfRow(TADOQuery& query) {
    TPlayLottery play;
    play.LotteryName = query.FieldByName("Lottery_Name").AsString();
    play.MaxNumber = query.FieldByName("From").AsInteger();
    play.DigitCount = query.FieldByName("Match").AsInteger();
    play.BonusCount = query.FieldByName("Bouns").AsInteger();
    play.LotteryFile = query.FieldByName("Lottery_File").AsString();
    return play;
}

TSelectFormChoice ReadSelectFormChoice(const TRzRegIniFile& ini) {
    TSelectFormChoice choice;
    choice.Group = ini.ReadInteger("SelectForm", "Group", 0);
    choice.State = ini.ReadInteger("SelectForm", "State", 0);
    choice.RecNo = ini.ReadInteger("SelectForm", "RecNo", 0);
    return choice;
}

void WriteChosenLottery(TRzRegIniFile& ini, const TPlayLottery& play, const TSelectFormChoice& choice) {
    // The eight writes are bracketed so that both sections are stored as one replacement.
    ini.BeginUpdate();
    ini.WriteString("PlayLottery", "LotteryName", play.LotteryName);
    ini.WriteInteger("PlayLottery", "From", play.MaxNumber);
    ini.WriteInteger("PlayLottery", "Match", play.DigitCount);
    ini.WriteInteger("PlayLottery", "Bouns", play.BonusCount);
    ini.WriteString("PlayLottery", "LotteryFile", play.LotteryFile);
    ini.WriteInteger("SelectForm", "Group", choice.Group);
    ini.WriteInteger("SelectForm", "State", choice.State);
    ini.WriteInteger("SelectForm", "RecNo", choice.RecNo);
    ini.EndUpdate();
}

// Surrounding blanks go, e.g. "  Ohio Pick-3 " is stored as "Ohio Pick-3".
std::string NewLotteryName(const std::string& typed) { return std::string(TrimText(typed)); }

std::string NewLotteryFile(const TNewLottery& lottery) {
    // Match and From are the dialog's texts, joined without separators: name "Ohio", Match "3",
    // From "9" gives "Ohio39.dat".
    return NewLotteryName(lottery.Name) + lottery.Match + lottery.From + ".dat";
}

std::string NewLotteryRefusal(TADOQuery& edit, const TNewLottery& lottery) {
    const std::string name = NewLotteryName(lottery.Name);
    if (name.empty()) return "Lottery Name is empty!";
    // The name becomes the lottery's folder and the start of its drawings file's name.
    if (!IsPlainPathComponent(name))
        return name.size() > kMaxPathComponent ? "Lottery Name is too long!"
                                               : "Lottery Name cannot be used as a folder name!";
    // A name that fits as a folder can still fail here: 97 characters plus "3", "9" and ".dat" is
    // 103, over kMaxPathComponent (100).
    if (!IsPlainPathComponent(NewLotteryFile(lottery))) return "Lottery Name is too long!";
    edit.Close();
    edit.SetSQL("select * from lottery where Lottery_Name=?");
    edit.Open({SqlValue{name}});
    // The lookup uses the trimmed name, as it would be stored, so "Ohio " and "Ohio" count as the
    // same lottery.
    if (!edit.IsEmpty()) return "Lottery Name already exist!";
    return {};
}

void AppendNewLottery(TADOQuery& edit, const TNewLottery& lottery) {
    edit.Close();
    edit.SetSQL("select * from lottery");
    edit.Open();
    edit.Append();
    const std::string values[] = {lottery.Group, lottery.State, NewLotteryName(lottery.Name), lottery.From,
                                  lottery.Match, "0",           NewLotteryFile(lottery)};
    // Fields are filled by position, so the order of values must follow the table's columns:
    // group, state, name, From, Match, Bouns, file.
    for (int f = 0; f < 7; ++f) edit.Fields(f).SetAsString(values[f]);
    edit.Post();
}
