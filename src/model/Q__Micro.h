#pragma once
// The parameter vocabulary: value texts, labels, section names, ranges and message
// address bytes of every sound parameter, and the value texts of the multi lists, the
// arpeggiator step bars and the pattern note lengths. Built once at start-up for the
// model in Public_Properties_Module::Q_Synth (15 Q, 16 microQ); afterwards only read.

namespace Q__Micro {

// Fills every vocabulary table for the model in Q_Synth, ending with LoadQMicroLab.
// Running it again for another model leaves exactly that model's tables.
void LoadQMicroPar();

// Labels (SndLab) and section names (SndGroup) of the sound parameters; ends with
// LoadQMicroMinMax. The same for both models.
void LoadQMicroLab();

// Smallest and largest value of every sound parameter (SP_Min, SP_Max) for Q_Synth.
void LoadQMicroMinMax();

// The two address bytes of every sound parameter 0-383 in a parameter-change message:
// SP_LSB = number div 128 (sent first), SP_MSB = number mod 128. LoadQMicroPar calls it;
// calling it again changes nothing.
void LoadAddressBytes();

// Value texts of the effect parameters (SndParFX rows 0-11), read by Qnew::FXPD.
// Built by LoadQMicroPar with the rest of the vocabulary; the same texts for both models.
void DispQMicroFX();

} // namespace Q__Micro
