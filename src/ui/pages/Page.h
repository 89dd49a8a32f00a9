#pragma once
// Base of the main window's tab pages: a page owns its controls; presenters find them by object name.

#include <QWidget>

namespace tarnello::ui {

class Page : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The control named `name`; a missing name is a programming error and asserts in debug builds.
    template <typename T> T* control(const char* name) const {
        T* found = findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(found, "Page::control", name);
        return found;
    }
};

} // namespace tarnello::ui
