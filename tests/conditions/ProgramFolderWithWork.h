#pragma once
// The default lottery in a program folder laid out as at start-up, with work to save: the
// ground of the tests that run the real savers. Players' own files go to `players`.
#include "common/TestAppDir.h"
#include "lottery/LotteryLoad.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "platform/Dataset.h"

#include <gtest/gtest.h>

class ProgramFolderWithWork : public ::testing::Test {
protected:
    TestAppDir app;
    TempDir players;
    TADOConnection db;
    TLotterySettings lottery;

    void SetUp() override {
        db.Open(TDataMod::LotteryDatabasePath(app.Path()));
        lottery.AppDir = app.Path();
        ApplyPlayLottery(lottery, TPlayLottery());
        ASSERT_EQ(PrepareLotteryFolder(lottery), "");
        app.WriteFile("Data/Tickets.Txt", "1k2k3ktw4k5k6ktwp");
        app.WriteFile("randomlines.txt", "123\r\n");
        app.WriteFile("Drawings/d.dat", "1/2/2014 1 2 3\r\n");
    }
};
