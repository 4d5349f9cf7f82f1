// Two pieces of work at once: the first on a thread of its own when asked for and the system
// starts one, else both in turn on the calling thread.
#pragma once

#include <exception>
#include <system_error>
#include <thread>

namespace graphwright {

// Runs `beside` and `here`; an exception of `beside` is thrown again once both have ended.
template <class Beside, class Here>
void side_by_side(bool parallel, Beside&& beside, Here&& here) {
    std::exception_ptr thrown;
    auto guarded = [&] {
        try {
            beside();
        } catch (...) {
            thrown = std::current_exception();
        }
    };
    std::thread helper;
    if (parallel) {
        try {
            helper = std::thread(guarded);
        } catch (const std::system_error&) {
            // no second thread: one after the other
        }
    }
    {
        struct Join {
            std::thread& t;
            ~Join() {
                if (t.joinable()) t.join();
            }
        } join{helper};
        if (!helper.joinable()) guarded();
        here();
    }
    if (thrown) std::rethrow_exception(thrown);
}

}  // namespace graphwright
