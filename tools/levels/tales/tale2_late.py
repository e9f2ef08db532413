"""Tale 2's later layouts: Level_2_16 .. Level_2_30 (written by tools/levels/make_tale.py 2)."""

from levels import (button, cookie, deadline, door, elevator, ground, header, heroine, jenny,
                    jumper, junior, monster, pillar, portal, senior, spikes, waypoint, register)

TALE = 2
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


def plank(name, x, y, length, angle, thick=0.3):
    """A fixed plank `length` long, turned `angle` degrees about its middle (a ramp or a lip)."""
    return {"name": name, "position": [x, y], "rotation": angle, "components": [
        {"type": "BoxCollider2D", "size": [length, thick]},
        {"type": "SpriteRenderer", "sprite": "level/pillar_2", "size": [length, thick],
         "sortingOrder": 1}]}


def base(x, y=-3.8):
    """Senior's own plinth, exactly his width, with nothing beside it to rest on."""
    return ground("Base", x, y, 2)


@level(16, "Junior waits on a trapdoor and a fixed monster. Free the ice ball and it rolls down "
           "onto the button that slides the trapdoor away; clear the fixed ball off Senior's head, "
           "then pop the last prop as the cookie passes under him. Too soon and he tips into the "
           "dark.")
def level_16():
    return header(3, tale=TALE) + [
        base(-1.6),
        senior(-1.6),
        monster("Pillow", -1.05, -1.82, colour="blue", shape="round", static=True),
        door("Trapdoor", -1.0, 0.8, rotation=90),
        monster("Post", -0.5, 0.58, colour="yellow", static=True),
        junior(-0.85, 1.53),
        waypoint("WayPoint_1", 0.6, -0.6),
        cookie(-2.9, -0.6, points=["WayPoint_1"], speed=1.8, delay=0),
        monster("Holder", 5.5, 1.6, static=True),
        monster("Ball", 5.5, 2.58, shape="round", ice=True),
        plank("Ramp", 4.6, -0.5, 3.4, 7),
        ground("Floor", 3.0, -3.8, 4),
        pillar("Stop", 1.22, -2.0, 3, width=0.4),
        button("Button", 1.9, -3.5),
        deadline(),
    ]


@level(17, "The spring throws Junior into a portal, and he comes out flying towards a fixed "
           "monster over Senior. Let him fall when the rising cookie will cross his flight, clear "
           "the fixed ball off Senior's head, and pop the catcher only after he lands on it.")
def level_17():
    jx, jy = -4.4, 0.4
    return header(3, tale=TALE) + [
        monster("Perch", jx, 3.4, colour="yellow", static=True),
        junior(jx, 4.35, jump=375),
        jumper("Jumper", jx, jy, rotation=-35),
        portal("Portal_A", jx + 1.6, jy + 2.0, "Portal_B"),
        portal("Portal_B", 0.2, 0.0, "Portal_A"),
        base(3.5),
        senior(3.5),
        monster("Pillow", 3.5, -1.82, colour="red", shape="round", static=True),
        monster("Catcher", 3.5, -0.1, colour="blue", static=True),
        waypoint("WayPoint_1", 1.8, 3.6),
        cookie(1.8, 0.6, points=["WayPoint_1"], speed=1.5),
        deadline(),
    ]


@level(18, "The ice ball reaches the button through a pair of portals and slides Junior's trapdoor "
           "away. Clear the fixed ball off Senior first, then pop the prop just as the cookie "
           "swings back under Junior: pop it early and he tips into the dark.")
def level_18():
    return header(3, tale=TALE) + [
        base(1.6),
        senior(1.6),
        monster("Pillow", 1.05, -1.82, colour="blue", shape="round", static=True),
        door("Trapdoor", 1.0, 0.8, rotation=-90),
        monster("Post", 0.5, 0.58, colour="yellow", static=True),
        junior(0.85, 1.53),
        waypoint("WayPoint_1", 0.8, -0.6),
        cookie(-2.8, -0.6, points=["WayPoint_1"], speed=1.8),
        monster("Holder", -4.8, 2.4, colour="red", static=True),
        monster("Ball", -4.8, 3.38, shape="round", ice=True),
        portal("Portal_A", -4.8, -2.6, "Portal_B", colour="orange"),
        portal("Portal_B", 5.7, 3.3, "Portal_A", colour="orange"),
        plank("Ramp", 5.85, -1.3, 1.3, 8),
        ground("Floor", 5.05, -3.8, 3),
        pillar("Stop", 3.75, -2.0, 3, width=0.4),
        button("Button", 4.45, -3.5),
        deadline(),
    ]


@level(19, "The spring throws Junior onto a fixed monster that stands over a portal; its "
           "partner hangs by Senior's shoulder. Let him go as the cookie tops its climb, clear "
           "the fixed ball off Senior, then drop him through the portals.")
def level_19():
    jx, jy = -4.4, -0.6
    return header(3, tale=TALE) + [
        monster("Perch", jx, 2.6, colour="yellow", static=True),
        junior(jx, 3.55, jump=375),
        jumper("Jumper", jx, jy, rotation=-35),
        monster("Catcher", jx + 4.3, jy + 1.9, colour="blue", static=True),
        portal("Portal_A", jx + 4.3, jy + 0.2, "Portal_B", colour="berry"),
        portal("Portal_B", 3.3, 0.2, "Portal_A", colour="berry"),
        base(4.0),
        senior(4.0),
        monster("Pillow", 3.55, -1.82, colour="red", shape="round", static=True),
        waypoint("WayPoint_1", jx + 2.3, jy + 2.9),
        cookie(jx + 2.3, jy - 0.1, points=["WayPoint_1"], speed=1.5),
        deadline(),
    ]


@level(20, "A breather: drop Junior on the spring as the cookie comes down, and he lands on a "
           "fixed monster high over Senior. Clear the fixed ball off Senior's head, then pop the "
           "catcher; pop it before he lands and he flies past.")
def level_20():
    jx, jy = -3.6, -1.6
    return header(3, tale=TALE) + [
        monster("Perch", jx, 1.6, colour="yellow", static=True),
        junior(jx, 2.55, jump=375),
        jumper("Jumper", jx, jy, rotation=-35),
        base(jx + 4.3),
        senior(jx + 4.3),
        monster("Pillow", jx + 4.3, -1.82, colour="red", shape="round", static=True),
        monster("Catcher", jx + 4.3, jy + 1.9, colour="blue", static=True),
        waypoint("WayPoint_1", jx + 2.3, jy + 4.9),
        cookie(jx + 2.3, jy + 1.9, points=["WayPoint_1"], speed=1.5),
        deadline(),
    ]


@level(21, "Jenny takes the spring too: it throws her onto a fixed monster over Senior's hat. "
           "Let her go when she will meet the cookie at the top of its climb, clear the fixed "
           "ball out of her way down, and only then pop the catcher.")
def level_21():
    jx, jy = 3.6, -1.6
    return header(3, tale=TALE) + [
        monster("Perch", jx, 1.6, colour="yellow", static=True),
        heroine(jx, 2.5),
        jumper("Jumper", jx, jy, rotation=35),
        base(jx - 4.3),
        senior(jx - 4.3, hat=True),
        monster("Catcher", jx - 4.3, jy + 1.9, colour="blue", static=True),
        monster("Bump", jx - 4.5, -1.0, colour="red", shape="round", static=True),
        waypoint("WayPoint_1", jx - 2.3, jy + 2.9),
        cookie(jx - 2.3, jy - 0.1, points=["WayPoint_1"], speed=1.5),
        deadline(),
    ]


@level(22, "The catcher over a portal, the other way round and over spikes: the spring throws "
           "Junior left onto it, and the portal's partner hangs by Senior's shoulder. The cookie "
           "climbs lower in his flight; the fixed ball on Senior must go first.")
def level_22():
    jx, jy = 4.4, -0.6
    return header(3, tale=TALE) + [
        monster("Perch", jx, 2.6, colour="yellow", static=True),
        junior(jx, 3.55, jump=375),
        jumper("Jumper", jx, jy, rotation=35),
        monster("Catcher", jx - 4.3, jy + 1.9, colour="red", static=True),
        portal("Portal_A", jx - 4.3, jy + 0.2, "Portal_B"),
        portal("Portal_B", -3.3, 0.2, "Portal_A"),
        base(-4.0),
        senior(-4.0),
        monster("Pillow", -3.55, -1.82, colour="blue", shape="round", static=True),
        waypoint("WayPoint_1", jx - 2.3, jy + 2.7),
        cookie(jx - 2.3, jy - 0.3, points=["WayPoint_1"], speed=1.5),
    ] + spikes("Spike", [-0.4, 0.6], -3.3) + [
        ground("Pit", 0.1, -3.8, 2),
        deadline(),
    ]


@level(23, "Junior drops through a portal, comes out high over the spring and is thrown back "
           "over the spikes onto a fixed monster above Senior. The fall is long: let him go early "
           "enough for the cookie at the top of its climb, clear the fixed ball, pop the catcher last.")
def level_23():
    jx, jy = 3.2, -1.6
    return header(3, tale=TALE) + [
        monster("Perch", 5.7, 2.4, colour="yellow", static=True),
        junior(5.7, 3.35, jump=375),
        portal("Portal_A", 5.7, -3.2, "Portal_B", colour="berry"),
        portal("Portal_B", jx, 3.9, "Portal_A", colour="berry"),
        jumper("Jumper", jx, jy, rotation=35),
        base(jx - 4.3),
        senior(jx - 4.3),
        monster("Pillow", jx - 4.3, -1.82, colour="blue", shape="round", static=True),
        monster("Catcher", jx - 4.3, jy + 1.9, colour="red", static=True),
        waypoint("WayPoint_1", jx - 2.3, jy + 2.6),
        cookie(jx - 2.3, jy - 0.4, points=["WayPoint_1"], speed=1.5),
    ] + spikes("Spike", [-0.9, 0.1], -3.3) + [
        ground("Pit", -0.4, -3.8, 2),
        deadline(),
    ]


@level(24, "The long way round again, the other way: Junior drops into a portal, comes out high "
           "over the spring and is thrown onto a fixed monster over Senior. Let him go early enough "
           "for the cookie at the top of its climb, clear the fixed ball, pop the catcher last.")
def level_24():
    jx, jy = -3.2, -1.6
    return header(3, tale=TALE) + [
        monster("Perch", -5.7, 2.4, colour="yellow", static=True),
        junior(-5.7, 3.35, jump=375),
        portal("Portal_A", -5.7, -3.2, "Portal_B", colour="orange"),
        portal("Portal_B", jx, 3.9, "Portal_A", colour="orange"),
        jumper("Jumper", jx, jy, rotation=-35),
        base(jx + 4.3),
        senior(jx + 4.3),
        monster("Pillow", jx + 4.3, -1.82, colour="red", shape="round", static=True),
        monster("Catcher", jx + 4.3, jy + 1.9, colour="blue", static=True),
        waypoint("WayPoint_1", jx + 2.3, jy + 2.9),
        cookie(jx + 2.3, jy - 0.1, points=["WayPoint_1"], speed=1.5),
        deadline(),
    ]


@level(25, "A breather before the last stretch: the spring throws Junior over a spike pit onto "
           "a fixed monster above Senior. The cookie climbs through his flight; clear the fixed "
           "ball off Senior before the catcher goes.")
def level_25():
    jx, jy = -3.6, -1.6
    return header(3, tale=TALE) + [
        monster("Perch", jx, 1.6, colour="yellow", static=True),
        junior(jx, 2.55, jump=375),
        jumper("Jumper", jx, jy, rotation=-35),
        base(jx + 4.3),
        senior(jx + 4.3),
        monster("Pillow", jx + 4.3, -1.82, colour="blue", shape="round", static=True),
        monster("Catcher", jx + 4.3, jy + 1.9, colour="yellow", static=True),
        waypoint("WayPoint_1", jx + 2.3, jy + 3.9),
        cookie(jx + 2.3, jy + 0.9, points=["WayPoint_1"], speed=1.5),
    ] + spikes("Spike", [jx + 2.3, jx + 3.3], -3.3) + [
        ground("Pit", jx + 2.8, -3.8, 2),
        deadline(),
    ]


@level(26, "Two pairs of portals: Junior drops through the first onto the spring, is thrown "
           "onto a fixed monster over the second, and comes out right above the fixed ball on "
           "Senior. Let him go early for the cookie; the ball must be gone before the catcher.")
def level_26():
    jx, jy = -3.2, -1.6
    return header(3, tale=TALE) + [
        monster("Perch", -5.7, 2.4, colour="yellow", static=True),
        junior(-5.7, 3.35, jump=375),
        portal("Portal_A", -5.7, -3.2, "Portal_B", colour="orange"),
        portal("Portal_B", jx, 3.9, "Portal_A", colour="orange"),
        jumper("Jumper", jx, jy, rotation=-35),
        monster("Catcher", jx + 4.3, jy + 1.9, colour="blue", static=True),
        portal("Portal_C", jx + 4.3, jy + 0.9, "Portal_D", colour="berry"),
        portal("Portal_D", 4.6, -0.9, "Portal_C", colour="berry"),
        base(5.3),
        senior(5.3),
        monster("Pillow", 5.05, -1.82, colour="red", shape="round", static=True),
        waypoint("WayPoint_1", jx + 2.3, jy + 2.7),
        cookie(jx + 2.3, jy - 0.3, points=["WayPoint_1"], speed=1.5),
        deadline(),
    ]


@level(27, "The belt already runs the right way: it feeds Junior to the spring, which throws him "
           "onto a fixed monster over Senior, with the cookie rising and falling in his path. Let "
           "him go when the cookie will meet him, leave the belt alone, and pop the catcher only "
           "once he has landed on it.")
def level_27():
    return header(2, tale=TALE) + [
        elevator("Belt", -3.0, 0.5, left=False, speed=1.5),
        monster("Perch", -3.3, 2.0, colour="yellow", static=True),
        junior(-3.3, 2.95, jump=375),
        jumper("Jumper", -0.3, -2.5, rotation=-35),
        base(4.0),
        senior(4.0),
        monster("Catcher", 4.0, -0.6, colour="blue", static=True),
        waypoint("WayPoint_1", 2.0, 2.4),
        cookie(2.0, -0.6, points=["WayPoint_1"], speed=1.5),
        deadline(),
    ]


@level(28, "Both pairs of portals again, the other way round and over the spikes, with the "
           "cookie lower in its climb: there is less time to catch it. The fixed ball on Senior "
           "must go before the catcher does.")
def level_28():
    jx, jy = 3.2, -1.6
    return header(3, tale=TALE) + [
        monster("Perch", 5.7, 2.4, colour="yellow", static=True),
        junior(5.7, 3.35, jump=375),
        portal("Portal_A", 5.7, -3.2, "Portal_B", colour="orange"),
        portal("Portal_B", jx, 3.9, "Portal_A", colour="orange"),
        jumper("Jumper", jx, jy, rotation=35),
        monster("Catcher", jx - 4.3, jy + 1.9, colour="red", static=True),
        portal("Portal_C", jx - 4.3, jy + 0.9, "Portal_D", colour="berry"),
        portal("Portal_D", -4.6, -0.9, "Portal_C", colour="berry"),
        base(-5.3),
        senior(-5.3),
        monster("Pillow", -5.05, -1.82, colour="blue", shape="round", static=True),
        waypoint("WayPoint_1", jx - 2.3, jy + 2.5),
        cookie(jx - 2.3, jy - 0.5, points=["WayPoint_1"], speed=1.5),
    ] + spikes("Spike", [-2.4, -1.4], -3.3) + [
        ground("Pit", -1.9, -3.8, 2),
        deadline(),
    ]


@level(29, "Junior sits on two fixed monsters over a roof: one side only slides him into the "
           "dark, the other onto the spring. It throws him through the cookie's short climb onto a "
           "catcher over a portal, whose partner hangs above Senior.")
def level_29():
    jx, jy = 1.6, -1.2
    cx = jx + 3.6
    rx = -0.4
    return header(2, tale=TALE) + [
        monster("Left", rx - 0.75, 3.0, colour="green", static=True),
        monster("Right", rx + 0.75, 3.0, colour="yellow", static=True),
        junior(rx, 3.95, jump=375),
        plank("Roof_L", rx - 0.5, 1.6, 1.56, 50),
        plank("Roof_R", rx + 0.5, 1.6, 1.56, -50),
        jumper("Jumper", jx, jy, rotation=-35),
        monster("Catcher", cx, jy + 1.9, colour="blue", static=True),
        portal("Portal_C", cx, jy + 0.9, "Portal_D", colour="berry"),
        portal("Portal_D", -5.0, 1.0, "Portal_C", colour="berry"),
        base(-5.0),
        senior(-5.0),
        waypoint("WayPoint_1", jx + 2.3, jy + 2.1),
        cookie(jx + 2.3, jy - 0.9, points=["WayPoint_1"], speed=1.5),
        deadline(),
    ]


@level(30, "The last choice: Junior sits on two fixed monsters over a roof. Pop the green one and "
           "he slides left onto a ledge over a Senior on a pillar, a safe way home without the "
           "cookie; pop the yellow one and he slides onto the spring, which throws him through the "
           "cookie's climb onto a catcher over the other Senior, if he goes at the right moment.")
def level_30():
    jx, jy = 1.6, -1.2
    cx = jx + 3.6
    sx = cx
    rx = -0.4
    return header(2, tale=TALE) + [
        monster("Left", rx - 0.75, 3.0, colour="green", static=True),
        monster("Right", rx + 0.75, 3.0, colour="yellow", static=True),
        junior(rx, 3.95, jump=375),
        plank("Roof_L", rx - 0.5, 1.6, 1.56, 50),
        plank("Roof_R", rx + 0.5, 1.6, 1.56, -50),
        jumper("Jumper", jx, jy, rotation=-35),
        base(sx),
        senior(sx),
        monster("Catcher", cx, jy + 1.9, colour="blue", static=True),
        pillar("Base_2", -3.4, -3.0, 2, width=2),
        {"name": "Senior_2", "prefab": "Senior", "position": [-3.4, -1.4]},
        monster("Ledge", -3.4, -0.2, colour="green", shape="wide", static=True),
        waypoint("WayPoint_1", jx + 2.3, jy + 2.1),
        cookie(jx + 2.3, jy - 0.9, points=["WayPoint_1"], speed=1.5),
        deadline(),
    ]
