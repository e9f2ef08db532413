"""Tale 1's layouts: Level_1_1 .. Level_1_15 (written by tools/levels/make_tale.py 1)."""

from levels import (button, cookie, deadline, door, elevator, floor, ground,
                    hand, header, jenny, jumper, junior, monster, pillar, portal, senior,
                    spikes, stone, tutorial, waypoint, register)

TALE = 1
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


def belt(name, x, y, **fields):
    """An elevator whose belt is 0.9 thick (drawn to match), so that a finger a little off
    its middle still lands on it; its top is 0.45 above (x, y)."""
    obj = elevator(name, x, y, **fields)
    obj.setdefault("components", []).extend([
        {"type": "BoxCollider2D", "size": [4, 0.9]},
        {"type": "SpriteRenderer", "size": [4, 1.2]}])
    return obj


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


TUTORIAL_TAP = "first tutorial: one obvious tap is the lesson"


@level(1, "The first pop: Junior sits on a monster on sleeping Senior, and the cookie waits "
          "beside it. Tap the monster.",
       waives=[("3", TUTORIAL_TAP), ("3b", TUTORIAL_TAP)])
def level_1():
    return header(1) + floor() + [
        senior(0),
        monster("Monster_1", 0, -1.82, hint="Hand_1", que=0),
        junior(0.3, -0.88),
        cookie(0.9, -1.65),
        tutorial(0, -1.82, "pop", [0, 3.67], [0, 2.0]),
        hand("Hand_1", 0.06, -2.2),
        deadline(),
    ]


@level(2, "Two monsters under Junior: pop them one after the other; the hints show the order. "
          "The cookie waits beside them, over Senior's shoulder.",
       waives=[("3", "second tutorial: the hints show every tap"),
               ("3b", "second tutorial: the hints show every tap")])
def level_2():
    return header(2) + floor() + [
        senior(0),
        monster("Monster_A", 0, -1.82, hint="Hand_A", que=0),
        monster("Monster_B", 0, -0.86, colour="blue", hint="Hand_B", que=1),
        junior(0.3, 0.08),
        cookie(0.9, -1.65),
        tutorial(0, -0.86, "goal", [-3.6, 2.3], [-1.4, 1.5], arrow_rotation=-28),
        hand("Hand_A", 0.06, -2.2),
        hand("Hand_B", 0.06, -2.2),
        deadline(),
    ]


@level(3, "The cookie rolls to and fro across Senior's shoulders: Junior gets it only if he "
          "lands while it passes. Two monsters under him; the one on the shelf is only a "
          "waste of a pop.",
       waives=[("3", "third tutorial: the cookie's timing is the lesson, two taps its whole "
                     "choice")])
def level_3():
    return header(2) + floor() + [
        senior(-2),
        monster("Monster_A", -2, -1.82),
        monster("Monster_B", -2, -0.86, colour="yellow"),
        junior(-2, 0.08),
        waypoint("WayPoint_1", 0.6, -2.2),
        cookie(-4.2, -2.2, points=["WayPoint_1"], speed=2.5),
        ground("Shelf", 3, -1.3, 3),
        monster("Monster_C", 3, -0.52, colour="red"),
        tutorial(-2, -1.85, "cookie", [3.3, 3.55], [2.0, 1.75], arrow_rotation=-116),
        deadline(),
    ]


@level(4, "Wings: Junior hovers until tapped, over two monsters on Senior. The cookie travels "
          "between them: let him go at the right moment to fall through it, then pop the way "
          "down. The monster on the shelf is only a waste of a pop.",
       waives=[("3", "introduces the wings: the one timed release is the lesson")])
def level_4():
    return header(3) + floor() + [
        senior(0),
        monster("Monster_1", 0, -1.82, colour="yellow", hint="Hand_M", que=1),
        monster("Monster_2", 0, -0.86, colour="blue"),
        junior(0, 2.0, fly=True, hint="Hand_J", que=0),
        waypoint("WayPoint_1", 2, 1.0),
        cookie(-2, 1.0, points=["WayPoint_1"], speed=2),
        tutorial(0, 2.0, "wings", [-3.6, -0.2], [-1.3, 0], arrow_rotation=0),
        ground("Shelf", 4.5, -1.6, 3),
        monster("Monster_S", 4.5, -0.82, colour="red"),
        hand("Hand_J", 0.06, 1.62),
        hand("Hand_M", 0.06, -2.2),
        deadline(),
    ]


@level(5, "Ice and stone: the frozen monster and the stone do not pop; tapping them is no "
          "help. Junior stands across two columns on Senior, with spikes at his sides: pop the "
          "top of the icy column and he tips onto the slippery ice and off; go down the other "
          "column and he tips right through the cookie.",
       waives=[("3", "introduces ice and stone: tapping them costs nothing, which is the "
                     "lesson, so random taps on them are free")])
def level_5():
    return header(2) + floor() + spikes("Spike_L", [-4.5, -3.5], -3.3) + spikes(
        "Spike_R", [-0.5, 0.5], -3.3) + [
        senior(-2),
        monster("IceMonster", -2.5, -1.82, ice=True),
        monster("Monster_B", -1.5, -1.82, colour="blue"),
        monster("Monster_C", -2.5, -0.86, colour="yellow"),
        monster("Monster_D", -1.5, -0.86, colour="red"),
        junior(-2.0, 0.08),
        cookie(-1.0, 0.1),
        stone("Stone", 3, -3.0),
        tutorial(-2.5, -1.82, "ice", [-2.2, 3.3], [-1.2, 1.0], arrow_rotation=-50),
        deadline(),
    ]


@level(6, "The elevator: a tap reverses the belt, and that counts as a pop. Pop the monster "
          "under Junior and he drops onto the belt, which carries him towards the spikes; "
          "reversed, it carries him off its right end onto the monster on Senior. Wait for the "
          "cookie near the left end, but not too long.")
def level_6():
    return header(3) + floor() + spikes("Spike", [-4, -3, -2, -1, 0, 1, 1.5], -3.3) + [
        belt("Elevator", 0, 0, speed=1.5, hint="Hand_E", que=1),
        monster("Monster_J", 1.4, 1.3, colour="blue", static=True, hint="Hand_J", que=0),
        junior(1.4, 2.25),
        cookie(-1.2, 0.9),
        senior(3.0),
        monster("Monster_2", 3.0, -1.82, colour="yellow"),
        pillar("Wall", 4.5, -2.0, 3),
        tutorial(0, 0, "elevator", [-4.3, 1.7], [-2.55, 0.55], arrow_rotation=-30),
        hand("Hand_J", 1.46, 0.92),
        hand("Hand_E", 0.06, -0.38),
        deadline(),
    ]


@level(7, "A floor button opens the doors of its colour. Junior stands across a trapdoor and "
          "two monsters on Senior: pop the monsters and he drops to the right; drop the stone "
          "on the button through its two monsters and the trapdoor slides away under him, down "
          "on the left, where the cookie swings by: time the last pop.",
       waives=[("3", "introduces the button: both ways down are the lesson, the plain one and "
                     "the one through the button, so random taps find one of them")])
def level_7():
    return header(2) + floor() + spikes("Spike_L", [-4.5, -3.5], -3.3) + spikes(
        "Spike_R", [-0.5, 0.5], -3.3) + [
        senior(-2),
        door("Trapdoor", -2.05, -0.66, rotation=90),
        monster("Monster_A", -1.5, -1.82, colour="blue"),
        monster("Monster_B", -1.5, -0.86, colour="red"),
        junior(-2.0, 0.08),
        waypoint("WayPoint_1", -2.4, -1.4),
        cookie(-4.4, -1.4, points=["WayPoint_1"], speed=1),
        button("Button", 3, -3.5),
        ground("Shelf_L", 1.95, -1.4, 1),
        ground("Shelf_R", 4.05, -1.4, 1),
        monster("Monster_1", 3, -0.6, shape="wide"),
        ground("Shelf_L2", 1.95, 0.3, 1),
        ground("Shelf_R2", 4.05, 0.3, 1),
        monster("Monster_2", 3, 1.1, colour="yellow", shape="wide", hint="Hand_1", que=0),
        stone("Stone", 3, 2.1),
        tutorial(3, -3.2, "button", [-2.9, 5.05], [-1.25, 4.35], arrow_rotation=-20),
        hand("Hand_1", 3.06, 0.72),
        deadline(),
    ]


@level(8, "Portals: whatever falls into one comes out of its partner. Junior stands across two "
          "columns of monsters over two portals: the column he goes down decides where over "
          "Senior he comes out, and only one way ends at the cookie.")
def level_8():
    return header(3) + [
        ground("Ground_R", 3, -3.8, 2),
        senior(3),
        monster("Monster_W", 3, -1.82, colour="blue", shape="wide"),
        monster("Monster_L1", -3.5, -1.3, static=True),
        monster("Monster_R1", -2.5, -1.3, colour="blue", static=True),
        monster("Monster_L2", -3.5, -0.34, colour="yellow", hint="Hand_L", que=0),
        monster("Monster_R2", -2.5, -0.34, colour="red"),
        junior(-3.0, 0.6),
        portal("Portal_A", -3.5, -2.9, "Portal_B"),
        portal("Portal_B", 2.5, 0.3, "Portal_A"),
        portal("Portal_C", -2.5, -3.6, "Portal_D", colour="orange"),
        portal("Portal_D", 3.5, 0.3, "Portal_C", colour="orange"),
        cookie(3.6, -0.6),
        tutorial(-3.5, -2.9, "portal", [0, 5.4], [0, 3.9]),
        hand("Hand_L", -3.44, -0.72),
        deadline(),
    ]


@level(9, "The jumper: Junior, dropped on a spring monster, is launched over the barrier to "
          "Senior. He stands across two columns over two springs set at different angles: "
          "only one flight passes the cookie, and a monster waits on Senior. Popping a bottom "
          "monster first saves a pop. Anything that falls past the dead line is lost.")
def level_9():
    return header(2) + [
        ground("Ground_R", 2.5, -3.8, 2),
        jumper("Jumper_L", -3.5, -3, rotation=-25),
        jumper("Jumper_R", -2.4, -3, rotation=-35),
        monster("Monster_L1", -3.5, -0.22, static=True),
        monster("Monster_R1", -2.5, -0.22, colour="blue", static=True),
        monster("Monster_L2", -3.5, 0.74, colour="yellow", hint="Hand_1", que=0),
        monster("Monster_R2", -2.5, 0.74, colour="red"),
        junior(-3.0, 1.68, jump=350),
        {"name": "Barrier", "position": [-0.5, -2.5], "components": [
            {"type": "BoxCollider2D", "size": [0.4, 2]},
            {"type": "SpriteRenderer", "sprite": "level/pillar_2", "size": [0.4, 2],
             "sortingOrder": 1}]},
        senior(2.5),
        monster("Monster_S", 2.5, -1.82, colour="blue", shape="wide"),
        cookie(0, 0.5),
        tutorial(-3.5, -3, "fall", [-1.9, 1.4], [-1.9, -0.3], card_scale=0.8),
        hand("Hand_1", -3.44, 0.36),
        deadline(),
    ]


@level(10, "Jenny's goal is the hat on Senior's head: bring her down onto it through three "
           "tall monsters. The cookie swings across the column between the heights where she "
           "rests: time the second pop so that she drops through it. The monsters on the "
           "shelves are only a waste of a pop.")
def level_10():
    tall = [1, 2]
    return header(3) + floor() + [
        senior(0, hat=True),
        monster("Monster_1", 0, -0.87, scale=tall, hint="Hand_1", que=0),
        monster("Monster_2", 0, 0.89, colour="blue", scale=tall, hint="Hand_2", que=1),
        monster("Monster_3", 0, 2.65, colour="yellow", scale=tall, hint="Hand_3", que=2),
        jenny(0, 3.93),
        waypoint("WayPoint_1", -2.5, 1.4),
        cookie(2.5, 1.4, points=["WayPoint_1"], speed=2.5),
        ground("Shelf", 4.5, -1.6, 3),
        monster("Monster_4", 4.5, -0.82, colour="red"),
        ground("Shelf_2", -4.5, -1.6, 3),
        monster("Monster_5", -4.5, -0.82, colour="blue"),
        tutorial(0, 3.93, "goal", [-3.5, -2.5], [-1.35, -1.2], arrow_rotation=30),
        hand("Hand_1", 0.06, -1.25),
        hand("Hand_2", 0.06, -1.25),
        hand("Hand_3", 0.06, -1.25),
        deadline(),
    ]


@level(11, "Junior stands across two towers of monsters on Senior, with spikes on the left and a "
           "wall on the right: he goes down the side whose monster goes first, and only tipping "
           "left sweeps him through the cookie. The monster on the shelf never helps.")
def level_11():
    colours = ["green", "yellow", "red", "blue"]
    towers = []
    for i, y in enumerate([-1.82, -0.86, 0.1]):
        towers.append(monster("Monster_L%d" % (i + 1), -2.55, y, colour=colours[i]))
        towers.append(monster("Monster_R%d" % (i + 1), -1.45, y, colour=colours[(i + 2) % 4]))
    return header(3) + floor() + spikes("Spike_L", [-4.5, -3.5], -3.3) + [
        senior(-2), pillar("Wall", -0.5, -2.5, 2), pillar("Wall_2", -0.5, -0.5, 2)] + towers + [
        junior(-2.05, 1.04),
        cookie(-3.0, 1.1),
        ground("Shelf", 3, -1.3, 3),
        monster("Monster_S", 3, -0.52, colour="red", shape="round"),
        deadline(),
    ]


@level(12, "Junior hovers over a fixed monster, and under it a portal; its partner hangs high "
           "over a monster on Senior, and the cookie crosses under it. Let him go, pop the fixed "
           "monster at the right moment, then pop the way down. The monsters on the shelves "
           "are only a waste of a pop.")
def level_12():
    return header(3) + [
        ground("Ground_R", 2.5, -3.8, 2),
        senior(2.5),
        monster("Monster_1", 2.5, -1.82, colour="blue"),
        junior(-3, 1.6, fly=True),
        monster("Monster_P", -3, 0, colour="yellow", static=True),
        portal("Portal_A", -3, -1.5, "Portal_B"),
        portal("Portal_B", 2.5, 2.6, "Portal_A"),
        waypoint("WayPoint_1", 5.0, 1.35),
        cookie(0.0, 1.35, points=["WayPoint_1"], speed=3),
        ground("Shelf", 5.5, -1.3, 2),
        monster("Monster_S", 5.5, -0.52, colour="green"),
        ground("Shelf_2", -0.5, -1.3, 2),
        monster("Monster_T", -0.5, -0.52, colour="red"),
        deadline(),
    ]


@level(13, "The belt again, higher, over two fixed monsters on Senior. It carries Junior slowly "
           "towards its right end; the cookie hangs over its left end, where the belt drops him "
           "onto the spikes: reverse it to fetch the cookie, reverse it again before he falls, "
           "ride off the right end and pop the way down.")
def level_13():
    return header(4) + floor() + spikes("Spike", [-4, -3, -2, -1, 0, 1.1], -3.3) + [
        belt("Elevator", 0, 1, speed=0.5, left=False),
        junior(-0.8, 1.9),
        cookie(-2.2, 1.9),
        senior(2.6),
        monster("Monster_2", 2.6, -1.82, colour="blue", static=True),
        monster("Monster_3", 2.6, -0.86, colour="yellow", static=True),
        pillar("Wall", 4.1, -2.0, 3),
        deadline(),
    ]


@level(14, "The ramp is a red door: let Junior go and he slides down it to the monster on "
           "Senior. The cookie hangs under the ramp, over a portal whose partner is above "
           "Senior: open the door first and he falls through the cookie instead. A weight on "
           "the button opens it, but the stone does not travel through portals; the ice "
           "monster, which does not pop, does: drop it into the portal above Senior and it comes "
           "out over the button. The monsters on the shelves are only a waste of a pop.")
def level_14():
    x = -2.3  # the layout, drawn around Senior at 2.8, moved to the middle of the screen
    return header(3) + [
        ground("Ground_R", x + 3.3, -3.8, 3),
        senior(x + 2.8),
        monster("Monster_S", x + 2.8, -1.82, colour="blue", shape="wide"),
        pillar("Wall", x + 4.3, -2.0, 3),
        door("Ramp", x + 2.0, -0.9, rotation=50),
        monster("Monster_J", x + 0.6, 1.4, colour="yellow", static=True),
        junior(x + 0.6, 2.33),
        cookie(x + 0.6, -0.8),
        portal("Portal_A", x + 0.6, -1.95, "Portal_B"),
        portal("Portal_B", x + 3.5, 0.6, "Portal_A"),
        ground("Shelf", x + 0.6, -3.8, 1),
        button("Button", x + 0.6, -3.5),
        monster("Monster_T", x + 3.0, 1.7, static=True),
        stone("Stone", x + 3.0, 2.66),
        monster("Monster_K", x + 4.0, 1.7, colour="red", static=True),
        monster("IceMonster", x + 4.0, 2.66, ice=True),
        ground("Shelf", 4.6, -1.3, 2),
        monster("Monster_D", 4.6, -0.52, colour="green"),
        ground("Shelf_2", -5.2, 0.2, 2),
        monster("Monster_E", -5.2, 0.98, colour="blue"),
        tutorial(x + 3.5, 0.6, "portal_ice", [3.1, 0.9], [1.2, -0.18], arrow_rotation=168),
        deadline(),
    ]


@level(15, "The last one puts it together. Junior waits on a fixed monster over the belt, which "
           "runs to the spikes under the cookie; reverse it in time and it carries him off its "
           "right end onto the red trapdoor over Senior. Only the stone on the button opens the "
           "trapdoor, and the monster under the stone must go for it to fall.")
def level_15():
    return header(3) + floor() + spikes("Spike", [-5.5, -4.5, -3.5, -2.5, -1.5, -0.5, 0.5],
                                         -3.3) + [
        belt("Elevator", -1.5, 0.5, speed=1.5),
        monster("Monster_J", -0.2, 1.8, colour="blue", static=True),
        junior(-0.2, 2.75),
        cookie(-2.7, 1.4),
        senior(2.0),
        door("Trapdoor", 3.0, -0.9, rotation=90),
        pillar("Wall", 3.5, -2.6, 2),
        button("Button", 5, -3.5),
        ground("Shelf_L", 3.95, -1.0, 1),
        ground("Shelf_R", 6.05, -1.0, 1),
        monster("Monster_W", 5, -0.2, colour="yellow", shape="wide"),
        stone("Stone", 5, 0.8),
        deadline(),
    ]
