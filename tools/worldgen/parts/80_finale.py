"""The Queen's finale on the last level's shelf (y -58.62 from x 2985 to the map's end; 10_levels lays it).

Everything stands in level 19's piece template at fixed world points (the finale's components keep world
coordinates: the Queen's stands, the hand-over marks, the tomb's lid and the end camera), converted here to the
piece's local frame. The Queen carries her animator (controller "queen", whose clips fire her events), her stage
machine and the lying-down; her zone, the shield, the souls, the laser, the vision portal, the gift emitter, the
two drop slabs, the sunset zone, the cabin's way light, the lid and the end camera point stand around her.

The glowing stick and its charge flash come with the stick's part (70_stick.py): when it has put the stick's
object in ctx["stick"] and the flash's in ctx["stick_flash"], they are linked here; until then the Queen logs
them once and skips their steps. The drop slabs carry the drop triggers once their class exists. The end
title's blank view gets its button for a new game once the menu is made (a finish step).
"""

LEVEL = 19
GROUND_LAYER = 23
KINEMATIC = 1
QUEEN = (0.55, 0.60, 0.78, 1)
STONE = (0.40, 0.39, 0.37, 1)
LID = (0.50, 0.48, 0.45, 1)
GLOW = (0.45, 0.65, 1.0, 0)
BLUE = (0.55, 0.75, 1.0, 1)
RED = (1.0, 0.35, 0.25, 1)
GOLD = (1.0, 0.78, 0.40, 1)

QUEEN_AT = (3016.6, -58.53)
SHELF_Y = -58.62


def zone(s, w, h, dy=0.0):
    return [s.comp("Rigidbody2D", bodyType=KINEMATIC),
            s.comp("BoxCollider2D", size=(w, h), offset=(0, dy), isTrigger=True)]


def sprite(s, w, h, color, shape=None, order=None):
    f = {"size": (w, h), "color": color}
    if shape:
        f["shape"] = shape
    if order is not None:
        f["sortingOrder"] = order
    return s.comp("SpriteRenderer", **f)


def particles(s, color, rate, looping=True, play=False):
    return [s.comp("ParticleSystem",
                   main={"duration": 1.0, "looping": looping, "playOnAwake": play, "startLifetime": [0.6, 1.2],
                         "startSpeed": [0.2, 0.6], "startSize": [0.04, 0.09], "startColor": color,
                         "maxParticles": 200, "simulationSpace": 1},
                   emission={"enabled": True, "rateOverTime": rate},
                   shape={"enabled": True, "kind": 1, "radius": 0.5}),
            s.comp("ParticleSystemRenderer")]


def build(world, ctx):
    if "piece_templates" not in ctx or LEVEL not in ctx["piece_templates"]:
        return
    s = ctx["piece_templates"][LEVEL]
    top = ctx["piece_roots"][LEVEL]
    sx, sy = ctx["level_start"][LEVEL]
    ox, oy = sx + ctx["piece_x"], sy

    def at(x, y):
        return (x - ox, y - oy)

    part = s.obj("Finale", parent=top, position=(0, 0))

    def obj(name, x, y, parent=part, **kw):
        # Children of `part` take world points; deeper children take local offsets from their parent.
        pos = at(x, y) if parent is part else (x, y)
        return s.obj(name, parent=parent, position=pos, **kw)

    # ---- The Queen ----
    queen = obj("Queen", *QUEEN_AT)
    obj("Queen Body", 0.0, 1.3, parent=queen, components=[sprite(s, 0.8, 2.6, QUEEN, order=5)])
    upper = obj("Back Upper Arm", 0.25, 2.0, parent=queen)
    lower = obj("Back Lower Arm", 0.1, -0.5, parent=upper)
    hand = obj("Back Hand", 0.0, -0.45, parent=lower, components=[sprite(s, 0.14, 0.14, QUEEN, "circle", 6)])
    ik = obj("Back Arm IK", 0.3, 1.1, parent=queen)
    ik.add(s.comp("IKSolver2D", effector=hand.ref(), weight=0.0))
    hand_point = obj("Hand Point", 0.0, 0.0, parent=hand, rotation=-231.81)
    view_point = obj("Camera View Point", -9.67, 0.77, parent=queen)

    # ---- Her zone, glow and gift emitter ----
    zone_obj = obj("Queen Zone", 3010.0, -57.2, components=zone(s, 3.0, 3.0))
    glow = obj("Gift Glow", -0.2, 0.6, parent=zone_obj, components=[sprite(s, 1.4, 1.4, GLOW, "circle", 7)])
    blue = obj("Gift Light", -0.2, 0.6, parent=zone_obj, components=[
        s.comp("Light2D", intensity=0.0, outerRadius=2.0, color=BLUE)])
    p1 = obj("Gift Sparks", -0.2, 0.6, parent=zone_obj, components=particles(s, BLUE, 30))
    p2 = obj("Gift Dust", -0.2, 0.6, parent=zone_obj, components=particles(s, (0.8, 0.9, 1, 1), 15))
    gifts = obj("Gifts", 0, 0, parent=zone_obj)
    emitter = obj("Gift Emitter", 0, 0, parent=gifts)
    obj("Gift Start", QUEEN_AT[0] - 0.5 - 3010.0, 1.3, parent=emitter)
    end = obj("Gift End", -0.5, 0.4, parent=emitter)
    emitter.add(s.comp("GiveHandParticle", Trveler="queen-gift"))

    gift = ctx["template"]("queen-gift")
    g = gift.obj("Queen Gift", components=[sprite(gift, 0.16, 0.16, BLUE, "circle", 8)])
    g.add(gift.comp("Light2D", intensity=0.0, outerRadius=0.8, color=BLUE),
          gift.comp("HandGiveParticleTreval", BlueBallLight=g.ref("Light2D")))

    # ---- The hand-over walk ----
    marker = obj("Hand-over Marker", 3010.09, -58.623)
    walk = obj("Hand-over Walk", 3011.0, SHELF_Y)
    walk.add(s.comp("PlayerAttackAnimation", playerFollower=marker.ref(), speed=1.0,
                    PlayerPositions=[(3011.2, 1.0), (3011.6, 1.0), (3012.0, 0.8)]))

    # ---- The vision portal: four blockers, the door and the stick images ----
    portal = obj("Vision Portal", 3008.6, -56.4, components=particles(s, (0.7, 0.6, 1, 1), 60))
    blockers = {}
    for name, dx, dy, w, h in (("Right", 0.5, 0, 0.2, 1.2), ("Left", -0.5, 0, 0.2, 1.2),
                               ("Top", 0, 0.5, 1.2, 0.2), ("Bottom", 0, -0.5, 1.2, 0.2)):
        blockers[name] = obj(name + " Blocker", dx, dy, parent=portal, components=[sprite(s, w, h, (0, 0, 0, 1), order=9)])
    door = obj("Door Image", 0, 0, parent=portal, components=[sprite(s, 0.6, 0.9, GOLD, order=8)])
    stick_img = obj("Stick Image", 0, 0, parent=portal, components=[sprite(s, 0.12, 0.9, GOLD, order=8)])
    portal.add(s.comp("ImageParticle", particleSystem_=portal.ref("ParticleSystem"),
                      Right_Blocker=blockers["Right"].ref(), Left_Blocker=blockers["Left"].ref(),
                      Top_Blocker=blockers["Top"].ref(), Bottum_Blocker=blockers["Bottom"].ref(),
                      Stick_Image=stick_img.ref("SpriteRenderer"), Door_Image=door.ref("SpriteRenderer")))

    # ---- The shield and the two souls ----
    shield = obj("Queen Shield", 3012.8, -57.4, components=zone(s, 0.6, 2.4) + [
        s.comp("Light2D", intensity=0.0, outerRadius=2.5, color=BLUE)])
    shield_fields = {"ShildLight": shield.ref("Light2D")}

    def soul(name, origin, centre, target):
        # A soul is its light alone: dark until the Queen's strike sends it.
        o = obj(name, *origin, components=[s.comp("Light2D", intensity=0.0, outerRadius=1.5, color=(1, 0.95, 0.8, 1))])
        a = obj(name + " Origin", *origin)
        c = obj(name + " Centre", *centre)
        t = obj(name + " Target", *target)
        return o, a, c, t

    soul1, s1a, s1c, s1t = soul("Soul To The Boy", (3016.3, -56.9), (3014.0, -55.6), (3011.5, -57.6))
    soul2, s2a, s2c, s2t = soul("Soul To The Queen", (3011.5, -57.6), (3014.0, -56.2), (3016.3, -56.9))

    # ---- The laser: children 1-3 are the stick point, the hit point and the beam's light ----
    laser = obj("Finale Laser", 3015.6, -56.6)
    obj("Beam Sprite", 0, 0, parent=laser, components=[sprite(s, 0.05, 0.05, RED, order=10)])
    obj("Stick Point", 0, 0, parent=laser)
    obj("Hit Point", 0, 0, parent=laser, components=[sprite(s, 0.12, 0.12, RED, "circle", 11)])
    obj("Laser Light", 0, 0, parent=laser, scale=(0, 0, 0), components=[
        sprite(s, 5.0, 0.06, RED, order=10), s.comp("Light2D", intensity=0.0, outerRadius=1.2, color=RED)])
    target = obj("Laser Target", 3011.0, -57.4, components=particles(s, RED, 40))
    obj("Laser Back Hit", 0, 0, parent=target, components=particles(s, GOLD, 25))
    follower = obj("Finale Camera Follower", 3012.0, -57.0)
    origin = obj("Laser Origin", 3015.6, -56.6)
    mask = obj("Laser Mask", 3011.0, -57.4)
    lp1 = obj("Laser Sparks", 3015.6, -56.6, components=particles(s, RED, 50))
    lp2 = obj("Laser Glow", 3015.6, -56.6, components=particles(s, GOLD, 30))
    laser.add(s.comp("FinalBattle", targetPoint=target.ref(), CameraFollower=follower.ref(), queen=queen.ref(),
                     newLaser=origin.ref(), SpritMaskForLaser=mask.ref(),
                     LaserParticle1=lp1.ref("ParticleSystem"), LaserParticle2=lp2.ref("ParticleSystem")))

    # ---- The stick's two drops: the first is released at the stick stage, the second watched ----
    slab1 = obj("Drop Slab 1", 3004.0, -54.0, components=[sprite(s, 1.6, 0.4, STONE)])
    slab2 = obj("Drop Slab 2", 3026.0, -54.0, components=[sprite(s, 1.6, 0.4, STONE)])

    # ---- The last walk: the sunset zone, the cabin's way light, the tomb and the end camera ----
    sunset = obj("Sunset Zone", 3000.0, -57.4, components=zone(s, 1.0, 3.0))
    sunset.add(s.comp("Sunset", finalBattle_=laser.ref("FinalBattle"), TriggerForDrop=slab2.ref()))
    cabin = obj("Last Cabin", 3034.5, -56.0, components=[sprite(s, 2.4, 3.0, (0.20, 0.18, 0.16, 1), order=-1)])
    way = obj("Way Light", 0.0, 0.8, parent=cabin, components=[
        s.comp("Light2D", intensity=0.0, outerRadius=5.0, color=GOLD)])
    cabin.add(s.comp("LastCebin", WayLight=way.ref("Light2D"), queen_=queen.ref("Queen")))
    obj("Tomb", 3042.2, -57.9, components=[sprite(s, 3.0, 1.4, STONE, order=-1)])
    lid = obj("Tomb Lid", 3042.4, -55.03963, components=[sprite(s, 3.2, 0.3, LID, order=12)])
    lid.add(s.comp("CloseTome", SPEED=1.0))
    look = obj("End Camera Point", 3036.0, -55.5)
    look.add(s.comp("CameraLook"))

    zone_fields = dict(_queen=queen.ref("Queen"), FinalBattle_=laser.ref("FinalBattle"),
                       attackAnimation_=walk.ref("PlayerAttackAnimation"), endFollower=end.ref(),
                       particle1=p1.ref("ParticleSystem"), particle2=p2.ref("ParticleSystem"),
                       rendererX=glow.ref("SpriteRenderer"), BlueBallLight=blue.ref("Light2D"))
    zone_obj.add(s.comp("QueenGiveHand", **zone_fields))

    queen_fields = dict(
        queenShild_=shield.ref("QueenShild"), CameraLook_=look.ref("CameraLook"),
        imageParticle_=portal.ref("ImageParticle"), finalBattle_=laser.ref("FinalBattle"),
        giveHandParticle_=emitter.ref("GiveHandParticle"), queenGiveHand_=zone_obj.ref("QueenGiveHand"),
        attackAnimationPosition=walk.ref("PlayerAttackAnimation"),
        SoleTransform1=soul1.ref("SoleTransfar"), SoleTransform2=soul2.ref("SoleTransfar"),
        forDropDoleFirst=slab1.ref(), forDropDole=slab2.ref(), getHandPoint=hand_point.ref(),
        cameraViwePoint=view_point.ref(), IkForBackArme=ik.ref("IKSolver2D"), ShowTheImage1=2.0, speed=0.45)
    stick, flash = ctx.get("stick"), ctx.get("stick_flash")
    if stick is not None:
        queen_fields["stickOnHand_"] = stick.ref()
        shield_fields["Target"] = stick.ref()
    if flash is not None:
        queen_fields["InStickFlashEffect_"] = flash.ref()
    queen.add(s.comp("Animator", controller="queen"), s.comp("Queen", **queen_fields),
              s.comp("EnemyGoingToSleep", PosAnimation=[(3041.6, -57.6, 1.2), (3042.2, -57.75, 0.6)],
                     closeTome_=lid.ref("CloseTome"), cameraLook_=look.ref("CameraLook")))
    shield.add(s.comp("QueenShild", **shield_fields))
    soul1.add(s.comp("SoleTransfar", OrginPoint=s1a.ref(), CenterPoint=s1c.ref(), Target=s1t.ref(),
                     queen_=queen.ref("Queen"), SoulSound=True, Sole=soul1.ref("Light2D")))
    soul2.add(s.comp("SoleTransfar", OrginPoint=s2a.ref(), CenterPoint=s2c.ref(), Target=s2t.ref(),
                     Sole=soul2.ref("Light2D")))

    # The Queen joins the piece's reset: from the section's last check point on.
    hub = s.obj("Finale Reset Hub", parent=part, position=(0, 0))
    points = [i for i, p in enumerate(ctx["check_points"])
              if any(c["type"] == "LEVAL_CHACK_Points" and c["fields"]["MainLeval_For_Save"] == LEVEL
                     for c in p.entry["components"])]
    hub.add(s.comp("RefreshScript", thisLevel=points[-1], Access=True, queen_=queen.ref("Queen")))
    ctx["add_piece_hub"](LEVEL, hub)

    def end_title_button():
        blank = world.by_name.get("Blank View")
        menu = ctx.get("menu")
        if blank is None or menu is None:
            return
        blank.add(world.comp("Button", onClick=[{"target": menu.ref(), "method": "GameOverAngNewGame"}]))

    ctx.setdefault("finish", []).append(end_title_button)
