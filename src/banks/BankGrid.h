#pragma once
// Members of the bank browsers' grid and thumb sets: the drawn grid and scroll thumb,
// each knowing its index (the store row it shows) so one handler of the owner serves all.
#include "controls/BCGridVoice.h"
#include "controls/Suv_Class.h"

class BankGrid : public BCGridVoice {
    Q_OBJECT
public:
    BankGrid(int index, QWidget* parent) : BCGridVoice(parent), Index(index) {}
    const int Index;
};

class BankThumb : public Suv_Class {
    Q_OBJECT
public:
    BankThumb(int index, QWidget* parent) : Suv_Class(parent), Index(index) {}
    const int Index;
};
