#pragma once

#include "platform/physics2d/touching_set.h"

namespace sg {

class Collider2D;
class Rigidbody2D;

enum class ContactPhase { kEnter, kStay, kExit };

// One side of a pair as it was when the event arose (bodies are captured because a collider
// that leaves the simulation no longer knows its body).
struct ContactSide {
  Collider2D* collider = nullptr;
  Rigidbody2D* body = nullptr;
};

// Calls the contact callbacks of a pair: side a's receivers first, then side b's. Receivers are
// the components of a side's collider object and, when different, of its body's object; they
// are skipped once destroyed or pending destruction, or while their object is inactive. Disabled
// components still receive contacts, so a handler can switch its component back on.
void DeliverContact(ContactPhase phase, const ContactSide& a, const ContactSide& b, bool trigger,
                    const ContactSample* samples, int count);

}  // namespace sg
