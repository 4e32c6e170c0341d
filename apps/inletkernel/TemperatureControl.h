#pragma once
// A thermostatted zone (column oven, sample tray): the temperature approaches its set point
// exponentially with the zone's time constant.

class TemperatureControl {
public:
    TemperatureControl(float start, float setPoint, double timeConstantSeconds);

    void SetPoint(float celsius) { setPoint_ = celsius; }
    void Step(double seconds);

    float Value() const { return value_; }
    float Target() const { return setPoint_; }

private:
    float value_;
    float setPoint_;
    double timeConstant_;
};
