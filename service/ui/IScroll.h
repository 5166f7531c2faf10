#pragma once

namespace eng {
class Transform;
}

namespace service {

// A vertical drag of a legal text's content.
class IScroll {
public:
    virtual ~IScroll() = default;
    // The content back at its rest position; `marker` is the content's
    // lower end (the link line), which may come up no further than the end
    // margin above the reference point.
    virtual void SetPositionDefault(eng::Transform* marker) = 0;
    virtual void ResetPosition(eng::Transform* marker) = 0;
    // A press at pointer world y.
    virtual void Down(float posStart_Y) = 0;
    // The pointer held at world y: the content follows, clamped to its ends.
    virtual void Moving(float posY) = 0;
};

}  // namespace service
