"""The camera rig and sound hub: the follow camera with Camera_Zoom, its 285 numbered sound sources, the
full-screen big-dust overlay, and the dust templates the mechanisms' emitters use.

ctx["camera"] is the camera object and ctx["camera_zoom"] its Camera_Zoom entry. The rig is made before the boy
and the level root's reference holder; 95_camera_links.py points it at the boy and links it from the holder.
"""

SOUND_COUNT = 285
# The vibration pair loops all the time and is only heard near the stick; it starts silent.
SILENT_AT_START = (110, 111)
# Channels with a single sound and no ping-pong pair (the gear hum, the wall roller) rely on the clip looping.
LOOPING = (178, 196)


def set_follower(ctx, obj):
    ctx["camera_zoom"]["fields"]["follower"] = obj.ref()
    ctx["camera_component"]["fields"]["follow"] = obj.ref()
    ctx["camera_component"]["fields"]["followOffset"] = [0.0, 1.5]


def build(world, ctx):
    root = ctx["world_root"]
    # The rig goes on the view's camera when an earlier part made one.
    camera = ctx.get("camera") or world.obj("Main Camera", parent=root, position=(0, 1.5, -10))
    camera.entry["tag"] = "Shake Camera"  # body parts and drop triggers find the rig by this tag
    cam = next((c for c in camera.entry.get("components", []) if c["type"] == "Camera"), None)
    if cam is None:
        cam = world.comp("Camera", orthographicSize=6.0, noiseAmplitude=0.25, noiseFrequency=2.0)
        camera.add(cam)
    cam.setdefault("fields", {})["followDamping"] = 0.25
    overlay = world.obj("Big Dust Overlay", parent=camera, components=[
        world.comp("SpriteRenderer", fullScreen=True, color=(1, 1, 1, 0), sortingOrder=900)])
    sounds = world.obj("Sounds", parent=camera)
    sources = []
    for n in range(SOUND_COUNT):
        fields = {"clip": "sound-%03d" % n, "output": "PlayMood"}  # the play group the mixer control fades
        if n in SILENT_AT_START:
            fields["volume"] = 0.0
        if n in LOOPING:
            fields["loop"] = True
        s = world.obj("Sound %03d" % n, parent=sounds, components=[world.comp("AudioSource", **fields)])
        sources.append(s.ref("AudioSource"))

    # The end title: the name fades in, then a blank view covers everything and takes the click for a new game.
    ending = world.obj("End Title", parent=root, components=[world.comp("Canvas", sortingOrder=50)])
    name = world.obj("End Name", parent=ending, components=[
        world.comp("RectTransform", anchorMin=(0, 0.4), anchorMax=(1, 0.6)),
        world.comp("Text", enabled=False, text="KESTRUNE", fontSize=72, alignment="center", color=(1, 1, 1, 0))])
    blank = world.obj("Blank View", parent=ending, components=[
        world.comp("RectTransform", anchorMin=(0, 0), anchorMax=(1, 1)),
        world.comp("Image", enabled=False, color=(0, 0, 0, 0), raycastTarget=False)])
    zoom = world.comp("Camera_Zoom", SoundSources=sources, flip=1, ZoomingSpeed=0.5, CorentZoomerSize=6.0,
                      spriteRenderer_Yallow=overlay.ref("SpriteRenderer"), FinalName=name.ref("Text"),
                      FinalBlankViwe=blank.ref("Image"), ColorF=(1, 1, 1, 0), ColorB=(0, 0, 0, 0))
    camera.add(world.comp("AudioListener"), zoom)

    ctx["camera"] = camera
    ctx["camera_zoom"] = zoom
    ctx["camera_component"] = cam
    ctx["set_camera_follower"] = lambda obj: set_follower(ctx, obj)
    if "boy" in ctx:
        set_follower(ctx, ctx["boy"])

    # A dust puff: a soft disc that starts transparent; its emitter gives it speed, size and peak.
    puff = ctx["template"]("dust-puff")
    puff.obj("Dust Puff", components=[
        puff.comp("SpriteRenderer", shape="circle", size=(1, 1), color=(0.72, 0.66, 0.55, 0), sortingOrder=40),
        puff.comp("SingalDustDrop")])
    # A big dust cloud over a landing: rises for about 1.7 s and fades for about 10 s.
    cloud = ctx["template"]("big-dust")
    cloud.obj("Big Dust Cloud", components=[
        cloud.comp("SpriteRenderer", shape="capsule", size=(8, 3), color=(0.78, 0.72, 0.6, 0), sortingOrder=45),
        cloud.comp("Big_Dust")])
