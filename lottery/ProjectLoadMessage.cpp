/*
 * Turns the outcome of settling an unfinished project load into the text of the player's box.
 * TSettled sorts the load's targets into three groups through Add: a target keeps the first group
 * it was added to, and Rest puts every target not yet placed among those as before, so the order
 * of the caller's Add calls decides where each target ends up. Told writes one sentence for each
 * group that is not empty. SettledLoadNotice puts a headline saying how a followed record was
 * settled before those sentences, and lists the earlier build's unmarked copies.
 * UnfollowedRecordNotice first says why the record was moved aside.
 */
#include "lottery/ProjectLoadMessage.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cctype>

namespace {

// "a", "a and b", "a, b and c" in the order of the targets' table, with a capital first letter.
std::string Listed(std::vector<const TLoadTarget*> targets) {
    // Every pointer points into kLoadTargets, so sorting them by address puts them in the table's
    // order.
    std::sort(targets.begin(), targets.end());  // the table's order
    std::string text;
    // Example: the tickets and the random lines give "The tickets and the random lines"; three
    // targets give "a, b and c".
    for (size_t i = 0; i < targets.size(); ++i)
        text += (i == 0 ? "" : i + 1 == targets.size() ? " and " : ", ") + std::string(targets[i]->Role);
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The group's sentence, its verb agreeing with it.
std::string Said(const std::vector<const TLoadTarget*>& targets, const std::string& one, const std::string& many) {
    // The singular verb needs exactly one target whose One is set: the working state alone says
    // "now comes", but the tickets alone still say "now come".
    const bool single = targets.size() == 1 && targets[0]->One;
    return Listed(targets) + " " + (single ? one : many);
}

// `project` as the record names it ("" when it does not).
std::string Told(const TSettled& settled, const std::string& project) {
    const std::string named = "the project \"" + CutInput(project) + "\"";
    const std::string before = project.empty() ? "before the load" : "before " + named + " was loaded";
    const std::string again = project.empty() ? "load that project again" : "load " + named + " again";
    std::string text;
    if (!settled.FromProject.empty())
        text += Said(settled.FromProject, "now comes", "now come") + " from " + named + ".\n";
    if (!settled.AsBefore.empty())
        text += Said(settled.AsBefore, "is as it was", "are as they were") + " " + before + ".\n";
    if (!settled.LeftAsTheyAre.empty())
        text += Said(settled.LeftAsTheyAre, "was left as it is", "were left as they are") +
                ": no whole copy to take their place was found, so the load may have changed them. Should they "
                "come from the project, " +
                again + ".\n";
    // Each group's sentence ends in a line break; the last one is dropped so the box does not end
    // in an empty line.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string Ended(TLoadSettled how) {
    switch (how) {
    case TLoadSettled::BeforeAnyChange: return " before it changed anything: nothing was changed.";
    case TLoadSettled::Finished: return "; it has now been finished.";
    case TLoadSettled::Undone: return "; it has been undone.";
    }
    // Reached only for a value outside the enumeration; the headline then gets no ending.
    return {};
}

}  // namespace

void TSettled::Add(std::vector<const TLoadTarget*> TSettled::*group, const TLoadTarget& target) {
    // A target already in any group stays where it is, so the box tells of it once, in the group
    // it first went into.
    for (auto g : {&TSettled::FromProject, &TSettled::AsBefore, &TSettled::LeftAsTheyAre})
        if (std::find((this->*g).begin(), (this->*g).end(), &target) != (this->*g).end()) return;
    (this->*group).push_back(&target);
}

void TSettled::Rest() {
    // The filters are in the table too, so they are counted as before unless an earlier Add placed
    // them.
    for (const TLoadTarget& target : kLoadTargets) Add(&TSettled::AsBefore, target);
}

std::string SettledLoadNotice(const TLoadJournal& journal, TLoadSettled how, const TSettled& settled,
                              const std::vector<std::string>& earlierCopies) {
    std::string text = "The last load of the project \"" + CutInput(journal.Project) + "\" was left unfinished" +
                       Ended(how) + "\n" + Told(settled, journal.Project);
    if (earlierCopies.empty()) return text;
    std::string list;
    for (const std::string& path : earlierCopies) list += (list.empty() ? "\"" : ", \"") + path + "\"";
    return text +
           "\nAn earlier version of the program set the load's copies aside under names that files of yours "
           "could have, so they were left as they are: " +
           list + ". Remove them once you no longer need them.";
}

std::string UnfollowedRecordNotice(const TJournalRead& read, const std::string& kept, TSettled settled) {
    std::string notice;
    if (read.State == TJournalState::NotAFile)
        notice = "Something other than a file stood where the program keeps the record of a project load, \"" +
                 read.Journal.Path + "\". It was moved to \"" + kept + "\".\n\n";
    else
        notice = (read.State == TJournalState::NamesFilesElsewhere
                      ? "The record of the last project load names files outside this program folder: it was "
                        "written before the folder was moved or copied, or by an older version. Nothing outside "
                        "the folder was changed."
                      : "The record of the last project load " + read.Why + ", so it was not followed.") +
                 "\nIt was kept as \"" + kept + "\".\n\n";
    // Nothing was put back, so the box lists no target at all.
    if (settled.AsBefore.empty())
        return notice + "Nothing was changed: no copy that a project load sets aside was found in this folder.";
    // `settled` is a copy, so only this box's groups change: every target not already put back is
    // told of as left as it is.
    for (const TLoadTarget& target : kLoadTargets) settled.Add(&TSettled::LeftAsTheyAre, target);
    return notice + "The copies the load had set aside in this folder were put back.\n" +
           Told(settled, read.Journal.Project);
}
