/*
 * Lets a test check which contact events an object received, and in what order, by reading plain
 * strings.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace kestrune::test {

// Writes every contact event it receives into a journal as "<label>:<event>:<other object>".
class ContactRecorder : public engine::Component {
public:
    // The journal is borrowed and must outlive the recorder. Several recorders may share one,
    // which then shows their events in a single order; the label tells them apart.
    ContactRecorder(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    void onTriggerEnter(engine::Collider2D& o) override { note("TriggerEnter", o); }
    void onTriggerStay(engine::Collider2D& o) override { note("TriggerStay", o); }
    void onTriggerExit(engine::Collider2D& o) override { note("TriggerExit", o); }
    void onCollisionEnter(const engine::Collision2D& c) override {
        lastContactCount = c.contactCount;
        note("CollisionEnter", *c.collider);
    }
    void onCollisionStay(const engine::Collision2D& c) override {
        lastContactCount = c.contactCount;
        note("CollisionStay", *c.collider);
    }
    void onCollisionExit(const engine::Collision2D& c) override { note("CollisionExit", *c.collider); }

    // Stays -1 until a first collision enter or stay. Trigger events and collision exits leave it
    // as it was, so after an exit it still holds the last touching count.
    int lastContactCount = -1;

private:
    void note(const char* what, engine::Collider2D& other) {
        journal_->push_back(label_ + ":" + what + ":" + other.gameObject().name());
    }
    std::vector<std::string>* journal_;
    std::string label_;
};

} // namespace kestrune::test
