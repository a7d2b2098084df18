/*
 * Counts, per kind, location and program, the answers a receive still owes, so the dispatcher can
 * tell a late answer from a dump the synth sent on its own. Once the receive has ended, the counts
 * are dropped when window_ expires, when any new request has gone out, or when the last owed
 * answer arrives.
 */
#include "midi/LateAnswers.h"

#include "midi/qmidi.h"

LateAnswers::LateAnswers()
    : window_([this] { clear(); })
{
    window_.setReported(false);
}

void LateAnswers::begin()
{
    clear();
}

void LateAnswers::asked(int kind, int location, int program)
{
    // A count, not a flag: a request asked twice is owed two answers.
    ++owed_[{kind, location, program}];
}

void LateAnswers::ended()
{
    if (ended_)
        return;
    // Nothing owed means nothing can be late, so no window is started.
    if (owed_.empty()) {
        clear();
        return;
    }
    ended_ = true;
    requestsAtEnd_ = qmidi::RequestsSent();
    window_.start();
}

void LateAnswers::clear()
{
    owed_.clear();
    ended_ = false;
    window_.stop();
}

bool LateAnswers::arrived(int kind, int location, int program)
{
    if (ended_ && qmidi::RequestsSent() != requestsAtEnd_)
        clear(); // something else was asked since: answers are its own now
    const auto it = owed_.find({kind, location, program});
    if (it == owed_.end())
        return false;
    if (--it->second == 0)
        owed_.erase(it);
    const bool late = ended_;
    if (ended_ && owed_.empty())
        clear();
    return late;
}
