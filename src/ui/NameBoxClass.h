#pragma once
// A small drawn box that shows one name in bold over the "NameImg.bmp" picture: the name
// of the current sound (sound bar) or multi (multi bar). It takes no input.
#include <QString>
#include <QWidget>

class NameBoxClass : public QWidget {
    Q_OBJECT
public:
    explicit NameBoxClass(QWidget* parent = nullptr);

    QString Text() const { return mText; }
    // Stores the text and asks for a repaint, also when the text is unchanged.
    void setText(const QString& s);

    bool Bold = true;
    int TextSize = 12;

    QString mText;

protected:
    void paintEvent(QPaintEvent* event) override;
};
