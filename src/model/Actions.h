#pragma once
// The editor's numbered actions: menu entries, tool bar buttons, bar captions and
// browser commands all name one of these; Menu_Module::EditorAction performs it. The
// values are the action numbers the menus and settings have always used. The bank
// transfers are numbered in blocks (130-131, 140-145, 150-151, 160-165, 170-171,
// 180-181), mapped to their kind by Transfers::KindOfAction.
namespace Actions {

enum Action : int {
    MultiMixer = 50,
    MidiSetup = 101,
    WriteSound = 102,
    WriteMultiArrangement = 103, // multi mode only
    SaveBank = 104,              // the current sound or multi bank
    SaveEditorAs = 106,
    LoadBankAs = 107,
    LoadEditorAs = 109,
    RequestEditBuffer = 110,
    GlobalSettings = 111,
    VirtualKeyboard = 114,
    TakeSnapshot = 115,
    SnapshotWindow = 116,
    Genetics = 117,
    MultiMode = 118,
    SoundMode = 119,
    BankManager = 120,
    SendEditBuffer = 122,
    // The four screens of the main window.
    SoundEditScreen = 125,
    MultiEditScreen = 126,
    MultiBankScreen = 127,
    SoundBankScreen = 128,
    SoundEditorWindow = 129,
    LoadMultiArrangement = 200,
    SaveMultiArrangement = 201,
    CopySound = 300,
    PasteSound = 389,
    RenameSound = 399,
    CopyMulti = 400,
    PasteMulti = 489,
    RenameMulti = 499,
    SaveSoundFile = 501,
    LoadSoundFile = 502,
    Preferences = 700,
};

} // namespace Actions
