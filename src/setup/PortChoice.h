#pragma once
// What the MIDI set-up window's three port lists show and what choosing in them does,
// apart from any widget: the window renders Current() and hands the user's picks here.
#include <QByteArray>
#include <QList>

namespace PortChoice {

struct Lists {
    QList<QByteArray> inputs;  // listed names; row r is port number r
    QList<QByteArray> outputs;
    int input = -1;            // selected rows, -1 for none
    int output = -1;
    int controller = -1;       // the connected controller input's row
    bool controllerOn = false; // the controller input is connected
};

// The lists as the port layer holds them now. A number outside its list selects nothing:
// the lists never invent a choice.
Lists Current();

// Lists the ports again and follows the chosen ones by name (a port that went away is
// closed and kept by name, one that came back is opened again). Sends nothing. True when
// a list changed.
bool Relist();

// The user picked row `row` of the input list: a controller input on that port is turned
// off first, then the input is connected and the synth is polled. A port that won't open
// is not polled: the status line names it, and the port before stays in use.
void ChooseInput(int row);
// The user picked row `row` of the output list: connected, then the synth is polled; a
// port that won't open as for the input.
void ChooseOutput(int row);
// The user picked row `row` of the controller list. Refused (false) when it is the MIDI
// input's port, or when it won't open (the controller before stays in use). Connected at
// once when `enabled` (the controller switch is on); otherwise it is only the row the
// switch will connect.
bool ChooseController(int row, bool enabled);
// The controller switch: on connects row `row` (nothing without a row, or on the input's
// port); off disconnects and forgets the controller port.
void SetControllerEnabled(bool on, int row);

} // namespace PortChoice
