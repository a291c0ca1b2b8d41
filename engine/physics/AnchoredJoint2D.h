#pragma once
#include "engine/physics/Joint2D.h"

struct b2JointDef;
struct b2Vec2;

namespace kestrune::engine {

// A joint with an anchor on its own object and one on the connected body, each in that object's
// local space (so a mirrored transform mirrors the anchor); without a connected body the
// connected anchor is a world point. With auto-configuration the connected anchor is put where
// the own anchor is when the joint is made.
class AnchoredJoint2D : public Joint2D {
public:
    Vector2 anchor() const { return anchor_; }
    void setAnchor(Vector2 a);
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vector2 a);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool on);

    static void describe(ComponentType<AnchoredJoint2D>& t);

protected:
    // World positions of the two anchors; the connected one after auto-configuration.
    Vector2 ownAnchorWorld() const;
    Vector2 connectedAnchorWorld();
    // Fills a joint definition's two bodies (the connected one is Box2D's body A) and the two
    // anchors in each body's local space, from the anchors' world positions.
    static void anchorDefinition(b2JointDef& def, b2Vec2& localConnected, b2Vec2& localOwn, b2Body& connected,
                                 b2Body& own, Vector2 ownAnchor, Vector2 connectedAnchor);

    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool configured_ = false;
};

} // namespace kestrune::engine
