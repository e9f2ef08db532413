"""Tale 5's levels of other kinds (springs, a crowd, a belt turned under the hero): Level_5_4,
Level_5_5, Level_5_8 and Level_5_27 (written by tools/levels/make_tale.py 5)."""

from levels import (belt, cookie, crate, deadline, door, floor, ground, header, ice_jumper, jenny,
                    jumper, junior, monster, mover, pillar, portal, post, senior, slab, spike,
                    spikes, stone, waypoint, register)

TALE = 5
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3.


def heavy_crate(name, x, y, power=120):
    return dict(crate(name, x, y), components=[{"type": "JumperChecker", "powerOfJump": power}])


@level(5, "Two crates on two springs: throw the red one and it knocks Junior off his ledge onto "
           "the yellow monster beside the post; pop that one as the cookie sweeps under him and "
           "he drops onto Senior. The blue crate only knocks him into the dark, and the blue monster under Senior lets him fall.")
def level_5():
    return header(2, tale=TALE) + [
        monster("Monster_A", -5.0, 3.3, colour="red", static=True),
        heavy_crate("Crate_A", -5.0, 4.0, power=200),
        ice_jumper("Jumper_A", -5.0, 1.4, rotation=-90),
        monster("Ice_1", -2.9, 1.4, shape="wide", ice=True, static=True),
        junior(-2.4, 2.33),
        monster("Monster_L", 0.9, 0.3, colour="yellow", shape="wide", static=True),
        post("Stop", 1.95, 0.6, 0.9, 0.2),
        monster("Monster_B", 4.0, 3.25, colour="blue", static=True),
        heavy_crate("Crate_B", 4.0, 3.95),
        ice_jumper("Jumper_B", 4.0, 1.35, rotation=90),
        monster("Monster_S", 1.15, -3.98, colour="blue", shape="wide", static=True),
        senior(1.15),
        waypoint("WayPoint_1", 6.1, -0.9),
        cookie(-1.2, -0.9, points=["WayPoint_1"], speed=4.0, delay=0.1),
        deadline(),
    ]


@level(8, "A crowd: Junior and a ball ride the yellow monster over two bolted ones. Burst the "
           "yellow one first and he drops between them; then the blue one, as the cookie comes by, "
           "and he falls onto Senior. Any other order tips him into the dark or onto the spikes.")
def level_8():
    return header(2, tale=TALE) + [
        monster("Monster_A", -2.9, 0.78, colour="red", static=True),
        monster("Monster_B", -1.1, 0.78, colour="blue", static=True),
        monster("Monster_W", -2.0, 1.74, colour="yellow", shape="wide"),
        monster("Monster_C", -2.6, 2.7, shape="round"),
        junior(-1.5, 2.67),
        ground("Ground_S", -1.7, -3.8, 2),
        senior(-1.7),
    ] + spikes("Spike", [1.3, 2.1], -3.3) + [
        waypoint("WayPoint_1", 2.0, -0.6),
        cookie(-4.6, -0.6, points=["WayPoint_1"], speed=3.6, delay=0.1),
        deadline(),
    ]


@level(27, "Turn the belt while Junior rides it: burst his monster and he drops onto a belt that "
           "carries him towards the dark, under the bobbing cookie at its end. Turn it once he has "
           "the cookie and before he drops, and it brings him back onto Senior; the monsters under "
           "Senior only let him fall.")
def level_27():
    return header(2, tale=TALE) + [
        monster("Monster_J", -1.58, 1.0, colour="red", static=True),
        junior(-1.58, 1.95),
        belt("Belt", -1.5, -1.0, left=True, speed=1.0),
        monster("Monster_S1", 0.9, -3.98, colour="blue", static=True),
        monster("Monster_S2", 1.9, -3.98, colour="yellow", static=True),
        senior(1.4),
        waypoint("WayPoint_1", -3.1, 2.2),
        cookie(-3.1, -0.1, points=["WayPoint_1"], speed=1.6, delay=0.1),
        deadline(),
    ]


@level(4, "Wings over a spring: let Junior go and the spring throws him through the portals onto "
           "the yellow monster, against the blue one. Then let the yellow one go as the cookie "
           "sweeps beneath him, and he drops onto Senior; too early and he flies past.")
def level_4():
    return header(2, tale=TALE) + [
        junior(-5.6, -1.0, fly=True, jump=375),
        jumper("Jumper", -5.6, -3.0, rotation=-30),
    ] + spikes("Spike_J", [-5.6], -3.3) + [
        portal("Portal_A", -1.6, -0.9, "Portal_B", colour="orange"),
        portal("Portal_B", 1.5, 3.2, "Portal_A", colour="orange"),
        monster("Monster_G", 3.2, 0.4, colour="yellow", shape="wide", static=True),
        monster("Monster_K", 4.55, 1.36, colour="blue", static=True),
        ground("Ground_S", 3.25, -3.8, 2),
        senior(3.25),
        waypoint("WayPoint_1", 6.3, -0.9),
        cookie(-1.0, -0.9, points=["WayPoint_1"], speed=4.0, delay=0.1),
        deadline(),
    ]
