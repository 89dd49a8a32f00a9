#pragma once
// A group box painted with soft horizontal bands whose density can be animated (the question group of the
// disclaimer window).

#include <QGroupBox>

namespace tarnello::ui {

class BandsGroupBox : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(double bandDensity READ bandDensity WRITE setBandDensity)
public:
    explicit BandsGroupBox(const QString& objectName, QWidget* parent = nullptr);

    double bandDensity() const { return m_density; }
    void setBandDensity(double density);
    double bandIntensity() const { return m_intensity; }
    void setBandIntensity(double intensity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_density = 0;
    double m_intensity = 0.1;
};

} // namespace tarnello::ui
