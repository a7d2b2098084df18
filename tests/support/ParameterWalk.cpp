#include "support/ParameterWalk.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QSet>
#include <QWidget>

#include "controls/Parameter.h"
#include "controls/ParameterFX.h"
#include "controls/ParameterM.h"
#include "controls/ParameterValues.h"
#include "support/TextAudit.h"
#include "ui/FitText.h"

namespace {

QString walkedName(const Parameter& p)
{
    const QString kind = QString::fromLatin1(p.metaObject()->className());
    return QStringLiteral("%1 %2 \"%3\"").arg(kind).arg(p.Index).arg(p.Caption);
}

bool showsReadout(const Parameter& p)
{
    return p.CntType != Parameter::LedSwitch;
}

// What painting the control at its present value drew wrong or not at all.
QStringList paintAndReadWalked(Parameter& p)
{
    QStringList found;
    QList<FitText::Drawn> drawn;
    found << TextAudit::drawnProblems([&] {
        FitText::Recorder recorder;
        p.grab();
        drawn = recorder.drawn;
    });
    QStringList seen;
    for (const FitText::Drawn& d : std::as_const(drawn)) {
        if (d.device != &p.buffer())
            continue;
        seen << d.text;
        const QRectF ink = FitText::inkRect(d.font, d.room, d.flags, d.text);
        if (!d.text.trimmed().isEmpty() && !QRectF(p.rect()).contains(ink))
            found << QStringLiteral("\"%1\" lands past the control").arg(d.text);
    }
    if (!p.Caption.isEmpty() && !seen.contains(p.Caption))
        found << QStringLiteral("caption \"%1\" not drawn through FitText, so unmeasured").arg(p.Caption);
    if (showsReadout(p) && !p.ValueLabel.isEmpty() && !seen.contains(p.ValueLabel))
        found << QStringLiteral("read-out not drawn through FitText, so unmeasured");
    return found;
}

// The values the control can be given: its range, and for a sound parameter's value box
// (whose menu, not its range, may set it) every value of its menu.
QList<int> walkedValues(const Parameter& p)
{
    QList<int> values;
    for (int v = p.Min; v <= p.Max; ++v)
        values << v;
    const bool soundBox = p.CntType == Parameter::ValueBox && !qobject_cast<const ParameterM*>(&p)
        && !qobject_cast<const ParameterFX*>(&p);
    if (soundBox)
        for (int v : ParameterValues::valueSet(p.Index))
            if (!values.contains(v))
                values << v;
    return values;
}

} // namespace

QStringList ParameterWalk::problems(QWidget& window)
{
    QStringList found;
    const QFontMetricsF widthOf(QApplication::font());
    for (Parameter* p : window.findChildren<Parameter*>()) {
        if (!p->isVisibleTo(&window))
            continue;
        int widest = p->Value;
        qreal widestWidth = -1;
        for (int v : walkedValues(*p)) {
            p->SetValue(v);
            if (showsReadout(*p) && widthOf.horizontalAdvance(p->ValueLabel) > widestWidth) {
                widestWidth = widthOf.horizontalAdvance(p->ValueLabel);
                widest = v;
            }
            // A control drawn as one already read (same look, size, caption and text) is
            // drawn the same: copies of a section, or a page shown again, need no new look.
            const QString drawing = QStringLiteral("%1|%2|%3x%4|%5|%6|%7|%8")
                                        .arg(QString::fromLatin1(p->metaObject()->className()))
                                        .arg(p->CntType)
                                        .arg(p->width())
                                        .arg(p->height())
                                        .arg(p->ValueLabWidth)
                                        .arg(p->Caption, showsReadout(*p) ? p->ValueLabel : QString())
                                        .arg(p->Value > 0 ? 1 : 0);
            if (read_.contains(drawing))
                continue;
            read_.insert(drawing);
            for (const QString& problem : paintAndReadWalked(*p)) {
                const QString line = walkedName(*p) + QStringLiteral(": ") + problem;
                if (!found.contains(line))
                    found << line;
            }
        }
        p->SetValue(widest);
    }
    return found;
}
