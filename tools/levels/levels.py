"""Building blocks for the level files: one function per kind of level object.

Each returns the object as the level file holds it (a dict); `write_level` lays a level out
one object per line, the way the files under assets/levels are written.
"""

import glob
import importlib.util
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS_DIR = os.path.join(ROOT, "assets", "levels")

GROUND_PIECES = (1, 2, 3, 4, 6, 8)


def _num(v):
    """Numbers as a person would write them: 2 not 2.0, -1.82 not -1.8200000000000003."""
    if isinstance(v, float):
        r = round(v, 4)
        return int(r) if r == int(r) else r
    return v


def _clean(value):
    if isinstance(value, dict):
        return {k: _clean(v) for k, v in value.items()}
    if isinstance(value, list):
        return [_clean(v) for v in value]
    return _num(value)


def header(allowance, tale=1):
    """The camera, the controller, the pop allowance and the tale's backdrop."""
    return [
        {"name": "LevelCamera", "prefab": "LevelCamera"},
        {"name": "Universe", "prefab": "Universe",
         "components": [{"type": "Universe", "mainCamera": "LevelCamera"}]},
        {"name": "CountOfPops", "prefab": "CountOfPops",
         "components": [{"type": "CountOfPops", "countOfPop": allowance}]},
        {"name": "Backdrop", "components": [
            {"type": "SpriteRenderer", "sprite": "tales/backdrop_%d" % tale, "size": [15, 10],
             "sortingOrder": -100}]},
    ]


def ground(name, x, y, width):
    """A grass slab `width` long and 0.6 high, centred on (x, y)."""
    assert width in GROUND_PIECES, width
    return {"name": name, "position": [x, y], "components": [
        {"type": "BoxCollider2D", "size": [width, 0.6]},
        {"type": "SpriteRenderer", "sprite": "level/ground_%d" % width, "size": [width, 0.6],
         "sortingOrder": 1}]}


def floor(x0=-3, x1=3, y=-3.8):
    """The usual floor: two slabs of 6."""
    return [ground("Ground_L", x0, y, 6), ground("Ground_R", x1, y, 6)]


def pillar(name, x, y, height, width=1):
    """A pillar 1 wide (or `width`), 2 or 3 high, centred on (x, y)."""
    assert height in (2, 3), height
    return {"name": name, "position": [x, y], "components": [
        {"type": "BoxCollider2D", "size": [width, height]},
        {"type": "SpriteRenderer", "sprite": "level/pillar_%d" % height, "size": [width, height],
         "sortingOrder": 1}]}



def slab(name, x, y, width, rotation=0):
    """A grass slab like `ground`, turned by `rotation` degrees (a fixed ramp)."""
    obj = ground(name, x, y, width)
    if rotation:
        obj = {"name": name, "position": [x, y], "rotation": rotation,
               "components": obj["components"]}
    return obj


def post(name, x, y, height, width=1):
    """A fixed block drawn as a pillar, any size (for stands and walls)."""
    sprite = "level/pillar_3" if height > 2.5 else "level/pillar_2"
    return {"name": name, "position": [x, y], "components": [
        {"type": "BoxCollider2D", "size": [width, height]},
        {"type": "SpriteRenderer", "sprite": sprite, "size": [width, height],
         "sortingOrder": 1}]}

def senior(x, y=-2.9, hat=False):
    obj = {"name": "Senior", "prefab": "Senior", "position": [x, y]}
    if hat:
        obj["components"] = [{"type": "Senior", "isHat": True}]
    return obj


SHAPES = {"box": "Monster", "round": "MonsterCircle", "wide": "MonsterWide"}


def monster(name, x, y, colour="green", shape="box", ice=False, static=False, hint=None,
            que=None, scale=None, rotation=None):
    """A monster; green box by default. `hint` names its tutorial hand, shown at turn `que`."""
    obj = {"name": name, "prefab": SHAPES[shape], "position": [x, y]}
    if rotation is not None:
        obj["rotation"] = rotation
    if scale is not None:
        obj["scale"] = scale
    comps = []
    fields = {}
    if ice:
        fields["isIce"] = True
    if hint is not None:
        fields["tutorial"] = hint
        fields["tutorialQue"] = que if que is not None else 0
    if fields:
        comps.append(dict({"type": "Monster"}, **fields))
    if static:
        comps.append({"type": "Rigidbody2D", "bodyType": "static"})
    if colour != "green":
        obj["children"] = [{"name": "look", "components": [
            {"type": "SpriteRenderer",
             "sprite": "level/monster_%s_%s_rest" % (colour, shape)}]}]
        comps.append({"type": "Animator", "controller": "monster_%s_%s" % (colour, shape)})
    if comps:
        obj["components"] = comps
    return obj


def jumper(name, x, y, rotation=0, static=True):
    obj = {"name": name, "prefab": "MonsterJumper", "position": [x, y]}
    if rotation:
        obj["rotation"] = rotation
    if static:
        obj["components"] = [{"type": "Rigidbody2D", "bodyType": "static"}]
    return obj


def stone(name, x, y, static=False):
    obj = {"name": name, "prefab": "Stone", "position": [x, y]}
    if static:
        obj["components"] = [{"type": "Rigidbody2D", "bodyType": "static"}]
    return obj


def junior(x, y, fly=False, hint=None, que=0, jump=None):
    obj = {"name": "Junior", "prefab": "Junior", "position": [x, y]}
    comps = []
    fields = {}
    if fly:
        fields["isFly"] = True
    if hint is not None:
        fields["tutorial"] = hint
        fields["tutorialQue"] = que
    if fields:
        comps.append(dict({"type": "Junior"}, **fields))
    if jump is not None:
        comps.append({"type": "JumperChecker", "powerOfJump": jump})
    if comps:
        obj["components"] = comps
    return obj


def jenny(x, y):
    return {"name": "Jenny", "prefab": "Jenny", "position": [x, y]}


def cookie(x, y, points=None, speed=None, delay=0):
    """The cookie, drawn over the monsters; with `points` it travels that loop of way points."""
    comps = []
    if points:
        comps.append({"type": "MoveObjectByPoints", "points": points, "speed": speed,
                      "delayInPoint": delay})
    comps.append({"type": "SpriteRenderer", "sortingOrder": 15})
    return {"name": "Cookie", "prefab": "Cookie", "position": [x, y], "components": comps}


def waypoint(name, x, y):
    return {"name": name, "prefab": "WayPoint", "position": [x, y]}



def mover(name, x, y, points, speed=2, delay=0.5):
    """A platform 2.4 wide carried round the loop of way points `points` (their names) at
    `speed` units a second, waiting `delay` s at each."""
    return {"name": name, "prefab": "MoveObjectByPoints", "position": [x, y], "components": [
        {"type": "MoveObjectByPoints", "points": points, "speed": speed,
         "delayInPoint": delay}]}


def crate(name, x, y):
    """A light crate that jumper monsters launch (about 2.7 units high)."""
    return {"name": name, "prefab": "JumperChecker", "position": [x, y]}


def monocle(x, y):
    """Senior's monocle, a loose prop that rolls, rides belts and passes portals."""
    return {"name": "Monocle", "prefab": "Monocle", "position": [x, y]}


def attachment(name, x, y, drops="Stone"):
    """A blinking ring that drops the prefab `drops` where it stands after one second."""
    return {"name": name, "prefab": "Attachment", "position": [x, y], "components": [
        {"type": "Attachment", "attachement": drops}]}

def spike(name, x, y, rotation=None):
    obj = {"name": name, "prefab": "Spike", "position": [x, y]}
    if rotation is not None:
        obj["rotation"] = rotation
    return obj


def spikes(prefix, xs, y):
    return [spike("%s_%d" % (prefix, i + 1), x, y) for i, x in enumerate(xs)]


def elevator(name, x, y, left=True, speed=None, hint=None, que=0):
    obj = {"name": name, "prefab": "Elevator", "position": [x, y]}
    fields = {}
    if not left:
        fields["isLeft"] = False
    if speed is not None:
        fields["speed"] = speed
    if hint is not None:
        fields["tutorial"] = hint
        fields["tutorialQue"] = que
    if fields:
        obj["components"] = [dict({"type": "Elevator"}, **fields)]
    return obj



def belt(name, x, y, left=True, speed=None):
    """An elevator drawn 0.9 thick, so that a tap a little off its middle still turns it."""
    obj = elevator(name, x, y, left=left, speed=speed)
    obj["scale"] = [1, 1.8]
    return obj

def portal(name, x, y, partner, colour="blue"):
    obj = {"name": name, "prefab": "Portal", "position": [x, y],
           "components": [{"type": "Portal", "nextPortal": partner}]}
    if colour != "blue":
        obj["children"] = [{"name": "look", "components": [
            {"type": "SpriteRenderer", "sprite": "level/portal_%s" % colour}]}]
        # Keep the field order of the hand-written files: children before components.
        obj = {"name": name, "prefab": "Portal", "position": [x, y],
               "children": obj["children"], "components": obj["components"]}
    return obj


def button(name, x, y, colour="Red"):
    obj = {"name": name, "prefab": "ButtonPhysic", "position": [x, y]}
    if colour != "Red":
        c = colour.lower()
        obj["components"] = [
            {"type": "ButtonPhysic", "colorButton": colour},
            {"type": "Animator", "controller": "button_%s" % c},
            {"type": "SpriteRenderer", "sprite": "level/floor_button_%s_normal" % c}]
    return obj


def door(name, x, y, rotation=None, colour="Red"):
    obj = {"name": name, "prefab": "DoorPhysic", "position": [x, y]}
    if rotation is not None:
        obj["rotation"] = rotation
    if colour != "Red":
        obj["components"] = [{"type": "DoorPhysic", "colorDoor": colour}]
        obj["children"] = [{"name": "door", "components": [
            {"type": "SpriteRenderer", "sprite": "level/door_%s" % colour.lower()}]}]
    return obj


def tutorial(x, y, card, text_at, arrow_at, arrow_rotation=None, card_scale=None):
    """The overlay: a card at `text_at` and an arrow at `arrow_at`, both relative to (x, y).

    The card (3 x 2, or `card_scale` of it) must lie on the screen and below the HUD at every
    window size, which the content check holds it to: in practice its top edge at most 2.85 in
    the world, and on a 4:3 screen within 6.6 of the middle."""
    arrow = {"name": "arrow", "position": arrow_at}
    if arrow_rotation is not None:
        arrow["rotation"] = arrow_rotation
    text = {"name": "text", "position": text_at}
    if card_scale is not None:
        text["scale"] = [card_scale, card_scale]
    text["components"] = [{"type": "SpriteRenderer", "sprite": "level/tutorial_%s" % card}]
    return {"name": "Tutorial", "prefab": "Tutorial", "position": [x, y], "children": [
        text, arrow]}


def hand(name, x, y):
    """A tutorial hand whose fingertip touches (x, y + 0.38)."""
    return {"name": name, "prefab": "TutorialHand", "position": [x, y]}


def deadline(y=-7):
    return {"name": "DeadLine", "prefab": "DeadLine", "position": [0, y]}


def heroine(x, y, jump=300):
    """Jenny, with a launcher checker so that the spring monsters throw her too."""
    obj = jenny(x, y)
    obj["components"] = [{"type": "JumperChecker", "powerOfJump": jump}]
    return obj


def ice_jumper(name, x, y, rotation=0):
    """A fixed jumper frozen in ice: it still launches crates, but a tap cannot burst it."""
    obj = jumper(name, x, y, rotation)
    obj["children"] = [{"name": "look", "components": [
        {"type": "SpriteRenderer", "sprite": "level/jumper_ice"}]}]
    obj["components"] = [{"type": "Monster", "isIce": True}] + obj.get("components", [])
    return obj


def mirrored(objects):
    """The same layout seen in a mirror: x and rotations change sign, belts run the other way."""
    out = []
    for obj in objects:
        obj = dict(obj)
        if "position" in obj:
            obj["position"] = [-obj["position"][0], obj["position"][1]]
        if "rotation" in obj:
            obj["rotation"] = -obj["rotation"]
        if obj.get("prefab") == "Elevator":
            comps = [dict(c) for c in obj.get("components", [{"type": "Elevator"}])]
            for c in comps:
                if c["type"] == "Elevator":
                    c["isLeft"] = not c.get("isLeft", True)
            obj["components"] = comps
        out.append(obj)
    return out


def register(book, number, comment, waives=None):
    """A decorator that enters a layout function into `book` as level `number`; `waives` is a
    list of (rule, why) pairs, the design rules the level leaves aside and the reason."""
    def enter(fn):
        assert number not in book, number
        book[number] = (comment, fn, waives or [])
        return fn
    return enter


def load_tale(tale):
    """Every layout of tale `tale`: number -> (comment, layout function, waives), gathered from
    tools/levels/tales/taleS.py and any taleS_*.py beside it."""
    here = os.path.join(os.path.dirname(__file__), "tales")
    layouts = {}
    paths = glob.glob(os.path.join(here, "tale%d.py" % tale))
    paths += sorted(glob.glob(os.path.join(here, "tale%d_*.py" % tale)))
    for path in paths:
        found = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        for number, entry in module.LEVELS.items():
            assert number not in layouts, "Level_%d_%d is laid out twice" % (tale, number)
            layouts[number] = entry
    return layouts


def write_level(name, comment, objects, folder=LEVELS_DIR, waives=()):
    objects = _clean(objects)
    lines = ['{', '  "format": 1,', '  "_comment": %s,' % json.dumps(comment)]
    if waives:
        lines.append('  "waives": [%s],' % ", ".join(
            json.dumps({"rule": rule, "why": why}) for rule, why in waives))
    lines.append('  "objects": [')
    body = [json.dumps(o, separators=(", ", ": ")) for o in objects]
    lines.append(",\n".join("    " + b for b in body))
    lines += ["  ]", "}"]
    path = os.path.join(folder, name + ".json")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path
