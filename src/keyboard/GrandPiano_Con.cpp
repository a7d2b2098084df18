/*
 * Builds the on-screen keyboard strip and turns its keys, wheels and velocity slider into MIDI
 * channel messages sent through Midi_Module::Send_CC. Each key press from GrandPiano_Class records
 * in keyChannel_ the channel its note began on, and noteOff ends the note there. The pitch and
 * modulation wheels keep the same kind of memory in pitchChannel_ and modChannel_ through
 * wheelChannel. letGo releases all of these on hide and on destruction. Clicks on the play-mode
 * and channel labels pass through eventFilter to a menu, and Piano_Menu applies the choice
 * according to MenuTag.
 */
#include "keyboard/GrandPiano_Con.h"

#include <QMouseEvent>
#include <QPainter>

#include "keyboard/GrandPiano_Module.h"
#include "midi/port/Midi_Module.h"
#include "model/Public_Properties_Module.h"
#include "ui/Migration_Module.h"
#include "ui/pictures/Pictures.h"

using namespace Public_Properties_Module;

namespace {

QLabel* stripLabel(QWidget* parent, const QString& text, const QRect& r, const QString& tip)
{
    // Makes an 11-pixel black caption that takes neither focus nor text selection, so clicking it
    // never takes the keyboard.
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    QFont f = l->font();
    f.setPixelSize(11);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setToolTip(tip);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

Suvak* stripSlider(QWidget* parent, int left, int cntType, int resetVal, const QString& tip)
{
    // Every slider is 12 x 46 at y 5 and spans 0-127, the MIDI data range; only its x, kind and
    // ResetVal differ, and ResetVal is the rest value that letGo restores.
    auto* s = new Suvak(parent);
    s->setGeometry(left, 5, 12, 46);
    s->CntType = cntType;
    s->ResetVal = resetVal;
    s->Min = 0;
    s->Max = 127;
    s->ValueLabOn = false;
    s->setToolTip(tip);
    return s;
}

QString noteName(int key)
{
    // Falls back to the number when the key is outside KeyListCol: 200 gives "200".
    return key >= 0 && key < int(KeyListCol.size()) ? KeyListCol[key] : QString::number(key);
}

void stripStatus(const QString& text) { emit GrandPiano_Module::Notifier().statusText(text); }

} // namespace

GrandPiano_Con::GrandPiano_Con(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(895, 58);
    // std::array leaves its ints uninitialised, so every key is marked silent (-1) before the
    // first press.
    keyChannel_.fill(-1);

    grandP_ = new GrandPiano_Class(this);
    grandP_->setGeometry(68, 5, 676, 48);
    grandP_->DragMe = true;
    piLab_ = stripLabel(this, QStringLiteral("Key"), {756, 13, 93, 15}, QStringLiteral("Play Mode"));
    // Room for "Ch. 16" and "Vol. 127" with their descenders.
    midP_ = stripLabel(this, QStringLiteral("Ch. 1"), {756, 36, 45, 14}, QStringLiteral("MIDI Channel"));
    volP_ = stripLabel(this, QStringLiteral("-----"), {811, 36, 48, 14}, QStringLiteral("Note Velocity"));
    // From left to right: pitch wheel at x 14, modulation wheel at 38, keyboard at 68, labels at
    // 756 and velocity slider at 861. Pitch rests at 64, the centre of 0-127; modulation rests at
    // 0.
    suvak1_ = stripSlider(this, 861, Suvak::Vertical, 0, QStringLiteral("Note  Velocity"));
    pitchV_ = stripSlider(this, 14, Suvak::Reset, 64, QStringLiteral("Pitch"));
    modWhV_ = stripSlider(this, 38, Suvak::Reset, 0, QStringLiteral("Modulation Wheel"));

    connect(grandP_, &GrandPiano_Class::KeyOFF, this, &GrandPiano_Con::GrandP_KeyOFF);
    connect(grandP_, &GrandPiano_Class::KeyON, this, &GrandPiano_Con::GrandP_KeyON);
    piLab_->installEventFilter(this);
    midP_->installEventFilter(this);
    connect(suvak1_, &Suvak::ValueChanged, this, &GrandPiano_Con::Suvak1_ValueChanged);
    connect(suvak1_, &Suvak::Initialize, this, [this] {
        suvak1_->ValueColor = QColor(0xEB, 0xEB, 0xEB);
        suvak1_->ZoneColor = Qt::black;
    });
    connect(pitchV_, &Suvak::Initialize, this, [this] {
        pitchV_->ValueColor = Qt::white;
        pitchV_->ZoneColor = QColor(0x55, 0x55, 0x55);
        pitchV_->SetValue(pitchV_->ResetVal, true);
    });
    connect(pitchV_, &Suvak::ValueChanged, this, &GrandPiano_Con::PitchV_ValueChanged);
    connect(modWhV_, &Suvak::Initialize, this, [this] {
        modWhV_->ValueColor = Qt::white;
        modWhV_->ZoneColor = QColor(0x55, 0x55, 0x55);
    });
    connect(modWhV_, &Suvak::ValueChanged, this, &GrandPiano_Con::ModWhV_ValueChanged);
    // Opened only after every connection exists, so whatever Open emits reaches the handlers
    // above.
    for (Suvak* s : {suvak1_, pitchV_, modWhV_})
        s->Open();
}

void GrandPiano_Con::Initialize()
{
    suvak1_->SetValue(MidiVolume, true);
    volP_->setText(QStringLiteral("Vol. %1").arg(MidiVolume));
    midP_->setText(QStringLiteral("Ch. %1").arg(Midi_CH + 1));
}

GrandPiano_Con::~GrandPiano_Con() { letGo(); }

void GrandPiano_Con::GrandP_KeyON(int key)
{
    if (key < 0 || key >= int(keyChannel_.size()))
        return;
    // The channel is stored before sending, so the matching note-off reaches it even after Midi_CH
    // changes.
    keyChannel_[size_t(key)] = Midi_CH;
    // 0x90 plus the channel is a MIDI note-on; the velocity is the shared MidiVolume.
    Midi_Module::Send_CC(0x90 + Midi_CH, key, MidiVolume);
    stripStatus(QStringLiteral("Chn. %1  %2  Vel. %3").arg(Midi_CH + 1).arg(noteName(key)).arg(MidiVolume));
}

void GrandPiano_Con::GrandP_KeyOFF(int key)
{
    if (key < 0 || key >= int(keyChannel_.size()))
        return;
    noteOff(key);
    stripStatus(QString());
}

void GrandPiano_Con::noteOff(int key)
{
    int& channel = keyChannel_[size_t(key)];
    // 0x80 plus the channel is a note-off. A key with no stored channel (-1) falls back to the
    // current Midi_CH. Resetting to -1 means a second release of the same key goes to Midi_CH.
    Midi_Module::Send_CC(0x80 + (channel >= 0 ? channel : Midi_CH), key, 0);
    channel = -1;
}

int GrandPiano_Con::wheelChannel(int& moved, int value, int rest)
{
    // Example: pitch rests at 64, Midi_CH is 2, and the wheel moves to 70. moved is -1, so channel
    // 2 is used and kept. If Midi_CH then becomes 5 and the wheel returns to 64, moved is still 2,
    // so the message goes to channel 2, and because 64 equals rest, moved goes back to -1.
    const int channel = moved >= 0 ? moved : Midi_CH;
    moved = value == rest ? -1 : channel;
    return channel;
}

void GrandPiano_Con::letGo()
{
    // Only messages: the status line may belong to a main window that is going away.
    for (int key : grandP_->takeHeld())
        noteOff(key);
    // A wheel still away from rest is set back on screen, and its rest value goes out on the
    // channel it left rest on. 0xE0 is pitch bend, with 0 and the value as its data bytes.
    if (pitchChannel_ >= 0) {
        pitchV_->SetValue(pitchV_->ResetVal, true);
        Midi_Module::Send_CC(0xE0 + pitchChannel_, 0, pitchV_->ResetVal);
        pitchChannel_ = -1;
    }
    if (modChannel_ >= 0) {
        modWhV_->SetValue(modWhV_->ResetVal, true);
        // 0xB0 is a control change; controller 1 is the modulation wheel.
        Midi_Module::Send_CC(0xB0 + modChannel_, 1, modWhV_->ResetVal);
        modChannel_ = -1;
    }
}

void GrandPiano_Con::hideEvent(QHideEvent* event)
{
    // A hidden strip never sees the button go up.
    letGo();
    QWidget::hideEvent(event);
}

void GrandPiano_Con::Suvak1_ValueChanged()
{
    volP_->setText(QStringLiteral("Vol. %1").arg(suvak1_->Value));
    // MidiVolume is shared with the computer-keyboard notes, so this slider sets their velocity
    // too.
    MidiVolume = suvak1_->Value;
}

void GrandPiano_Con::PitchV_ValueChanged()
{
    const int v = pitchV_->Value;
    // Shown relative to rest: 64 reads "Pitch 0" and 0 reads "Pitch -64".
    stripStatus(QStringLiteral("Pitch %1").arg(v - 64));
    Midi_Module::Send_CC(0xE0 + wheelChannel(pitchChannel_, v, pitchV_->ResetVal), 0, v);
}

void GrandPiano_Con::ModWhV_ValueChanged()
{
    const int v = modWhV_->Value;
    stripStatus(QStringLiteral("Mod Wheel %1").arg(v));
    Midi_Module::Send_CC(0xB0 + wheelChannel(modChannel_, v, modWhV_->ResetVal), 1, v);
}

void GrandPiano_Con::PiLab_MouseDown()
{
    // Piano_Menu relies on MenuTag to know which menu the text came from, so it must be set before
    // the menu opens.
    MenuTag = QStringLiteral("Keys");
    const QStringList items{
        QStringLiteral("0 Key"),     QStringLiteral("1 Major"),     QStringLiteral("2 Minor"),
        QStringLiteral("3 Major(2)"), QStringLiteral("4 Minor(2)"), QStringLiteral("5 Major 7"),
        QStringLiteral("6 Minor 7"), QStringLiteral("7 Major 7 (2)"), QStringLiteral("8 Minor 7 (2)"),
    };
    const int chosen = Migration_Module::PopMeMenu(items);
    // An index outside the list, such as a negative one, applies nothing.
    if (chosen >= 0 && chosen < items.size())
        Piano_Menu(items[chosen]);
}

void GrandPiano_Con::MidP_MouseDown()
{
    MenuTag = QStringLiteral("MidiCh");
    QStringList items;
    for (int ch = 1; ch <= 16; ++ch)
        items << QStringLiteral("Chn. %1").arg(ch);
    const int chosen = Migration_Module::PopMeMenu(items);
    if (chosen >= 0 && chosen < items.size())
        Piano_Menu(items[chosen]);
}

void GrandPiano_Con::Piano_Menu(const QString& choice)
{
    if (MenuTag == QLatin1String("Keys")) {
        // Only the caption changes: every key sounds one note in every mode.
        piLab_->setText(choice.mid(2));
    } else if (MenuTag == QLatin1String("MidiCh")) {
        bool ok = false;
        // "Chn. 12".mid(5) is "12", which gives ch 12 and Midi_CH 11. Text that does not parse, or
        // falls outside 1-16, changes nothing.
        const int ch = choice.mid(5).trimmed().toInt(&ok);
        if (!ok || ch < 1 || ch > 16)
            return;
        Midi_CH = ch - 1;
        midP_->setText(QStringLiteral("Ch. %1").arg(Midi_CH + 1));
    }
}

bool GrandPiano_Con::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == piLab_) {
            PiLab_MouseDown();
            // Returning true consumes the press, so the label itself never sees it.
            return true;
        }
        if (watched == midP_) {
            MidP_MouseDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GrandPiano_Con::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap tile = Pictures::get(QStringLiteral("WhiteBack.bmp"));
    // Draws one background tile at each fixed x, then grey lines on the left and right edges.
    for (int x : {0, 200, 400, 600, 700, 900})
        p.drawPixmap(x, 0, tile);
    p.setPen(QColor(0x8A, 0x8A, 0x8A));
    p.drawLine(0, 0, 0, height());
    p.drawLine(width() - 1, 0, width() - 1, height());
}
