// Renders the parameter controls, step bars, labels and zone editors in their main states;
// with QFORGE_SCREENSHOTS set the pictures are saved there to be looked at.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

#include "controls/KeyZoneClass.h"
#include "controls/Parameter.h"
#include "controls/ParameterFX.h"
#include "controls/ParameterM.h"
#include "controls/SimpleLabel.h"
#include "controls/SliderBar.h"
#include "controls/VelZoneClass.h"
#include "controls_a_kit.h"

using namespace controls_a;
using namespace Public_Properties_Module;

namespace {

// Fails on a null image or one of a single colour. It saves a PNG only when QFORGE_SCREENSHOTS
// names a directory.
void keep(const QImage& img, const QString& name)
{
    ASSERT_FALSE(img.isNull()) << name.toStdString();
    const QColor first = img.pixelColor(0, 0);
    bool varied = false;
    for (int y = 0; y < img.height() && !varied; ++y)
        for (int x = 0; x < img.width() && !varied; ++x)
            varied = img.pixelColor(x, y) != first;
    EXPECT_TRUE(varied) << name.toStdString() << " is a single colour";
    const QString dir = qEnvironmentVariable("QFORGE_SCREENSHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        img.save(dir + QStringLiteral("/controls_a_") + name + QStringLiteral(".png"));
    }
}

// Lays widgets out in a row on a panel-coloured sheet and renders it.
QImage sheet(const std::vector<QWidget*>& widgets, int gap = 10)
{
    // The width adds each widget plus a gap. The height is the tallest widget plus a gap above and
    // below: two 63-wide knobs with gap 10 give 10 + 73 + 73 = 156.
    int w = gap, h = 0;
    for (QWidget* c : widgets) {
        w += c->width() + gap;
        h = std::max(h, c->height());
    }
    // Twice the pixels at device pixel ratio 2, so widgets render at their logical size in double
    // detail.
    QImage img(QSize(w, h + 2 * gap) * 2, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(2);
    img.fill(QColor(34, 35, 36));
    QPainter p(&img);
    int x = gap;
    for (QWidget* c : widgets) {
        c->render(&p, QPoint(x, gap));
        x += c->width() + gap;
    }
    return img;
}

// Sets the look, range, label width and caption before Open, and the value after it.
template <typename T = Parameter>
std::unique_ptr<T> control(int look, QSize size, int max, int labelWidth, const QString& caption, int value,
    int index = 5)
{
    auto c = std::make_unique<T>(index);
    c->resize(size);
    c->CntType = look;
    c->Max = max;
    c->ValueLabWidth = labelWidth;
    c->Caption = caption;
    c->Open();
    c->SetValue(value);
    return c;
}

} // namespace

TEST(ControlsAGallery, ParameterControls)
{
    Vocab vocab;
    // Texts for sound parameters 5–7 and multi parameters 38 and 40, read by the value boxes, LEDs
    // and knobs below.
    vocab.soundRange(5, 0, 127, QString()).sound(6, 2, "SAWTOOTH").sound(7, 1, "ON");
    vocab.multi(38, 3, "Out 3").multi(40, 64, "C").multi(40, 20, "L44");
    // `owned` keeps the controls alive while the sheets hold only raw pointers.
    std::vector<std::unique_ptr<Parameter>> owned;
    auto add = [&](std::unique_ptr<Parameter> c) {
        owned.push_back(std::move(c));
        return owned.back().get();
    };
    std::vector<QWidget*> knobs;
    // Five knobs from 0 to 127 show the sweep across the whole range.
    for (int v : {0, 32, 64, 100, 127})
        knobs.push_back(add(control(Parameter::Knob, {63, 68}, 127, 40, "Cutoff", v)));
    keep(sheet(knobs), "knobs");

    std::vector<QWidget*> boxes{add(control(Parameter::ValueBox, {120, 34}, 7, 80, "Shape", 2, 6)),
        add(control(Parameter::LedSwitch, {100, 19}, 1, 0, "Sync", 0, 7)),
        add(control(Parameter::LedSwitch, {100, 19}, 1, 0, "Sync", 1, 7))};
    keep(sheet(boxes), "value_box_and_leds");

    std::vector<QWidget*> sliders{add(control(Parameter::HSlider, {180, 34}, 127, 40, "Glide", 0)),
        add(control(Parameter::HSlider, {180, 34}, 127, 40, "Glide", 64)),
        add(control(Parameter::HSlider, {180, 34}, 127, 40, "Glide", 127))};
    keep(sheet(sliders), "horizontal_sliders");

    std::vector<QWidget*> verticals{add(control(Parameter::VSlider, {34, 170}, 127, 30, "Vol", 0)),
        add(control(Parameter::VSlider, {34, 170}, 127, 30, "Vol", 90)),
        add(control(Parameter::VSlider, {55, 184}, 127, 40, "Level", 127))};
    keep(sheet(verticals), "vertical_sliders");

    auto multiBox = control<ParameterM>(Parameter::ValueBox, {60, 34}, 7, 40, "Output", 0);
    // Index 38 names multi value 3 "Out 3"; the pan knob reads index 40, where 20 is "L44".
    multiBox->ValueLabIndex = 38;
    multiBox->mValue = -1;
    multiBox->SetValue(3);
    auto pan = control<ParameterM>(Parameter::Knob, {63, 68}, 127, 40, "Pan", 0);
    pan->ValueLabIndex = 40;
    pan->SetValue(20);
    auto level = control<ParameterM>(Parameter::VSlider, {40, 170}, 127, 34, "Level", 100);
    auto fxLed = control<ParameterFX>(Parameter::LedSwitch, {70, 34}, 1, 0, "Stereo", 1, 0);
    keep(sheet({multiBox.get(), pan.get(), level.get(), fxLed.get()}), "multi_and_effect");
}

TEST(ControlsAGallery, StepBarsAndLabel)
{
    for (int i = 0; i < 8; ++i) {
        // Eight texts each for the two step-bar kinds, cleared at the end so later tests see none.
        AsssDes[i] = QStringList{"*", " ", "-", "<", ">", "<>", "Chd", "?"}[i];
        AaaaDes[i] = QStringList{"x", "-45", "-30", "-15", "-0-", "+15", "+30", "+45"}[i];
    }
    SliderBar steps;
    steps.resize(498, 116);
    steps.CapIndex = 1;
    steps.Open();
    SliderBar accents;
    accents.resize(498, 116);
    accents.CapIndex = 4;
    accents.Open();
    for (int i = 0; i < 16; ++i) {
        // (i * 5) % 8 steps through all of 0–7; the accents fall from 7 within each group of
        // eight.
        steps.SetValue(i, (i * 5) % 8);
        accents.SetValue(i, 7 - i % 8);
    }
    keep(sheet({&steps}), "step_bars_type");
    keep(sheet({&accents}), "step_bars_accent");

    SimpleLabel plain, current;
    for (SimpleLabel* l : {&plain, &current}) {
        l->resize(190, 18);
        l->BackColor = QColor(0, 0, 0);
    }
    plain.ForeColor = QColor(200, 200, 200);
    plain.SetCaption(QStringLiteral("1  A001 Init Sound"), false);
    current.ForeColor = QColor(255, 180, 60);
    current.Bold = true;
    current.SetCaption(QStringLiteral("2  B017 Warm Pad"), false);
    keep(sheet({&plain, &current}), "labels");
    for (int i = 0; i < 8; ++i)
        AsssDes[i].clear(), AaaaDes[i].clear();
}

TEST(ControlsAGallery, ZoneEditors)
{
    static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // 132 key names, the octave being k / 12 - 2: key 0 is "C-2" and 60 is "C3".
    for (int k = 0; k <= 131; ++k)
        KeyListCol[k] = QStringLiteral("%1%2").arg(QLatin1String(names[k % 12])).arg(k / 12 - 2);
    KeyZoneClass keys;
    keys.Open();
    VelZoneClass vels;
    vels.Open();
    for (int i = 0; i < 16; ++i) {
        keys.SetValueL(i, (i * 7) % 60);
        keys.SetValueR(i, 60 + (i * 11) % 68);
        vels.SetValueB(i, (i * 9) % 64);
        vels.SetValueT(i, 64 + (i * 13) % 64);
    }
    // Column 15's lower end is set to 127, above its upper end of 89 for keys and 67 for
    // velocities (60 + 165 % 68 and 64 + 195 % 64).
    keys.SetValueL(15, 127);
    vels.SetValueB(15, 127);
    keep(sheet({&keys}), "key_zones");
    keep(sheet({&vels}), "velocity_zones");
    // Clears the names so later tests find KeyListCol empty.
    for (int k = 0; k <= 131; ++k)
        KeyListCol[k].clear();
}
