#pragma once
// The answers a bank receive is still owed when it ends. A request asked again may be
// answered twice by a slow synth, and the pending request of a receive that was cancelled
// or gave up may be answered after all. Such a dump belongs to the receive that asked:
// it is only stored, and does not act as a dump the synth sent on its own (which becomes
// the current program, or replaces the multi edit buffer). What is owed is forgotten as
// soon as anything else is asked, or one request time-out after the end, so a dump the
// synth sends on its own later is handled as always.
#include <QtGlobal>
#include <map>
#include <tuple>

#include "midi/Transfers.h"

class LateAnswers {
public:
    LateAnswers();

    void begin();                                    // a receive starts: nothing is owed
    void asked(int kind, int location, int program); // one try of a request went out
    void ended();                                    // what is still owed is now late
    void clear();

    // A bank dump of (kind, location, program) arrived: one answer fewer is owed. True
    // when it is a late answer to the receive that ended.
    bool arrived(int kind, int location, int program);

private:
    using Key = std::tuple<int, int, int>;
    std::map<Key, int> owed_;
    bool ended_ = false;
    quint64 requestsAtEnd_ = 0;
    RequestTimeout window_;
};
