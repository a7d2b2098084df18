/*
 * Builds the "Sound Selector" dialog: six bank buttons and a two-column program list filled from
 * Q_SND. ShowMe sets TypeX, and each user selection in the list copies the section named by TypeX
 * from that program through SectionCopy, into the drum map or the sound. The list is refilled with
 * its signals blocked, so only a user's pick applies anything. Typed keys go to SNDdsp::PlayNoteON
 * when it is set. Win keeps one window at a time in a QPointer.
 */
#include "sound/SndSelector.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "banks/BankRows.h"
#include "drum/Drum_Module.h"
#include "model/Public_Properties_Module.h"
#include "sound/SectionCopy.h"
#include "sound/SNDdsp.h"
#include "ui/ListColumns.h"
#include "ui/ToolWindowKeys.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;


SndSelector::SndSelector(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SndSelector"));
    setWindowTitle(QStringLiteral("Sound Selector"));
    ToolWindowKeys::install(this);
    // Closing deletes the window, which nulls the QPointer in Win, so the next Win::SndSelector()
    // builds a fresh one with every bank button shown again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(228, 557);
    const int lefts[] = {7, 43, 79, 115, 151, 188};
    const char* captions[] = {"A", "B", "C", "X", "D", "E"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setGeometry(lefts[i], 6, i < 4 ? 30 : 31, 22);
        b->setAutoDefault(false);
        // The button's index is its bank number, so the order of lefts and captions fixes the
        // numbering: "X" is bank 3, "D" 4 and "E" 5.
        connect(b, &QPushButton::clicked, this, [this, i] { BankSel(i); });
        banks_[size_t(i)] = b;
    }
    list_ = new QTableWidget(0, 2, this);
    list_->setGeometry(0, 40, 228, 481);
    list_->horizontalHeader()->hide();
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(16);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFont(QFont(QStringLiteral("Helvetica"), 12));
    ListColumns::keepInView(list_); // a long name shows whole, drawn narrower
    list_->setStyleSheet(QStringLiteral("QTableWidget { background: black; color: cyan; }"
                                        "QTableWidget::item:selected { color: black; }"));
    connect(list_, &QTableWidget::itemSelectionChanged, this, &SndSelector::PrList_Change);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(74, 527, 80, 22);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    // Opening: the microQ has no bank X and one drum bank.
    if (Q_Synth == ModelMicroQ) {
        banks_[3]->hide();
        banks_[5]->hide();
    }
    // A new window lists bank A before it is shown.
    BankSel(0);
}

void SndSelector::ShowMe(const QString& kind)
{
    TypeX = kind;
    if (kind == QLatin1String("MOD") || kind == QLatin1String("SLT")) {
        // Nothing shows these again; they stay hidden until the window is destroyed.
        banks_[4]->hide();
        banks_[5]->hide();
    }
    // The modality is set before show(), which returns at once; the caller does not wait for a
    // choice.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void SndSelector::BankSel(int bank)
{
    if (bank < 0 || bank >= SoundRows)
        return;
    // Blocks itemSelectionChanged while the list is rebuilt, so clearing and refilling never copy
    // a section.
    const QSignalBlocker quiet(list_);
    list_->clearContents();
    BankCur = bank;
    // Banks from DrumRowFirst on list DrumPrograms rows; the others list Programs rows.
    const int rows = bank >= DrumRowFirst ? DrumPrograms : Programs;
    list_->setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        list_->setItem(i, 0, new QTableWidgetItem(BankRows::soundLabel(bank, i)));
        list_->setItem(i, 1, new QTableWidgetItem(QString::fromLatin1(Q_SND[size_t(bank)][size_t(i)].Name())));
    }
    // The program labels are shown whole: their column takes the widest one's width.
    list_->resizeColumnToContents(0);
    // No row is left selected, so the first click on any row, row 0 included, changes the
    // selection and applies.
    list_->clearSelection();
    list_->setCurrentItem(nullptr);
}

void SndSelector::PrList_Change()
{
    const QList<QTableWidgetItem*> chosen = list_->selectedItems();
    // A selection that became empty applies nothing.
    if (chosen.isEmpty())
        return;
    const int row = chosen.first()->row();
    Action(Q_SND[size_t(BankCur)][size_t(row)]);
}

void SndSelector::Action(const mQ_SND& snd)
{
    // Into the drum map in drum mode; the arpeggiator also while its window shows the map.
    const bool intoDrum = TypeX == QLatin1String("FX")    ? DrumON
                          : TypeX == QLatin1String("ARP") ? DrumON || Drum_Module::ArpShowsDrumMap
                                                          : false;
    SectionCopy::Apply(SectionCopy::Plan(TypeX, snd, intoDrum));
}

void SndSelector::keyPressEvent(QKeyEvent* event)
{
    // Only keys that produce text play a note; the event is still passed on.
    if (SNDdsp::PlayNoteON && !event->text().isEmpty())
        SNDdsp::PlayNoteON(event->text(), event->key());
    QWidget::keyPressEvent(event);
}

namespace Win {
namespace {
QPointer<::SndSelector> sndSelectorWindow;
}
::SndSelector& SndSelector()
{
    return SingleWindows::get(sndSelectorWindow);
}
::SndSelector* SndSelectorOpen() { return sndSelectorWindow.data(); }
} // namespace Win
