#pragma once
// A thermostatted zone (column oven, sample tray): the temperature approaches its set point
// exponentially with the zone's time constant.

class TemperatureControl {
public:
    TemperatureControl(float start, float setPoint, double timeConstantSeconds);

    void SetPoint(float celsius) { m_setPoint = celsius; }
    void Step(double seconds);

    float Value() const { return m_value; }
    float Target() const { return m_setPoint; }

private:
    float m_value;
    float m_setPoint;
    double m_timeConstant;
};
