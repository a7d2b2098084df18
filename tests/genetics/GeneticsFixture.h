#pragma once
// The genetics window through action 117 beside the main window, with the simulated synth
// on the loopback, stores of named sounds and a scripted 0/1 source for every run.
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <memory>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

#include "support/MenuCommand.h"
#include "app/Menu_Module.h"
#include "app/menus/NamedMenuBar.h"
#include "banks/BankManagerModels.h"
#include "banks/BanksFixture.h"
#include "banks/Librarian.h"
#include "banks/RenWin.h"
#include "genetics/SndMut.h"
#include "model/A_____Aq.h"
#include "model/QLoadStr.h"
#include "support/TestImages.h"

namespace geneticstest {

class GeneticsTest : public bankstest::BanksTest {
protected:
    void TearDown() override
    {
        delete Win::RenWinOpen();
        BanksTest::TearDown();
    }

    // Fresh state for a model, with distinct images in the banks the tests breed from.
    void startModel(int model)
    {
        start(model);
        QLoadStr::LoadBankLetters();
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 10; ++p) {
                mQ_SND& r = Q_SND[size_t(b)][size_t(p)];
                r.Data = patternedImage(unsigned(b * 100 + p), model == ModelMicroQ);
                r.SetName(bankstest::soundName(b, p));
            }
    }

    // The window through the editor's action, in front and active.
    SndMut& open()
    {
        window();
        Menu_Module::EditorAction(117);
        SndMut* w = Win::SndMutOpen();
        EXPECT_NE(w, nullptr);
        w->NewRandomSource = [] { return scripted(); };
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return *w;
    }

    // An irregular, repeatable run of draws.
    static Breeding::Draw scripted()
    {
        return [n = 0]() mutable {
            ++n;
            return (n * 5 + n / 7) % 3 == 0 ? 1 : 0;
        };
    }

    static void command(SndMut& w, const char* name) { runMenuCommand(w, name); }

    static void chooseBank(QPushButton* button, int row) { button->menu()->actions().at(row)->trigger(); }

    static void clickRow(QTableWidget* list, int row)
    {
        list->scrollToItem(list->item(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row, 0)).center());
    }

    static void clickHeading(PanelList* list, int column)
    {
        QHeaderView* h = list->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(h->sectionViewportPosition(column) + 10, h->height() / 2));
    }

    // Picks both parents and breeds with the button of `method`.
    static void breed(SndMut& w, int method, int mother = 3, int father = 7)
    {
        w.PrList(0)->selectRow(mother);
        w.PrList(1)->selectRow(father);
        w.GenR(method)->click();
    }

    // The rows of a kid list: "number:name" with the name trimmed.
    static QStringList rows(const PanelList* list)
    {
        QStringList out;
        const QAbstractItemModel* m = list->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString() + ":" + m->index(r, 1).data().toString().trimmed();
        return out;
    }

    static int selectedRow(const QAbstractItemView* view)
    {
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // Drops a "Panel" drag of this process's lists (or data of another type) on a list, as
    // the desktop would.
    static void drop(PanelList* list, const QString& payload, const QString& type = PanelMimeType)
    {
        std::unique_ptr<QMimeData> mime(type == PanelMimeType ? panelMimeData(payload) : new QMimeData);
        if (type != PanelMimeType)
            mime->setData(type, payload.toUtf8());
        const QPoint at = list->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &dropped);
    }

    // The edit-buffer dump the synth gets for an image: sound mode, or instrument `ins`.
    QByteArray bufferDump(const QByteArray& image, int ins = -1) const
    {
        QByteArray m = QByteArray::fromHex("F03E").append(char(Q_Synth)).append('\0').append('\x10');
        m.append(ins < 0 ? QByteArray::fromHex("2000") : QByteArray::fromHex("30").append(char(ins)));
        return m + synth->toNative(image) + QByteArray::fromHex("00F7");
    }
};

} // namespace geneticstest
