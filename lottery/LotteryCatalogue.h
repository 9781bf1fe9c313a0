#pragma once
// The lottery catalogue (table lottery) as the Select Lottery and Create a New Lottery dialogs
// use it: the states of a group, the lotteries of a state, a new row, and the choice written to
// Lottery_Set.ini. Every value reaches SQL as a bound parameter.
#include "lottery/LotteryLoad.h"

#include <string>
#include <vector>

class TADOQuery;
class TRzRegIniFile;

// The regions of the catalogue, in the order of the group lists.
const std::vector<std::string>& LotteryGroups();

// Opens on `query` the states or countries of `group` (field 0), in ascending order.
void OpenGroupStates(TADOQuery& query, const std::string& group);
// Opens on `query` every lottery of `group` and `state` and makes the first one current.
void OpenStateLotteries(TADOQuery& query, const std::string& group, const std::string& state);

// The current row of a query opened by OpenStateLotteries as section PlayLottery's values.
// Throws EConvertError when From, Match or Bouns is not an integer.
TPlayLottery PlayLotteryOfRow(TADOQuery& query);

// Section SelectForm of Lottery_Set.ini: the list indexes and the record shown last.
struct TSelectFormChoice {
    int Group = 0;
    int State = 0;
    int RecNo = 0;
};
TSelectFormChoice ReadSelectFormChoice(const TRzRegIniFile& ini);

// Writes sections PlayLottery and SelectForm of the file `ini` points at, in one replacement.
void WriteChosenLottery(TRzRegIniFile& ini, const TPlayLottery& play, const TSelectFormChoice& choice);

// A lottery to add to the catalogue, as the new-lottery dialog's lists and edit give it.
struct TNewLottery {
    std::string Group, State, Name, From, Match;
};

// The name stored for `typed`: without surrounding blanks.
std::string NewLotteryName(const std::string& typed);
// "<name><Match><From>.dat", the drawings file of a new lottery.
std::string NewLotteryFile(const TNewLottery& lottery);

// Why the lottery cannot be added, "" when it can: an empty name, a name that cannot be a
// folder name or whose drawings file name would be too long, a name already in the catalogue.
// `edit` is left open on the rows of that name.
std::string NewLotteryRefusal(TADOQuery& edit, const TNewLottery& lottery);

// Appends the lottery's row (name stored without surrounding blanks, Bouns "0") through `edit`.
void AppendNewLottery(TADOQuery& edit, const TNewLottery& lottery);
