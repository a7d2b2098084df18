#pragma once
// The bank-browser fixture (main window, FakeSynth on the loopback, stores with named
// records) plus fresh offline stores and snapshot state, and no offline windows left.
#include <QTableWidget>

#include "banks/BanksFixture.h"
#include "banks/OfflineSounds.h"
#include "banks/PhanSnd.h"
#include "files/ZAV_FileM_Module.h"
#include "model/QSnapShots.h"

namespace offlinetest {

class OfflineTest : public bankstest::BanksTest {
protected:
    void SetUp() override
    {
        resetOffline();
        bankstest::BanksTest::SetUp();
    }
    void TearDown() override
    {
        resetOffline();
        ZAV_FileM_Module::setDialogHook({});
        UserMessage::setAskHook({});
        bankstest::BanksTest::TearDown();
    }
    static void resetOffline()
    {
        Win::destroyPhanSnd();
        OfflineSounds::ResetStores();
        QSnapShots::ClearSnapShots();
        Win_Open_SN = 0;
        GONOT = false;
    }

    // A named 384-byte sound image.
    static mQ_SND namedSound(const QByteArray& name, char fill = 1)
    {
        mQ_SND r;
        r.Data = QByteArray(384, fill);
        r.SetName(name);
        return r;
    }

    // Every file dialog answers `path` (empty: cancelled).
    void answerDialogs(const QString& path)
    {
        ZAV_FileM_Module::setDialogHook([path](const ZAV_FileM_Module::DialogRequest&) -> std::optional<QString> {
            if (path.isEmpty())
                return std::nullopt;
            return path;
        });
    }

    // Clicks a table cell (left: on release; right: the context menu).
    static void clickCell(QTableWidget* t, int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        t->scrollToItem(t->item(row, column));
        const QRect r = t->visualItemRect(t->item(row, column));
        QTest::mouseClick(t->viewport(), button, Qt::NoModifier, r.center());
    }
};

} // namespace offlinetest
