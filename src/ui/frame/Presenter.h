#pragma once
// What every presenter of a tab or group offers the window: it refreshes its widgets from the design's
// inputs and last evaluation (DesignController), and writes widgets only; an edit of an input goes to the
// design controller's setters, never into another presenter.

namespace tarnello::ui {

class Presenter {
public:
    virtual ~Presenter() = default;
    // Shows the design controller's last evaluation.
    virtual void refresh() = 0;
};

} // namespace tarnello::ui
