"""Tale 5's carried heroes: Level_5_17, a belt turned while Junior rides it, and Level_5_24, a
portal carried round by a moving platform (written by tools/levels/make_tale.py 5)."""

import math

from levels import (belt, cookie, deadline, ground, header, jenny, junior, monster, mover,
                    portal, post, senior, slab, spike, spikes, waypoint, register)

TALE = 5
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


def carried_portal(name, x, y, partner, points, speed, delay, colour="blue"):
    """A portal hung under a moving platform: the platform (2.4 wide, at (x, y)) goes round
    the way points `points`, and the portal, 0.75 below its middle, goes with it."""
    plat = mover(name + "_Carrier", x, y, points, speed=speed, delay=delay)
    hung = portal(name, 0, -0.75, partner, colour=colour)
    hung["position"] = [0, -0.75]
    plat["children"] = [hung]
    return plat


def _along(x0, y0, ang, dist, depth):
    """The point `dist` along a face leaving (x0, y0) at `ang` degrees, `depth` under it."""
    ux, uy = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    nx, ny = -uy, ux
    if ny < 0:
        nx, ny = -nx, -ny
    return x0 + ux * dist - nx * depth, y0 + uy * dist - ny * depth


def chute(name, x0, y0, ang, colour):
    """A fixed wide monster laid as a slide: its top face leaves (x0, y0) at `ang` degrees."""
    mx, my = _along(x0, y0, ang, 1.0, 0.48)
    return monster(name, mx, my, colour=colour, shape="wide", static=True, rotation=_tilt(ang))


def _tilt(ang):
    return ang if abs(ang) <= 90 else (ang - 180 if ang > 0 else ang + 180)


@level(17, "Ride out to the cookie and back: the belt carries Junior towards its far end, "
           "where the cookie hangs over the edge and the spikes wait below. Turn it once he "
           "has the cookie and before he tips off, and it brings him back to Senior; turned "
           "too soon, he comes home with nothing. The fixed monster is his slide home: pop "
           "it and he drops short of Senior.")
def level_17():
    speed, x0 = BELT51
    return header(2, tale=TALE) + [
        junior(x0, 3.0, fly=True),
        belt("Elevator", 1.5, -0.6, left=False, speed=speed),
        waypoint("WayPoint_Bob", 3.55, 0.5),
        cookie(3.55, 0.3, points=["WayPoint_Bob"], speed=0.25, delay=0.5),
        ground("Island", -3.4, -3.8, 2),
        senior(-3.4),
        chute("Monster_Chute", -0.55, -0.2, 220, "blue"),
        ground("Ground_R", 4.5, -3.8, 4),
    ] + spikes("Spike", [3.0, 4.0, 5.0, 6.0], -3.3) + [
        deadline(),
    ]


BELT51 = (1.5, 0.2)


@level(24, "The way out rides a platform round a loop: Junior hovers over a portal whose "
           "partner hangs under the platform. Let him go when the platform crosses the top of "
           "its round over the cookie, and he falls through it onto the belt home; on the low "
           "side of the round he comes out under the cookie. The belt and the blue slide are "
           "right as they are: turn the belt or pop the slide and he is lost.")
def level_24():
    top, low, half = 4.05, 2.1, 1.7
    return header(1, tale=TALE) + [
        junior(5.2, 1.8, fly=True),
        portal("Portal_A", 5.2, 0.2, "Portal_B_Carrier/Portal_B"),
        waypoint("WayPoint_1", -half, top),
        waypoint("WayPoint_2", half, top),
        waypoint("WayPoint_3", half, low),
        carried_portal("Portal_B", -half, low, "Portal_A",
                       ["WayPoint_1", "WayPoint_2", "WayPoint_3"], speed=2.6, delay=0.2),
        cookie(0, 2.75),
        belt("Elevator", 0, -0.6, left=True, speed=2.0),
        chute("Monster_Slide", -2.05, -0.2, 220, "blue"),
        ground("Island", SENIOR52, -3.8, 2),
        senior(SENIOR52),
        ground("Ground_R", 3.5, -3.8, 3),
    ] + spikes("Spike", [2.5, 3.5, 4.5], -3.3) + [
        deadline(),
    ]


SENIOR52 = -5.1
