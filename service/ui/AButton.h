#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"
#include "service/ui/IAButton.h"

namespace service {

// A service button: a scene object with a 2D collider on the service layer.
class AButton : public eng::Behaviour, public IAButton {
public:
    // Hears the click once the press is done: calls the pending callback with
    // this button and forgets it.
    virtual void OnClick();
    bool pending() const { return static_cast<bool>(mDL_onClick); }

protected:
    virtual eng::Sequence IEClick() = 0;

    eng::SequenceHandle m_sequence;  // the running press
    service::OnClick mDL_onClick;    // the pending click callback
};

}  // namespace service
