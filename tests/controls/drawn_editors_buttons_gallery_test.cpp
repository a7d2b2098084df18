// Renders every control of this family in its main states; with QFORGE_SCREENSHOTS set the
// pictures are saved there to be looked at.
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/BCGridSimple.h"
#include "controls/BCGridVoice.h"
#include "controls/ButtonClass.h"
#include "controls/ButtonClassSilver.h"
#include "controls/EnvelSmClass.h"
#include "controls/Envelop.h"
#include "controls/KeyGridCon.h"
#include "controls/PatGridCon.h"
#include "controls/PianoSelect_Class.h"
#include "controls/Suv_Class.h"
#include "controls/Suvak.h"
#include "drawn_editors_fixtures.h"

using namespace drawn_fixtures;

namespace {

// Saves the image when asked to, and checks it is not a blank picture.
void keepSheet(const QImage& img, const QString& name)
{
    // ASSERT_FALSE returns from this helper on a null image, so nothing below runs for it; the
    // calling test goes on with its next picture.
    ASSERT_FALSE(img.isNull()) << name.toStdString();
    const QColor first = img.pixelColor(0, 0);
    bool varied = false;
    // Every third pixel in both directions is compared with the top-left one, stopping at the
    // first difference; one differing sample makes the picture count as varied.
    for (int y = 0; y < img.height() && !varied; y += 3)
        for (int x = 0; x < img.width() && !varied; x += 3)
            varied = img.pixelColor(x, y) != first;
    EXPECT_TRUE(varied) << name.toStdString() << " is a single colour";
    // Pictures are saved only when the variable names a non-empty directory, which is created if
    // missing; each one becomes controls_b_<name>.png there.
    const QString dir = qEnvironmentVariable("QFORGE_SCREENSHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        img.save(dir + QStringLiteral("/controls_b_") + name + QStringLiteral(".png"));
    }
}

// Shows the widget and flushes pending events, so its geometry and first paint are in place before
// grab() renders it.
QImage shot(QWidget& w)
{
    w.show();
    QCoreApplication::processEvents();
    return w.grab().toImage();
}

// Shows a widget on a dark panel-like backdrop, as owners place these controls.
template <typename W>
struct OnPanel {
    // The backdrop is the control's parent, so Qt deletes the control along with it.
    QWidget panel;
    W* control;
    explicit OnPanel(QSize size, QPoint at = {8, 8})
    {
        panel.setAutoFillBackground(true);
        QPalette pal = panel.palette();
        pal.setColor(QPalette::Window, QColor(58, 60, 64));
        panel.setPalette(pal);
        control = new W(&panel);
        control->move(at);
        control->resize(size);
        // The panel leaves the same margin on every side: a 75 x 21 control at (8, 8) gets a 91 x
        // 37 panel.
        panel.resize(size + QSize(2 * at.x(), 2 * at.y()));
    }
};
}

TEST(DrawnEditorsGallery, EnvelopeEditorAndThumbnail)
{
    Envelop env;
    setUpPanelEnvelope(env);
    keepSheet(shot(env), "envelope_idle");
    // Hold point 2 to show the readout.
    QTest::mousePress(&env, Qt::LeftButton, {}, QPoint(env.XX[2], env.YY[2]));
    // The press lands on point 2's handle and the move keeps the button held, so the picture shows
    // the editor mid-drag.
    QTest::mouseMove(&env, QPoint(env.XX[2] + 6, env.YY[2] - 10));
    keepSheet(shot(env), "envelope_held");
    // The release ends the drag before the editor goes out of scope.
    QTest::mouseRelease(&env, Qt::LeftButton, {}, QPoint(env.XX[2] + 6, env.YY[2] - 10));

    // The thumbnail draws into its own Pic image rather than being shown as a widget, so that
    // image is saved directly, enlarged three times.
    EnvelSmClass sm;
    sm.Initialize(0, 0);
    const int times[] = {20, 40, 50, 60, 50, 90};
    const int levels[] = {127, 80, 80, 60, 60, 0};
    for (int i = 1; i <= 6; ++i) {
        sm.SetValueX(i, times[i - 1]);
        sm.SetValueY(i, levels[i - 1]);
    }
    keepSheet(sm.Pic.scaled(sm.Pic.size() * 3), "envelope_thumbnail_x3");
}

TEST(DrawnEditorsGallery, Lists)
{
    BCGridSimple list;
    list.resize(90, 100);
    list.Heading = QStringLiteral("Mode");
    setListColours(list);
    for (const char* t : {"Normal", "Single", "Repeat", "Reset", "Loop"})
        list.AddRow(QString::fromLatin1(t));
    list.SetValue(2);
    keepSheet(shot(list), "one_column_list");
    // The same list again, now with grid lines and no heading.
    list.HasGrid = true;
    list.Heading.clear();
    keepSheet(shot(list), "one_column_list_grid");

    BCGridVoice grid;
    grid.resize(190, 240);
    fillBank(grid, "A");
    grid.Row = 3;
    keepSheet(shot(grid), "bank_grid");

    PatGridCon pat;
    pat.resize(248, 160);
    // Only the first entry of this grid's RowHeight array is set.
    pat.RowHeight[0] = 16;
    pat.Cols = 4;
    pat.Heading = QStringLiteral("Steps");
    for (int r = 0; r < 16; ++r) {
        pat.AddRow(QString::number(r));
        pat.Cell(r, 1) = QString::number(r + 1);
        pat.Cell(r, 2) = QStringLiteral("C3 + %1").arg(r % 5);
        pat.Cell(r, 3) = r % 3 ? QStringLiteral("-") : QStringLiteral("*");
    }
    pat.Row = 1;
    keepSheet(shot(pat), "pattern_grid");

    KeyGridCon keys;
    keys.resize(248, 100);
    keys.RowHeight = 16;
    keys.Cols = 3;
    keys.HasGrid = true;
    keys.Heading = QStringLiteral("Keys");
    for (int r = 0; r < 12; ++r) {
        keys.AddRow(QString());
        keys.Cell(r, 1) = QStringLiteral("%1").arg(127 - r);
        keys.Cell(r, 2) = QStringLiteral("note %1").arg(127 - r);
    }
    keys.ListIndex(2);
    keepSheet(shot(keys), "key_grid");
}

TEST(DrawnEditorsGallery, Buttons)
{
    OnPanel<ButtonClass> plain(QSize(75, 21));
    plain.control->Caption = QStringLiteral("Key Zone");
    plain.control->offset = 10;
    keepSheet(shot(plain.panel), "push_button");

    OnPanel<ButtonClassSilver> silver(QSize(60, 22));
    silver.control->Caption = QStringLiteral("Env 1-2");
    keepSheet(shot(silver.panel), "silver_button_raised");
    // An enter event sent straight to the control gives the hover look without a real pointer over
    // the window.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(silver.control, &enter);
    keepSheet(shot(silver.panel), "silver_button_hover");
    // The pressed picture is taken between the press and the release.
    QTest::mousePress(silver.control, Qt::LeftButton, {}, QPoint(10, 10));
    keepSheet(shot(silver.panel), "silver_button_pressed");
    QTest::mouseRelease(silver.control, Qt::LeftButton, {}, QPoint(10, 10));
}

TEST(DrawnEditorsGallery, SlidersThumbAndPiano)
{
    QWidget panel;
    panel.resize(150, 70);
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor(58, 60, 64));
    panel.setPalette(pal);
    auto* pitch = new Suvak(&panel);
    auto* mod = new Suvak(&panel);
    auto* vel = new Suvak(&panel);
    auto* hor = new Suvak(&panel);
    configureKeyboardSliders(*pitch, *mod, *vel);
    pitch->move(14, 5);
    mod->move(38, 5);
    vel->move(62, 5);
    // The fourth slider is set up by hand as a horizontal one with a value label, unlike the three
    // keyboard sliders from the fixture.
    hor->CntType = Suvak::Horizontal;
    hor->ValueLabOn = true;
    hor->setGeometry(80, 20, 60, 14);
    hor->Max = 127;
    // As with the fixture's sliders, the colours are hooked to the Initialize signal before Open()
    // is called.
    QObject::connect(hor, &Suvak::Initialize, hor, [hor] {
        hor->ValueColor = QColor(0x3C, 0x9E, 0xD8);
        hor->ZoneColor = QColor(0x20, 0x20, 0x20);
    });
    pitch->Open();
    mod->Open();
    vel->Open();
    hor->Open();
    // Values are set after Open(), and only for three of the four sliders; the modulation slider
    // keeps its starting value.
    pitch->SetValue(64, true);
    vel->SetValue(100, true);
    hor->SetValue(42, true);
    keepSheet(shot(panel), "sliders");

    Suv_Class thumb;
    thumb.resize(16, 233);
    thumb.YArea = 3.0f;
    thumb.show();
    // Press, move and release all happen at the same point, so the thumb is pictured after an
    // interaction that never moved the pointer.
    QTest::mousePress(&thumb, Qt::LeftButton, {}, QPoint(8, 100));
    QTest::mouseMove(&thumb, QPoint(8, 100));
    QTest::mouseRelease(&thumb, Qt::LeftButton, {}, QPoint(8, 100));
    keepSheet(shot(thumb), "scroll_thumb");

    PianoSelect_Class piano;
    piano.SetValue(60, true);
    keepSheet(shot(piano), "piano_c3");
    piano.SetValue(61, true);
    // The picture is stretched to twice the keyboard's 676-pixel width so the black-key highlight
    // is easier to see.
    keepSheet(shot(piano).scaled(676 * 2, 100), "piano_c_sharp3_x2");
    piano.SetValue(64, true);
    keepSheet(shot(piano), "piano_e3");
}
