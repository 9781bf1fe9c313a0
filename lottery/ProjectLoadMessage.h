#pragma once
// What the player is told of a project load that was left unfinished and has been settled: for
// each of the load's targets, whether it now comes from the project, is as it was before the
// load, or was left as it is.
#include "lottery/ProjectLoadRecord.h"

#include <string>
#include <vector>

// What a settle left, by target.
struct TSettled {
    std::vector<const TLoadTarget*> FromProject, AsBefore, LeftAsTheyAre;

    // Into `group`, unless the target is told of already.
    void Add(std::vector<const TLoadTarget*> TSettled::*group, const TLoadTarget& target);
    // Every target the load did not reach is as it was.
    void Rest();
};

// How a load that its whole record tells of was settled.
enum class TLoadSettled { BeforeAnyChange, Finished, Undone };

// The box for such a load. `earlierCopies`: the unmarked copies an earlier build's load left,
// which stay where they are.
std::string SettledLoadNotice(const TLoadJournal& journal, TLoadSettled how, const TSettled& settled,
                              const std::vector<std::string>& earlierCopies);

// The box for a load whose record could not be followed and was moved to `kept`, settled from
// the copies set aside in the folder (none were put back when `settled` has nothing as before).
std::string UnfollowedRecordNotice(const TJournalRead& read, const std::string& kept, TSettled settled);
