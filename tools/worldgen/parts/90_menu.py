"""The game's shell over the demo world: the menu object (Ui_Manu with the save), the title screen, the pause
menu with its level carousel and control help, the new-game cover, the mixer control and the background music.

Canvases, back to front: the dark wall in front of the level (5), the title texts of 04_view (10), the title
cover and loading mark (15), the pause menu (20), the front cover that hides level changes (30).
The boy starts held (no step, no input) until the title hands him over.

Shared through ctx: "menu" (the Ui_Manu object), "driver" (the step driver's object, made here when no
earlier part made one), "title" (the object with the title screen's component).
"""

BLACK = (0, 0, 0, 1)
CLEAR_BLACK = (0, 0, 0, 0)
INK = (0.92, 0.9, 0.84, 1)
PANEL = (0.12, 0.12, 0.14, 0.95)


def full(s):
    return s.comp("RectTransform", anchorMin=(0, 0), anchorMax=(1, 1), sizeDelta=(0, 0))


def rect(s, anchor, pos, size):
    return s.comp("RectTransform", anchorMin=anchor, anchorMax=anchor, anchoredPosition=pos, sizeDelta=size)


def label(s, parent, name, words, size, color=INK, align="center"):
    return s.obj(name, parent=parent, components=[full(s), s.comp("Text", text=words, fontSize=size,
                                                                    alignment=align, color=color)])


def button(s, parent, name, anchor, pos, size, words, calls, color=PANEL, active=None):
    b = s.obj(name, parent=parent, active=active, components=[
        rect(s, anchor, pos, size), s.comp("Image", color=color),
        s.comp("Button", onClick=calls)])
    label(s, b, name + " Label", words, 26)
    return b


def call(target, method, argument=None):
    c = {"target": target.ref(), "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


PAGE_SIZE = (50, 150)
PAGE_STEP = 52
PAGE_DIM = (0.34, 0.33, 0.36, 1)
PAGE_LIT = (0.86, 0.8, 0.62, 1)
FRAME_COLOR = (0.2, 0.2, 0.23, 0.9)
LOCK_COLOR = (0.08, 0.08, 0.09, 1)
LEVELS = 19


def build_carousel(s, menu, level_set):
    """The level carousel under the pause menu's level set: 19 page frames under the SwipeLevel object, 19 page
    images (the "Level Button n" buttons, each choosing its level, child 0 its lock), a scroll bar and a row of
    dots that scroll to their page. The buttons start locked; unlockAllLevels opens them all on the first frame
    the menu shows, so the demo can choose any level. Returns the SwipeLevel object."""
    frames = s.obj("Level Frames", parent=level_set, components=[full(s)])
    pages = s.obj("Level Pages", parent=level_set, components=[full(s)])
    buttons = []
    for n in range(1, LEVELS + 1):
        x = (n - 1 - (LEVELS - 1) / 2) * PAGE_STEP
        s.obj("Page Frame %d" % n, parent=frames, components=[
            rect(s, (0.5, 0.5), (x, 40), (PAGE_SIZE[0] + 6, PAGE_SIZE[1] + 6)),
            s.comp("Image", color=FRAME_COLOR, raycastTarget=False)])
        page = s.obj("Level Button %d" % n, parent=pages, components=[
            rect(s, (0.5, 0.5), (x, 40), PAGE_SIZE), s.comp("Image", color=PAGE_DIM),
            s.comp("Button", enabled=False, onClick=[call(menu, "ChoiceLevel", n)])])
        s.obj("Lock %d" % n, parent=page, components=[
            rect(s, (0.5, 0.5), (0, -40), (26, 26)),
            s.comp("Image", color=LOCK_COLOR, shape="circle", raycastTarget=False)])
        label(s, page, "Level Button %d Label" % n, str(n), 22, color=(0.1, 0.1, 0.1, 1))
        buttons.append(page.ref("Button"))
    bar = s.obj("Level Scrollbar", parent=level_set, components=[
        rect(s, (0.5, 0.5), (0, -80), (PAGE_STEP * LEVELS, 20)), s.comp("Image", color=(0.16, 0.16, 0.18, 0.9))])
    handle = s.obj("Level Scrollbar Handle", parent=bar, components=[
        s.comp("RectTransform", sizeDelta=(0, 0)), s.comp("Image", color=(0.7, 0.68, 0.6, 1), raycastTarget=False)])
    bar.add(s.comp("Scrollbar", size=1.0 / LEVELS, handleRect=handle.ref("RectTransform")))
    dots_row = s.obj("Level Dots", parent=level_set, components=[full(s)])
    dots = []
    for i in range(LEVELS):
        dot = s.obj("Level Dot %d" % (i + 1), parent=dots_row, components=[
            rect(s, (0.5, 0.5), ((i - (LEVELS - 1) / 2) * 26, -118), (16, 16)),
            s.comp("Image", color=(0.73, 0.73, 0.73, 1), shape="circle")])
        dots.append(dot)
    frames.add(s.comp("SwipeLevel", scrollbar=bar, imageContent=pages, colors=[PAGE_DIM, PAGE_LIT],
                      imageSpeed=2, UnlockImageContent=buttons, Indicator=[d.ref("Image") for d in dots],
                      unlockAllLevels=True))
    for i, dot in enumerate(dots):
        dot.add(s.comp("Button", onClick=[call(frames, "WhichBtnClicked", i)]))
    return frames


def build_sound(s, root):
    """The mixer control over the play group, and the background music: two placeholder tracks in turn."""
    s.obj("Audio Menager", parent=root, components=[
        s.comp("AudioMenager", MasterAudio=1.0, subMasterAudio=1.0, PlayMoodAudio=1.0)])
    music = s.obj("Background Music", parent=root)
    one = s.obj("Music Track 1", parent=music, components=[s.comp("AudioSource", clip="music-1", volume=0.35)])
    two = s.obj("Music Track 2", parent=music, components=[s.comp("AudioSource", clip="music-2", volume=0.35)])
    music.add(s.comp("BackroundMusic", backround1=one.ref("AudioSource"), backround2=two.ref("AudioSource"),
                     dely=6.0))


def build(world, ctx):
    s = world
    root = ctx["world_root"]
    boy = ctx["boy"]
    boy_entry = boy.entry

    # The boy waits for the title: no step, no input.
    for comp in boy_entry.get("components", []):
        if comp["type"] == "Play_Boy":
            comp.setdefault("fields", {}).update(PlatformeRunning=True, blockKeyControl=True, PlatformeBlockInput=True)
    boy.add(s.comp("LevelSetPosition"))

    # The title starts the step driver; until then it stands still.
    driver = ctx.get("driver")
    if driver is None:
        driver = s.obj("Step Driver", parent=root, components=[s.comp("Shadow_Material")])
        ctx["driver"] = driver
    for comp in driver.entry.get("components", []):
        if comp["type"] == "Shadow_Material":
            comp.setdefault("fields", {})["RunShadowScript"] = False

    menu = s.obj("Menu", parent=root)
    ctx["menu"] = menu
    build_sound(s, root)

    # Dark wall in front of the level while the title shows.
    wall_canvas = s.obj("Front Wall Canvas", parent=root, components=[
        s.comp("Canvas", sortingOrder=5, referenceResolution=(1280, 720), matchWidthOrHeight=0.5)])
    wall = s.obj("Front Wall Dark", parent=wall_canvas, components=[
        full(s), s.comp("Image", color=BLACK, raycastTarget=False)])

    # The title: texts from the view's canvas, a company line, the prompt (also a tap button), the cover.
    title_canvas = ctx.get("canvas")
    title_text = s.by_name.get("Title")
    prompt = s.by_name.get("Prompt")
    company = s.obj("Company Name", parent=title_canvas, components=[
        s.comp("RectTransform", anchorMin=(0.5, 0), anchorMax=(0.5, 0), anchoredPosition=(0, 60),
               sizeDelta=(900, 40)),
        s.comp("Text", text="a Kestrune demo", fontSize=22, alignment="center", color=(0.7, 0.7, 0.7, 0.8))])
    title_screen = s.obj("Title Screen", parent=root, components=[
        s.comp("Canvas", sortingOrder=15, referenceResolution=(1280, 720), matchWidthOrHeight=0.5)])
    ctx["title"] = wall
    cover = s.obj("Title Cover", parent=title_screen, components=[
        full(s), s.comp("Image", color=BLACK, raycastTarget=False)])
    loading = s.obj("Loading Mark", parent=title_screen, active=False, components=[
        rect(s, (1, 0), (-80, 80), (48, 48)), s.comp("Image", color=(1, 1, 1, 0), shape="circle",
                                                      raycastTarget=False)])
    if prompt is not None:
        prompt.add(s.comp("Image", color=(0, 0, 0, 0)),
                   s.comp("Button", onClick=[call(wall, "TapToContinue")]))
    # The title sits on the dark wall's object: hiding that at the end also ends the title's updates,
    # so its last stage does not unblock the boy again on every frame (a pause blocks him).
    wall.add(s.comp("OpenGametitle", BOY=boy.ref("Play_Boy"), ScriptRun=driver.ref("Shadow_Material"),
                            TitleCoverImage=cover.ref("Image"), LoadingImage=loading.ref("Image"),
                            FrontWallDark=wall.ref("Image"), TitleTaxt=title_text, CompanyName=company,
                            ContinueTaxt=prompt))

    # The pause menu.
    pause_canvas = s.obj("Menu Canvas", parent=root, components=[
        s.comp("Canvas", sortingOrder=20, referenceResolution=(1280, 720), matchWidthOrHeight=0.5)])
    backdrop = s.obj("Black Display", parent=pause_canvas, components=[
        full(s), s.comp("Image", color=(0, 0, 0, 0), raycastTarget=False)])
    pause_button = s.obj("Pause Button", parent=pause_canvas, components=[
        rect(s, (1, 1), (-60, -60), (72, 72)), s.comp("Image", color=(1, 1, 1, 0.1), shape="circle"),
        s.comp("Button", onClick=[call(menu, "Push")])])
    label(s, pause_button, "Pause Mark", "II", 30, (1, 1, 1, 0.8))
    pause_button.add(s.comp("PushbuttneBritnuss", imageB=pause_button.ref("Image")))

    back = button(s, pause_canvas, "Back Button", (0.5, 0), (-260, 70), (220, 64), "Back",
                  [call(menu, "Back_To_Game")], active=False)
    control = button(s, pause_canvas, "Control Button", (0.5, 0), (0, 70), (220, 64), "Controls",
                     [call(menu, "Control_Button")], active=False)
    exit_button = button(s, pause_canvas, "Exit Button", (0.5, 0), (260, 70), (220, 64), "Quit",
                         [call(menu, "QuitGame")], active=False)
    left = button(s, pause_canvas, "Left Button", (0, 0.5), (70, 0), (80, 80), "<", [], active=False)
    right = button(s, pause_canvas, "Right Button", (1, 0.5), (-70, 0), (80, 80), ">", [], active=False)

    level_set = s.obj("Level Set", parent=pause_canvas, active=False, components=[
        rect(s, (0.5, 0.5), (0, 20), (1000, 420))])
    swipe = build_carousel(s, menu, level_set)
    for arrow, method in ((left, "LeftSwipeLevel"), (right, "RightSwipeLevel")):
        for comp in arrow.entry["components"]:
            if comp["type"] == "Button":
                comp["fields"]["onClick"] = [call(swipe, method)]
    indicator = s.obj("Level Indicator", parent=pause_canvas, active=False, components=[
        s.comp("RectTransform", anchorMin=(0.5, 1), anchorMax=(0.5, 1), anchoredPosition=(0, -60),
               sizeDelta=(900, 50)),
        s.comp("Text", text="PAUSED - choose a level", fontSize=34, alignment="center", color=INK)])

    help_back = s.obj("Control Help Backdrop", parent=pause_canvas, active=False, components=[
        full(s), s.comp("Image", color=CLEAR_BLACK)])
    help_image = s.obj("Control Help", parent=help_back, active=False, components=[
        rect(s, (0.5, 0.5), (0, 0), (820, 360)), s.comp("Image", color=PANEL)])
    label(s, help_image, "Control Help Text",
          "Left pad or arrow keys: run, climb, crouch\nRight pad or Ctrl: jump and grab\n"
          "Return: act   Escape: pause and back", 28)
    button(s, help_image, "Close Help", (0.5, 0), (0, 50), (200, 60), "Close", [call(menu, "CloseControlImage")])

    new_game_cover = s.obj("Last Title Cover", parent=pause_canvas, active=False, components=[
        full(s), s.comp("Image", color=CLEAR_BLACK, raycastTarget=False)])

    front_canvas = s.obj("Front Cover Canvas", parent=root, components=[
        s.comp("Canvas", sortingOrder=30, referenceResolution=(1280, 720), matchWidthOrHeight=0.5)])
    front = s.obj("Front Display", parent=front_canvas, components=[
        full(s), s.comp("Image", color=(0, 0, 0, 0.99), raycastTarget=False)])

    fields = dict(
        Standing_Level_For_Save=1, Unlock_Levels_For_Save=1, main_level_Frame=0,
        FrontDisplay=front.ref("Image"), BlackDisplay=backdrop.ref("Image"),
        BackButton=back.ref("Image"), ControlButtoe=control.ref("Image"), EXIT=exit_button.ref("Image"),
        BackButtonColor=list(PANEL[:3]) + [0.0], BlackDisplayColor=[0, 0, 0, 0],
        pushButtne=pause_button.ref("Image"), LastTitleCover=new_game_cover.ref("Image"),
        ControlManuImage=help_image.ref("Image"), ControlManuBackround=help_back.ref("Image"),
        TitleScreen=wall, BOY=boy.ref("Play_Boy"), LevelSetPosition_=boy.ref("LevelSetPosition"),
        shadow_Material_=driver.ref("Shadow_Material"),
        PauseButtneBritnuss=pause_button.ref("PushbuttneBritnuss"),
        LeftBut=left, RightBut=right, BackBut=back, ControlBut=control, ExitButton=exit_button,
        LevelSet=level_set, LevelIndicator=indicator, swipeLevel_=swipe.ref("SwipeLevel"))
    # The boy's aiming takes the hold pose at the first level's seated start.
    if any(c["type"] == "IkMenagemant" for c in boy.entry.get("components", [])):
        fields["IK_"] = boy.ref()
    if "camera" in ctx and ctx.get("camera_zoom") is not None:
        fields["camera_"] = ctx["camera"].ref("Camera_Zoom")
    check_parent = ctx.get("check_point_parent")
    if check_parent is not None:
        fields["levelCreater_"] = check_parent.ref("LevelCreater")
    # Passing a main level's first check point saves it: the death controller hands the level to the menu.
    if "rip" in ctx:
        for comp in ctx["rip"].entry.get("components", []):
            if comp["type"] == "RIP":
                comp["fields"]["Ui_Manu_"] = menu.ref("Ui_Manu")
    # The boy's body sensor carries the unlocked-levels threshold the touch hints read.
    if "Player Trigger" in s.by_name:
        fields["getUnlockLevelsForExampleImage"] = s.by_name["Player Trigger"].ref()
    menu.add(s.comp("Ui_Manu", **fields), s.comp("SaveGameCorentLevelAndUnlockLevel", itsNewGame=False))
    if ctx.get("camera_zoom") is not None:
        # The end title hides the pause button through the menu.
        ctx["camera_zoom"].setdefault("fields", {})["Ui_Manu_"] = menu.ref("Ui_Manu")
