#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

class SequenceScheduler;
struct SequenceEntry;

// A timed sequence: a coroutine that does a step, waits, and goes on.
//
//   eng::Sequence C_Button::IEClik() {
//       ...
//       co_await eng::WaitFrame{};
//       co_await eng::WaitSeconds{0.1f};
//       eng::SequenceHandle other = StartSequence(Other());
//       co_await other;                    // wait until Other ends or is stopped
//   }
//
// Await a plain handle kept in a local, never a temporary (a call, a lambda, a
// std::function): GCC 12 destroys some temporaries of a co_await expression
// twice. The `sequence_await_form` test looks for that form.
//
// A Sequence does nothing until a behaviour starts it (Behaviour::StartSequence),
// which runs it at once up to its first wait. A Sequence that is never started
// is destroyed unrun.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceEntry* entry = nullptr;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// Refers to a started sequence; stays valid (and answers not running) after the
// sequence has ended. Awaiting a handle waits until the sequence ends or stops.
class SequenceHandle {
public:
    SequenceHandle() = default;
    SequenceHandle(SequenceScheduler* scheduler, std::uint64_t id)
        : scheduler_(scheduler), id_(id) {}

    bool IsRunning() const;
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const SequenceHandle& o) const { return id_ == o.id_; }

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Sequence::Handle waiter) const;
    void await_resume() const noexcept {}

private:
    SequenceScheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
};

// Resumes on the next frame's sequence pass.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first frame (after this one) at whose start at least `seconds`
// of game time have passed since the wait began.
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace eng
