#pragma once

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// Lets an animation on another object (the hat's) make Jenny laugh: MakeJennyLaugh forwards
/// to the Jenny found at creation.
class JennyLaugh : public Component {
  public:
    /// The active scene object named "Jenny" at creation; nullptr when there is none.
    GameObject* jenny = nullptr;

    void Awake() override;
    /// Jenny's MakeJennyLaugh; nothing without a Jenny.
    void MakeJennyLaugh();
};

}  // namespace wr
