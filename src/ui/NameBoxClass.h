#pragma once
// A small drawn box that shows one name in bold over the "NameImg.bmp" picture: the name
// of the current sound (sound bar) or multi (multi bar). It takes no input.
#include <QString>
#include <QWidget>

class QPainter;

class NameBoxClass : public QWidget {
    Q_OBJECT
public:
    // The picture's size; a plate drawn with drawPlate covers this much.
    static constexpr QSize PlateSize{136, 22};

    explicit NameBoxClass(QWidget* parent = nullptr);

    QString Text() const { return mText; }
    // Stores the text and asks for a repaint, also when the text is unchanged.
    void setText(const QString& s);

    // The picture at `topLeft` with `name` on it in the painter's font, drawn narrower or
    // smaller when that is too wide, so a whole stored name always shows on the plate.
    static void drawPlate(QPainter& painter, QPoint topLeft, const QString& name);

    bool Bold = true;
    int TextSize = 12;

    QString mText;

protected:
    void paintEvent(QPaintEvent* event) override;
};
