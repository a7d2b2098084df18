/*
 * Implements the Save Multi Arrangement window. The constructor lays out the buttons and labels at
 * fixed positions. Fill reads the multi name, and each instrument's bank, program and the sound
 * that would be saved, into sounds_ and the labels. CompileMlt turns the multi edit buffer,
 * sounds_ and the drum buffer into file text, and PushButton2_Action asks for a file and writes
 * that text. Fill runs when the window opens and again on every activation, so a save always uses
 * the last fill.
 */
#include "multi/SaveMlt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "files/FileHooks.h"
#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "model/Actions.h"
#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"
#include "model/Q_Declar.h"
#include "multi/ArrangeWindow.h"
#include "ui/SingleWindows.h"
#include "ui/ToolWindowKeys.h"

using namespace Public_Properties_Module;

namespace {

// Set when the window is made and null again once Qt deletes it, so SaveMltOpen gives null while
// there is no window.
QPointer<SaveMlt> saveMltInstance;
// The name fields are dark, as in the other arrangement windows, so their cyan and green
// names read; the row numbers are dark on the window's gold.
const QColor SaveMltPaint(0x11, 0x11, 0x11);

} // namespace

SaveMlt::SaveMlt() : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Write Arrangement"));
    ToolWindowKeys::install(this);
    setFixedSize(391, 443);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, QColor(0xDD, 0xA0, 0x17));
    setPalette(bg);
    setAutoFillBackground(true);

    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(156, 401, 100, 22);
    cancel_->setAutoDefault(false);
    save_ = new QPushButton(QStringLiteral("Save"), this);
    save_->setGeometry(271, 401, 100, 22);
    save_->setDefault(true);
    const QColor heading(0x00, 0x00, 0x80);
    Arrange::makeLabel(this, QStringLiteral("Multi:"), {7, 6, 62, 13}, heading, true);
    Arrange::makeLabel(this, QStringLiteral("Instruments:"), {7, 50, 101, 13}, heading, true);
    // The first name label stands at 67, level with its bank label. From i = 1 on, each name sits
    // one pixel above its bank: bank at 87, name at 86.
    for (int i = 0; i < ArrangementFile::InstrumentCount; ++i)
        names_[size_t(i)] = Arrange::makeLabel(this, QStringLiteral("---"), {92, i == 0 ? 67 : 66 + 20 * i, 180, 18},
                                         QColor(0x00, 0xFF, 0xFF));
    for (int i = 0; i < ArrangementFile::InstrumentCount; ++i)
        banks_[size_t(i)] = Arrange::makeLabel(this, QStringLiteral("---"), {42, 67 + 20 * i, 37, 18}, QColor(0x00, 0x00, 0x40));
    name_ = Arrange::makeLabel(this, QStringLiteral("---"), {29, 25, 180, 20}, QColor(0x00, 0xFF, 0x00));
    receive_ = new QPushButton(QStringLiteral("Receive Buffers"), this);
    receive_->setGeometry(221, 24, 150, 22);
    receive_->setAutoDefault(false);

    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    connect(save_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    // Receive only asks for the edit buffer; the labels take up what arrives at the window's next
    // activation, through Fill.
    connect(receive_, &QPushButton::clicked, this, [] {
        emit FileHooks::views().EditorAction(Actions::RequestEditBuffer);
    });
}

void SaveMlt::Event_Open()
{
    name_->setText(QString::fromLatin1(Q_Declar::eQ_MLT.Name()));
    // The name is shown either way; a message only tells that the buffer is incomplete.
    if (!Q_Declar::eQ_MLT.isValid())
        UserMessage::tell(QStringLiteral("Multi Arrangement not complete. RECEIVE Multi..."));
    Fill();
}

void SaveMlt::Fill()
{
    name_->setText(QString::fromLatin1(Q_Declar::eQ_MLT.Name()));
    // The title counts programs from 1: a Cur_MPr of 0 shows "Save Multi Arrangement 1".
    setWindowTitle(QStringLiteral("Save Multi Arrangement %1").arg(Cur_MPr + 1));
    for (int i = 0; i < ArrangementFile::InstrumentCount; ++i) {
        ArrangementFile::Sound& s = sounds_[size_t(i)];
        s.bank = Par_MLT[MultiRecord::bankByte(i)];
        s.program = Par_MLT[MultiRecord::programByte(i)];
        if (!Arrange::placeKnown(s.bank, s.program)) {
            // No place to name, and none a reader could write it back to.
            s.image.clear();
            banks_[size_t(i)]->setText(QStringLiteral("---"));
            names_[size_t(i)]->setText(QStringLiteral("---"));
            continue;
        }
        // An instrument playing a drum map keeps that drum map: its sound edit buffer is no
        // drum map, and loading it back would write it over the stored one.
        const mQ_SND& edited = Q_Declar::eQ_SND[i];
        // An instrument below DrumRowFirst takes its sound edit buffer when that buffer is valid.
        // Every other instrument, and one with no valid edit buffer, takes the stored sound
        // Q_SND[bank][program].
        const bool useEdited = s.bank < DrumRowFirst && edited.isValid();
        const mQ_SND record = Arrange::recordFor(useEdited ? edited.Data : Q_SND[s.bank][s.program].Data, s.bank);
        // An invalid record leaves the image empty, so the sound is not saved, yet its bank and
        // name labels are still filled.
        s.image = record.isValid() ? record.Data : QByteArray();
        // The bank label is the short bank name plus the program counted from 1 in three digits:
        // program 6 shows ":007".
        banks_[size_t(i)]->setText(BankSName[s.bank] + QStringLiteral(":%1").arg(s.program + 1, 3, 10, QLatin1Char('0')));
        names_[size_t(i)]->setText(QString::fromLatin1(record.Name()));
    }
}

QByteArray SaveMlt::CompileMlt() const
{
    const mQ_SND& drum = Q_Declar::eQ_DRM;
    // The drum buffer goes in only when its size equals BlockImage; otherwise an empty array is
    // passed.
    return ArrangementFile::CompileMlt(Cur_MPr, Q_Declar::eQ_MLT.Data, sounds_,
                                       drum.Data.size() == ArrangementFile::BlockImage ? drum.Data : QByteArray());
}

void SaveMlt::PushButton2_Action()
{
    if (!Q_Declar::eQ_MLT.isValid()) {
        UserMessage::tell(QStringLiteral("Multi Arrangement not complete."));
        return;
    }
    // Compiled before the file dialog opens, from the sounds of the last Fill.
    const QByteArray text = CompileMlt();
    QString suggested = QString::fromLatin1(Q_Declar::eQ_MLT.Name()).trimmed();
    // Slashes become dashes so the suggested name is a single file name, not a path.
    suggested.replace(QLatin1Char('/'), QLatin1Char('-'));
    ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::MultiArrangementSave, suggested);
    // Cancelling the file dialog leaves the window open.
    if (!ZAV_FileM_Module::ShowMeOpen(ZAV_FileM_Module::Save, suggested))
        return;
    // The window closes only when the save succeeds.
    if (ZAV_FileM_Module::SaveReporting(ZAV_FileM_Module::FILEMANFileName, text))
        close();
}

bool SaveMlt::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // Each activation refills the window, so buffers received while it was in the background
        // show up.
        Fill();
        setFocus();
    }
    return QDialog::event(e);
}

void SaveMlt::keyPressEvent(QKeyEvent* event)
{
    // Escape presses nothing; only Return reaches the default button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SaveMlt::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter g(this);
    g.setPen(SaveMltPaint);
    g.setBrush(SaveMltPaint);
    // A dark rounded panel behind the multi name, starting 3 pixels left of its label.
    g.drawRoundedRect(QRectF(name_->x() - 3, name_->y(), name_->width(), name_->height()), 1.5, 1.5);
    const QLabel* name0 = names_[0];
    for (int i = 0; i < ArrangementFile::InstrumentCount; ++i) {
        const int t = banks_[size_t(i)]->y();
        // Row numbers from 1, drawn at x 5 and 12 pixels below the top of each bank label.
        g.drawText(5, t + 12, QString::number(i + 1) + QLatin1Char('.'));
        // Every name panel takes the first name label's x and width and the first bank label's
        // height, placed at its own bank label's top.
        g.drawRoundedRect(QRectF(name0->x() - 3, t, name0->width() + 3, banks_[0]->height()), 1.5, 1.5);
    }
}

namespace Win {

::SaveMlt& SaveMlt()
{
    // The pointer is stored before Event_Open, so Event_Open runs once for each window made.
    return SingleWindows::get(saveMltInstance, [] {
        auto* w = new ::SaveMlt();
        saveMltInstance = w;
        w->Event_Open();
        return w;
    });
}
::SaveMlt* SaveMltOpen() { return saveMltInstance.data(); }

} // namespace Win

namespace Arrange {

void OpenSaveWindow()
{
    ::SaveMlt& w = Win::SaveMlt();
    // Activating the window triggers a Fill through event().
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace Arrange
