#include "ui/NameField.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "model/RecordLayout.h"
#include "ui/FitText.h"

namespace NameField {

namespace {

// The room the field gives its text before it scrolls it sideways: its contents less the
// frame, the text margins, the two pixels it keeps at each side and the cursor's pixel.
QRect fieldTextRoom(const QLineEdit& field)
{
    // The frame the field's style draws, as the field describes itself to its style.
    QStyleOptionFrame panel;
    panel.initFrom(&field);
    panel.rect = field.contentsRect();
    panel.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &field) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &field);
    constexpr int SideMargin = 2;
    constexpr int CursorWidth = 1;
    return contents.marginsRemoved(field.textMargins()).adjusted(SideMargin, 0, -SideMargin - CursorWidth, 0);
}

// Held by the field: the font a name is shown in when it fits, and the refit on a change
// of text or size.
class NameFieldFitter : public QObject {
public:
    NameFieldFitter(QLineEdit* field) : QObject(field), field_(field), base_(field->font())
    {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &NameFieldFitter::refit);
        refit();
    }

    void refit()
    {
        const QRect room = fieldTextRoom(*field_);
        const QFont font = FitText::fitting(base_, room, Qt::AlignLeft | Qt::AlignVCenter, field_->text());
        if (font != field_->font())
            field_->setFont(font);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == field_ && (event->type() == QEvent::Resize || event->type() == QEvent::StyleChange))
            refit();
        return false;
    }

private:
    QLineEdit* field_;
    QFont base_;
};

} // namespace

void keepWhole(QLineEdit* field)
{
    // Once per field: a second fitter would take the fitted font as its own.
    static const char* const Kept = "qforgeNameKeptWhole";
    if (!field || field->property(Kept).toBool())
        return;
    field->setProperty(Kept, true);
    field->setMaxLength(NameSize);
    new NameFieldFitter(field);
}

} // namespace NameField
