/*
 * Creates Qt widgets with an object name set at creation, so that Page::control can later find
 * each one by that name. Named forwards any constructor arguments and puts the parent last, and
 * the other helpers wrap it for common widget kinds. Number passes the name to the NumberBox
 * constructor instead.
 */
#pragma once
// Small helpers that create a named control, so that every page reads as a list of its controls.

#include "widgets/NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tarnello::ui::build {

template <typename Widget, typename... Args>
Widget* Named(const char* name, QWidget* parent, Args&&... args) {
    // The parent goes last because the Qt constructors used here take it as their final argument,
    // as in QLabel(text, parent). The parent then owns the widget and deletes it.
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QLabel* Label(const char* name, const QString& text, QWidget* parent) {
    auto* label = Named<QLabel>(name, parent, text);
    // With plain text, a caption containing markup characters is shown as typed rather than
    // interpreted.
    label->setTextFormat(Qt::PlainText);
    return label;
}
inline QGroupBox* Group(const char* name, const QString& title, QWidget* parent) {
    return Named<QGroupBox>(name, parent, title);
}
inline QCheckBox* Check(const char* name, const QString& text, QWidget* parent) {
    return Named<QCheckBox>(name, parent, text);
}
inline QRadioButton* Radio(const char* name, const QString& text, QWidget* parent) {
    return Named<QRadioButton>(name, parent, text);
}
inline QComboBox* Combo(const char* name, QWidget* parent) {
    return Named<QComboBox>(name, parent);
}
inline QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
    return Named<QPushButton>(name, parent, text);
}
inline NumberBox* Number(const char* name, QWidget* parent) {
    return new NumberBox(QLatin1String(name), parent);
}

} // namespace tarnello::ui::build
