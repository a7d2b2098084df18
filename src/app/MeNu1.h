#pragma once
// A window that is never shown: it only holds the list that the name-ordering routine
// fills and reads back. The list keeps the order in which rows were added.
#include <QComboBox>
#include <QWidget>
#include <array>

class MeNu1 : public QWidget {
    Q_OBJECT
public:
    explicit MeNu1(QWidget* parent = nullptr);

    QComboBox* SortMe() const { return sortMe_; }

    std::array<int, 28> Par_InsC{};
    int mnuESTag = 0;
    int mnuSndCTag = 0;

private:
    QComboBox* sortMe_;
};

namespace Win {
::MeNu1& MeNu1();
}
