#pragma once
// The decision seam of the program's modal tool windows: a window runs modally, or, with a hook set
// (tests, unattended runs), the hook decides in place of the user. The hook may show the window and work
// its controls; a window it leaves open is closed with the hook's result, as done(result) would.

#include <functional>

template <class TWindow>
struct HDRModalRun {
    using Hook = std::function<int(TWindow* window)>;
    static Hook& hook() {
        static Hook s_hook;
        return s_hook;
    }
    static int Run(TWindow* window) {
        if (!hook())
            return window->exec();
        const int result = hook()(window);
        if (window->isVisible())
            window->done(result);
        return result;
    }
};
