#pragma once
// The compare snapshot of one section of the sound: a copy of the section's numbers of the
// current instrument, taken when the section is shown, that the user can swap with what is
// being edited and back. Section panels and section windows each keep one.
#include <QList>

class SectionCompare {
public:
    explicit SectionCompare(QList<int> numbers = {});

    const QList<int>& Numbers() const { return numbers_; }
    // The instrument the snapshot belongs to, or -1 before the first one.
    int Instrument() const { return instrument_; }

    // Copies the numbers of CUR_INS from Par_SND into Rpar_SND.
    void Take();
    // Swaps the numbers of CUR_INS between Par_SND and Rpar_SND and routes every value that
    // changed, so the synth plays what is shown. A snapshot of another instrument (or none)
    // is only taken again: nothing changes and false is returned.
    bool Swap();

private:
    QList<int> numbers_;
    int instrument_ = -1;
};
