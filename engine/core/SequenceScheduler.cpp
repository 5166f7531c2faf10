/*
 * Drives coroutines through a list of entries kept in start order. Start() or Tick() calls
 * Resume(), and the coroutine runs until an awaitable records its next wait in the entry, or until
 * it ends. Finish() destroys the frame and queues the ids of its waiters in ready_, which
 * DrainReady() works off. Finished entries stay listed until Compact() at the end of a Tick(),
 * since callers up the stack may still hold references to them.
 */
#include "engine/core/SequenceScheduler.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

// Swallowing the exception lets the coroutine reach its final suspend, so Resume() sees it done
// and its waiters wake as after a normal end.
void Sequence::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("Sequence '") + (entry ? entry->name : std::string()) +
                   "' threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("Sequence '") + (entry ? entry->name : std::string()) +
                   "' threw an unknown exception");
    }
}

bool SequenceHandle::IsRunning() const {
    return scheduler_ && scheduler_->IsRunning(id_);
}

void SequenceHandle::await_suspend(Sequence::Handle waiter) const {
    SequenceEntry* entry = waiter.promise().entry;
    entry->scheduler->WaitSequenceFor(*entry, id_);
}

void WaitFrame::await_suspend(Sequence::Handle h) const {
    SequenceEntry* entry = h.promise().entry;
    entry->scheduler->WaitFrameFor(*entry);
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    SequenceEntry* entry = h.promise().entry;
    entry->scheduler->WaitSecondsFor(*entry, seconds);
}

SequenceScheduler::~SequenceScheduler() {
    StopEverything();
}

SequenceHandle SequenceScheduler::Start(Behaviour* host, Sequence sequence, std::string_view name) {
    if (!sequence.Valid()) return {};
    auto entry = std::make_unique<SequenceEntry>();
    entry->id = nextId_++;
    entry->name = std::string(name);
    entry->host = host;
    entry->coroutine = sequence.Release();
    // The awaitables reach the scheduler through the promise's entry, so this link must exist
    // before the first Resume().
    entry->coroutine.promise().entry = entry.get();
    entry->scheduler = this;
    // The heap entry stays put even if the sequence starts others and entries_ reallocates.
    SequenceEntry& ref = *entry;
    entries_.push_back(std::move(entry));
    Resume(ref);
    return SequenceHandle(this, ref.id);
}

SequenceEntry* SequenceScheduler::Find(std::uint64_t id) const {
    // Ids only grow and new entries go to the end, so the list is sorted by id as a binary search
    // requires.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const auto& e, std::uint64_t v) { return e->id < v; });
    if (it == entries_.end() || (*it)->id != id) return nullptr;
    return it->get();
}

bool SequenceScheduler::IsRunning(std::uint64_t id) const {
    const SequenceEntry* e = Find(id);
    return e && !e->finished && !e->stopRequested;
}

size_t SequenceScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->finished && !e->stopRequested;
    }));
}

size_t SequenceScheduler::CountOn(const Behaviour* host) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->host == host && !e->finished && !e->stopRequested;
    }));
}

void SequenceScheduler::Resume(SequenceEntry& entry) {
    entry.wait = SequenceEntry::Wait::None;
    entry.running = true;
    // A depth above 0 keeps Compact() from freeing this entry while resume() is on the stack. It
    // is a count because a sequence may start another, which nests the calls.
    ++passDepth_;
    entry.coroutine.resume();
    --passDepth_;
    entry.running = false;
    if (entry.coroutine.done() || entry.stopRequested) Finish(entry);
}

void SequenceScheduler::Finish(SequenceEntry& entry) {
    if (entry.finished) return;
    // Set before the frame is destroyed, so that a destructor in it that stops this same sequence
    // returns early.
    entry.finished = true;
    needsCompact_ = true;
    auto coroutine = std::exchange(entry.coroutine, {});
    if (coroutine) coroutine.destroy();
    // Entries may be added while we walk (a destructor could start one).
    for (size_t i = 0; i < entries_.size(); ++i) {
        SequenceEntry& e = *entries_[i];
        if (!e.finished && e.wait == SequenceEntry::Wait::Sequence && e.waitingOn == entry.id) {
            e.wait = SequenceEntry::Wait::None;
            ready_.push_back(e.id);
        }
    }
}

void SequenceScheduler::RequestStop(SequenceEntry& entry) {
    if (entry.finished) return;
    if (entry.running) {
        // Stopped from inside itself: its frame is destroyed once it suspends.
        entry.stopRequested = true;
        return;
    }
    Finish(entry);
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    if (SequenceEntry* e = Find(handle.id())) RequestStop(*e);
}

void SequenceScheduler::StopByName(const Behaviour* host, std::string_view name) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        SequenceEntry& e = *entries_[i];
        if (e.host == host && e.name == name) RequestStop(e);
    }
}

void SequenceScheduler::StopAll(const Behaviour* host) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        SequenceEntry& e = *entries_[i];
        if (e.host == host) RequestStop(e);
    }
}

void SequenceScheduler::StopEverything() {
    for (size_t i = 0; i < entries_.size(); ++i)
        RequestStop(*entries_[i]);
    ready_.clear();
}

bool SequenceScheduler::Due(const SequenceEntry& e) const {
    switch (e.wait) {
        case SequenceEntry::Wait::Frame:
            return clock_.FrameCount() >= e.resumeFrame;
        case SequenceEntry::Wait::Time:
            // Even a wait of 0 seconds needs a later frame, so a loop awaiting it cannot spin
            // within one pass.
            return clock_.FrameCount() >= e.resumeFrame && clock_.Now() >= e.resumeTick;
        case SequenceEntry::Wait::None:
        case SequenceEntry::Wait::Sequence:
            return false;
    }
    return false;
}

void SequenceScheduler::DrainReady() {
    while (!ready_.empty()) {
        // Ids are looked up afresh because a woken waiter may be stopped before its turn. Resuming
        // one can queue more, so a chain of waiters can unwind in a single call.
        std::uint64_t id = ready_.front();
        ready_.pop_front();
        SequenceEntry* e = Find(id);
        if (e && !e->finished && !e->running) Resume(*e);
    }
}

void SequenceScheduler::Tick() {
    ++passDepth_;
    // Waiters woken by a Stop() between passes go first.
    DrainReady();
    // Sequences started during the pass already ran to their first wait.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        SequenceEntry& e = *entries_[i];
        // A waiter that DrainReady() resumed earlier in this pass has since set a new wait or
        // finished, so it is not run a second time here.
        if (e.finished || e.running || !Due(e)) continue;
        Resume(e);
        DrainReady();
    }
    --passDepth_;
    Compact();
}

void SequenceScheduler::Compact() {
    if (!needsCompact_ || passDepth_ > 0) return;
    // Removal keeps the remaining order, on which Find() depends.
    std::erase_if(entries_, [](const auto& e) { return e->finished; });
    needsCompact_ = false;
}

void SequenceScheduler::WaitFrameFor(SequenceEntry& entry) {
    entry.wait = SequenceEntry::Wait::Frame;
    // A wait begun in frame 10 becomes due in frame 11.
    entry.resumeFrame = clock_.FrameCount() + 1;
}

void SequenceScheduler::WaitSecondsFor(SequenceEntry& entry, float seconds) {
    entry.wait = SequenceEntry::Wait::Time;
    entry.resumeFrame = clock_.FrameCount() + 1;
    entry.resumeTick = clock_.Now() + Clock::ToTicks(seconds);
}

void SequenceScheduler::WaitSequenceFor(SequenceEntry& entry, std::uint64_t target) {
    // Only its own end could wake a sequence waiting for itself, and it would never get there; a
    // frame wait keeps it going.
    if (target == entry.id) {
        Log::Error("Sequence '" + entry.name + "' waits for itself; resuming next frame");
        WaitFrameFor(entry);
        return;
    }
    entry.wait = SequenceEntry::Wait::Sequence;
    entry.waitingOn = target;
}

}  // namespace eng
