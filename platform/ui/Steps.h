#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

class EffectPacing;

// Work done in steps: a coroutine that suspends at the end of each step and is resumed for the next
// by whoever drives it (the application's loop, once a turn; RunSteps, at once). Steps nest: inside
// steps, `co_await inner` runs the inner steps as part of the outer ones, and a suspension in the
// innermost suspends them all. A step that ends waiting for a paced effect's charged time names
// that effect's pacing (PacedBy), so the driver resumes it only once the time has come. Destroying
// steps in progress destroys their suspended coroutines, innermost first, with all they hold.
template <class Result = void>
class Steps;

namespace steps_detail {

// What the driver of the outermost steps resumes: the innermost suspended coroutine.
struct Chain {
  std::coroutine_handle<> innermost;
  EffectPacing* pacedBy = nullptr;
};

struct PromiseBase {
  Chain* chain = nullptr;
  Chain ownChain;  // when these are the outermost steps
  std::coroutine_handle<> awaiting;

  static std::suspend_always initial_suspend() noexcept { return {}; }

  // The coroutine that awaited these steps goes on where they end.
  struct Ended {
    static bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
      PromiseBase& promise = done.promise();
      if (!promise.awaiting) return std::noop_coroutine();
      promise.chain->innermost = promise.awaiting;
      return promise.awaiting;
    }
    static void await_resume() noexcept {}
  };
  static Ended final_suspend() noexcept { return {}; }
  [[noreturn]] static void unhandled_exception() noexcept { std::terminate(); }
};

template <class Result>
struct Promise : PromiseBase {
  std::optional<Result> result;
  void return_value(Result value) { result = std::move(value); }
  Result take() { return std::move(*result); }
};

template <>
struct Promise<void> : PromiseBase {
  static void return_void() noexcept {}
  static void take() noexcept {}
};

}  // namespace steps_detail

template <class Result>
class [[nodiscard]] Steps {
 public:
  struct promise_type : steps_detail::Promise<Result> {
    Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  // No steps: done before it starts (what a window without effects runs).
  Steps() = default;
  Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Steps& operator=(Steps&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;
  ~Steps() { destroy(); }

  // The driver's side, for the outermost steps.
  bool Done() const { return !handle_ || handle_.done(); }
  // Runs the next step: from the start, or from where the innermost coroutine suspended.
  void Resume() {
    steps_detail::Chain& chain = handle_.promise().ownChain;
    if (!handle_.promise().chain) {
      handle_.promise().chain = &chain;
      chain.innermost = handle_;
    }
    chain.pacedBy = nullptr;
    chain.innermost.resume();
  }
  // The pacing whose charged time the suspended step waits out, or null.
  EffectPacing* PacedBy() const { return Done() ? nullptr : handle_.promise().ownChain.pacedBy; }
  // What the steps gave, once done.
  Result TakeResult() { return handle_ ? handle_.promise().take() : Result(); }

  // The awaiting side, for nested steps.
  bool await_ready() const noexcept { return Done(); }
  template <class OuterPromise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<OuterPromise> outer) noexcept {
    steps_detail::PromiseBase& promise = handle_.promise();
    promise.chain = static_cast<steps_detail::PromiseBase&>(outer.promise()).chain;
    promise.awaiting = outer;
    promise.chain->innermost = handle_;
    return handle_;
  }
  Result await_resume() { return TakeResult(); }

 private:
  explicit Steps(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  void destroy() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  std::coroutine_handle<promise_type> handle_;
};

// The end of a step: suspends the whole chain back to its driver, naming the pacing the next step
// waits for (null: none).
class StepEnd {
 public:
  explicit StepEnd(EffectPacing* pacing) : pacing_(pacing) {}
  static bool await_ready() noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> suspended) const noexcept {
    static_cast<steps_detail::PromiseBase&>(suspended.promise()).chain->pacedBy = pacing_;
  }
  void await_resume() const;

 private:
  EffectPacing* pacing_;
};
