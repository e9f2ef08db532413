"""Tale 5's closing layouts: Level_5_25, 5-26 and 5-28 .. 5-30 (written by tools/levels/make_tale.py 5)."""

import math

from levels import (belt, button, cookie, deadline, door, ground, header, jenny, jumper, junior,
                    monocle, monster, portal, post, senior, slab, spikes, waypoint, register)

TALE = 5
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


class Slope:
    """The top surface of a grass slab 0.6 thick centred on (x, y) and turned by `rotation`
    degrees: `top(x)` is its height at x (for placing things on it)."""

    def __init__(self, x, y, rotation):
        self.x, self.y, self.rotation = x, y, rotation

    def top(self, x):
        a = math.radians(self.rotation)
        return self.y + 0.3 / math.cos(a) + (x - self.x) * math.tan(a)


def monocle_2(x, y):
    """A second monocle, for a level with two."""
    obj = monocle(x, y)
    obj["name"] = "Monocle_2"
    return obj


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


@level(25, "A flight that waits for the monocle: pop the monster that holds it on the slope, and "
           "it rolls down onto the button, which slides the red trapdoor off the spring. Then "
           "let Junior go as the cookie comes by; the spring throws him to Senior.")
def level_25():
    rot = -7.5
    cx, cy = 4.0, 1.6
    ramp = Slope(cx, cy, rot)
    k = 3.2
    return header(2, tale=TALE) + [
        ground("Ground_S", 0.9, -3.8, 2),
        senior(0.9),
        jumper("Jumper", -4.2, -2.6, rotation=-32),
        junior(-4.2, 2.6, fly=True, jump=375),
        door("Trapdoor", -3.0, 0.6, rotation=65),
        waypoint("WayPoint_1", -1.8, -1.2),
        cookie(-6.2, -1.2, points=["WayPoint_1"], speed=2.8, delay=0.3),
        slab("Ramp", cx, cy, 4, rotation=rot),
        monocle(k - 0.76, ramp.top(k - 0.76) + 0.251),
        monster("Monster_K", k, ramp.top(k) + 0.5, colour="red", static=True),
        ground("Shelf_B", 6.0, 0.0, 1),
        post("Stop_B", 6.75, 1.1, 2.2, 0.2),
        button("Button", 6.0, 0.3),
        deadline(),
    ] + spikes("Spike", [-2.6, -1.6], -3.3)


@level(26, "Jenny waits for the ice: the belt presses it against the red monster; pop that, and "
           "the ice rides the belt's length onto the button, which slides the red trapdoor away. "
           "Then drop Jenny as the cookie crosses; the portal brings her down onto the hat. "
           "Turning the belt only loses the ice.")
def level_26():
    y = -1.67  # a box on the belt
    return header(2, tale=TALE) + [
        ground("Ground_S", -4.3, -3.8, 2),
        senior(-4.3, hat=True),
        monster("Monster_J", 3.5, 2.4, colour="yellow", static=True),
        jenny(3.5, 3.36),
        door("Trapdoor", 2.5, 0.9, rotation=-65),
        portal("Portal_A", 3.5, -0.5, "Portal_B", colour="orange"),
        portal("Portal_B", -4.3, 1.0, "Portal_A", colour="orange"),
        waypoint("WayPoint_1", 6.0, 0.3),
        cookie(1.5, 0.3, points=["WayPoint_1"], speed=2.8, delay=0.3),
        belt("Elevator", 0.5, -2.6, speed=1.25, left=False),
        monster("IceMonster", -0.85, y, ice=True),
        monster("Monster_K", 0.25, y, colour="red", static=True),
        ground("Shelf_B", 3.2, -3.8, 1),
        post("Stop_B", 3.8, -3.1, 1.4, 0.2),
        button("Button", 3.2, -3.5),
        deadline(),
    ] + spikes("Spike", [1.3, 2.3], -0.9)


@level(28, "A breather on the spring: the belt presses the ice against the red monster; pop it, "
           "and the ice rides to the button, which slides the red trapdoor off the spring. Then "
           "let Junior go as the cookie comes by, and the spring throws him to Senior. Turning "
           "the belt only loses the ice.")
def level_28():
    y = 2.08  # a box on the belt
    return header(2, tale=TALE) + [
        ground("Ground_S", -0.9, -3.8, 2),
        senior(-0.9),
        jumper("Jumper", 4.2, -2.6, rotation=32),
        junior(4.2, 2.6, fly=True, jump=375),
        door("Trapdoor", 3.0, 0.6, rotation=-65),
        waypoint("WayPoint_1", 1.8, -1.2),
        cookie(6.2, -1.2, points=["WayPoint_1"], speed=2.8, delay=0.3),
        belt("Elevator", -3.1, 1.6, speed=1.35),
        monster("IceMonster", -1.7, y, ice=True),
        monster("Monster_K", -2.8, y, colour="red", static=True),
        ground("Shelf_B", -5.8, 0.4, 1),
        post("Stop_B", -6.4, 1.1, 1.4, 0.2),
        button("Button", -5.8, 0.7),
        deadline(),
    ] + spikes("Spike", [2.6, 1.6], -3.3)


@level(29, "Two monocles in a row: pop the yellow monster, and the first monocle rolls down onto "
           "the red button, which lifts the red door on the lower slope; pop the green one, and "
           "the second monocle rolls through it onto the blue button, which slides the blue "
           "trapdoor from under Junior's wings. Only then let him go, as the cookie passes, "
           "through the portal to Senior on his ledge.")
def level_29():
    rot1, rot2 = -4.5, 6.7
    up = Slope(-4.6, 3.4, rot1)
    low = Slope(4.2, 0.6, rot2)
    k1, k2, d1 = -5.4, 5.2, 3.5
    return header(3, tale=TALE) + [
        ground("Ground_S", -4.5, -2.0, 2),
        senior(-4.5, -1.4),
        junior(0.5, 3.2, fly=True),
        door("Trapdoor", -0.5, 1.5, rotation=-65, colour="Blue"),
        portal("Portal_A", 0.5, 0.2, "Portal_B"),
        portal("Portal_B", -4.5, 1.3, "Portal_A"),
        waypoint("WayPoint_1", 2.8, 1.05),
        cookie(-1.5, 1.05, points=["WayPoint_1"], speed=2.6, delay=0.3),
        slab("Ramp", -4.6, 3.4, 4, rotation=rot1),
        monocle(k1 - 0.76, up.top(k1 - 0.76) + 0.251),
        monster("Monster_K1", k1, up.top(k1) + 0.5, colour="yellow", static=True),
        ground("Shelf_R", -2.2, 2.0, 2),
        post("Stop_R", -1.3, 2.7, 0.8, 0.2),
        post("Stop_R2", -3.1, 2.5, 0.4, 0.2),
        button("Button_R", -2.0, 2.3),
        slab("Ramp_2", 4.2, 0.6, 4, rotation=rot2),
        monocle_2(k2 + 0.76, low.top(k2 + 0.76) + 0.251),
        monster("Monster_K2", k2, low.top(k2) + 0.5, colour="green", static=True),
        door("Gate", d1, low.top(d1) - 0.05),
        ground("Shelf_B", 1.8, -1.3, 1),
        post("Stop_B", 1.2, -0.2, 2.2, 0.2),
        button("Button_B", 1.8, -1.0, colour="Blue"),
        deadline(),
    ] + spikes("Spike", [-0.9], -0.2)


@level(30, "The last challenge, two ways home. Pop the yellow monster, and the first monocle rolls "
           "onto the red button: the red trapdoor slides from under Junior's wings, and the "
           "blue door below turns him aside into the near portal, a quick way to Senior with "
           "no cookie. For the cookie take the long way: pop the green monster too, and the "
           "second monocle rolls through the red door onto the blue button, which slides the "
           "blue door away. Then Junior drops straight past the cookie into the far portal. "
           "Let him go too soon and the shut trapdoor tips him onto the spikes.")
def level_30():
    rot1, rot2 = -4.5, -6.0
    up = Slope(-4.6, 3.4, rot1)
    low = Slope(4.2, 0.6, rot2)
    k1, k2, d1 = -5.4, 3.4, 4.4
    return header(3, tale=TALE) + [
        ground("Ground_S", -4.5, -2.0, 2),
        senior(-4.5, -1.4),
        junior(0.5, 3.2, fly=True),
        door("Trapdoor", -0.3, 1.2, rotation=-65),
        door("Deflector", 1.9, -1.1, rotation=65, colour="Blue"),
        portal("Portal_A", 3.3, -2.4, "Portal_B"),
        portal("Portal_B", -6.0, 1.2, "Portal_A"),
        portal("Portal_C", 0.5, -3.4, "Portal_D", colour="orange"),
        portal("Portal_D", -4.0, 1.2, "Portal_C", colour="orange"),
        waypoint("WayPoint_1", 2.2, -2.5),
        cookie(-2.2, -2.5, points=["WayPoint_1"], speed=3.2, delay=0.3),
        slab("Ramp", -4.6, 3.4, 4, rotation=rot1),
        monocle(k1 - 0.76, up.top(k1 - 0.76) + 0.251),
        monster("Monster_K1", k1, up.top(k1) + 0.5, colour="yellow", static=True),
        slab("Shelf_R", -2.6, 2.0, 2, rotation=3),
        post("Stop_R", -1.7, 2.7, 0.8, 0.2),
        post("Stop_R2", -3.5, 2.5, 0.4, 0.2),
        button("Button_R", -3.0, 2.32),
        slab("Ramp_2", 4.2, 0.6, 4, rotation=rot2),
        monocle_2(k2 - 0.76, low.top(k2 - 0.76) + 0.251),
        monster("Monster_K2", k2, low.top(k2) + 0.5, colour="green", static=True),
        door("Gate", d1, low.top(d1) - 0.05),
        ground("Shelf_B", 6.3, -1.2, 1),
        post("Stop_B", 6.9, 0.15, 2.1, 0.2),
        button("Button_B", 6.3, -0.9, colour="Blue"),
        deadline(),
    ] + spikes("Spike", [-0.7], 0.5)
