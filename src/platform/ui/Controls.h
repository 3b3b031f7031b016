#pragma once

#include <QAbstractButton>
#include <QSlider>

namespace platform {

// A wrapper bound to one control of a dialog by the data exchange.
template <class Widget> class CControl
{
public:
    using WidgetType = Widget;

    bool isBound() const { return m_widget != nullptr; }
    Widget *widget() const { return m_widget; }
    void attach(Widget *widget) { m_widget = widget; }

protected:
    Widget *m_widget = nullptr;
};

class CButton : public CControl<QAbstractButton>
{
public:
    QString text() const { return m_widget->text(); }
    void setText(const QString &text) { m_widget->setText(text); }
};

class CSliderCtrl : public CControl<QSlider>
{
};

} // namespace platform
