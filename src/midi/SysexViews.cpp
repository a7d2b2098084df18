#include "midi/SysexViews.h"

namespace SysexViews {

void Reset()
{
    MainStatus = {};
    StartParameterTimer = {};
    EditorAction = {};
    HideView = {};
    RestoreView = {};
    CloseView = {};
    SetToolbarButton = {};
    SoundEditorActive = {};
    SetGridName = {};
    RepaintGrid = {};
    SetSoundBarLabel = {};
    SetSoundBarName = {};
    SetMultiBarName = {};
    SetMultiBarLabel = {};
    SetInstrumentRow = {};
    SetMultiKnob = {};
    SetMixerValue = {};
    SetMixerEffects = {};
    SetZoneValue = {};
    SetStripValue = {};
    ArmMultiDumpTimer = {};
    ReceiveAnswer = {};
    ReceiveProgressMaximum = {};
    ReceiveProgress = {};
    ReceiveStatus = {};
    ReceiveFireReq = {};
    ReceiveClose = {};
    RecMultiStatus = {};
    RecMultiInstrReq = {};
    RecMultiLastOne = {};
    MidiSetupStatus = {};
    SoundParameterRec = {};
    SoundParameter = {};
    EnvelopesPaintOff = {};
    SoundMapLoaded = {};
    DrumParameter = {};
    DrumEditorLabels = {};
    SetDrumEditorName = {};
    PatternEditorLoad = {};
    PatternParameter = {};
    GlobalDump = {};
    GlobalParameter = {};
}

} // namespace SysexViews
