#pragma once
// The picture of the current tab for the clipboard. On the data-input tab the page is first tidied for
// documentation (the controls that only serve the choice of a section hidden, empty groups hidden, the
// section's sketch shown, the actions expanded); everything changed is put back afterwards, also when
// taking the picture fails. The picture leaves out the tab headers and a 2-pixel border and carries a
// rounded frame.

#include <QImage>
#include <QString>

#include <functional>

namespace tarnello::ui {

class AppController;
class MainWindow;

// Takes the picture. `sketchMissing` is told the path of a sketch that cannot be loaded (the picture is
// still taken). `beforeGrab` runs while the page is tidied (tests use it to fail on purpose).
QImage TakeTabPicture(AppController& controller, MainWindow& window,
                      const std::function<void(const QString& path)>& sketchMissing,
                      const std::function<void()>& beforeGrab = {});

} // namespace tarnello::ui
