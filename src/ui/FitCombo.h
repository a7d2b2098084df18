#pragma once
// A picker whose rows name programs: closed, it draws its current row whole, in a narrower
// or smaller face when the row is too wide for it (FitText); open, its list draws every
// row whole (FitDelegate). Editable pickers draw as usual.
#include <QComboBox>

class FitCombo : public QComboBox {
public:
    explicit FitCombo(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The room the closed picker gives its current row.
    QRect textRoom() const;
};
