"""Tale 5's opening layouts: Level_5_1 .. Level_5_3, Level_5_6 and Level_5_7 (written by
tools/levels/make_tale.py 5)."""

from levels import (belt, button, cookie, deadline, door, floor, ground, header, jenny, jumper, monocle,
                    junior, monster, pillar, portal, post, senior, slab, spike, spikes, stone,
                    waypoint, register)

TALE = 5
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


def drifting(obj, point, speed, delay):
    """`obj` carried to and fro between where it stands and the way point `point`."""
    obj["components"] = obj.get("components", []) + [
        {"type": "Rigidbody2D", "bodyType": "kinematic"},
        {"type": "MoveObjectByPoints", "points": [point], "speed": speed, "delayInPoint": delay}]
    return obj


@level(1, "Junior rides a heap of four on a post. Pop the red ball and the top tips him onto "
          "the fixed monster; pop that one as the cookie glides by and he drops through it onto "
          "Senior's shoulder. Pop the fixed one first and he flies past the cookie; the yellow "
          "box tips him into the spikes.")
def level_1():
    fx, fy = 1.0, -0.5
    return header(2, tale=TALE) + [
        ground("Ground_S", 1.9, -3.8, 2),
        senior(1.9),
        monster("Monster_F", fx, fy, colour="blue", static=True),
        post("Post", -0.8, -2.6, 2.4, 1.0),
        monster("Monster_W1", -0.8, -0.92, colour="blue", shape="wide"),
        monster("Monster_B", -1.3, 0.04, colour="yellow"),
        monster("Monster_R", -0.3, 0.04, colour="red", shape="round"),
        monster("Monster_W2", -0.8, 1.0, shape="wide"),
        junior(-0.8, 1.94),
        waypoint("WayPoint_1", -3.5, -1.9),
        cookie(0.5, -1.9, points=["WayPoint_1"], speed=3.5, delay=0.8),
        deadline(),
    ] + spikes("Spike", [-4.5, -3.5, -2.5], -3.3) + [
        spike("Spike_Gap", 0.3, -3.6), spike("Spike_Side", 0.7, -2.9, rotation=90)]


@level(2, "Junior hovers over a crowd on Senior; the yellow lid rests on the ice and the red "
          "box. Pop the red box and the lid slides off into the spikes by itself; clear the "
          "blue one too, and only then let Junior go as the cookie crosses under him. Let him "
          "go early and the lid tips him off; popping the lid wastes a pop.")
def level_2():
    x = -2.5
    return header(3, tale=TALE) + [
        ground("Ground_S", x, -3.8, 2),
        senior(x),
        monster("Monster_W", x, -1.82, colour="blue", shape="wide"),
        monster("IceMonster", x - 0.5, -0.86, ice=True),
        monster("Monster_B", x + 0.5, -0.86, colour="red"),
        monster("Monster_Lid", x + 0.7, 0.1, colour="yellow", shape="wide"),
        junior(x + 0.5, 3.1, fly=True),
        waypoint("WayPoint_1", 4.0, 1.1),
        cookie(x + 0.5, 1.1, points=["WayPoint_1"], speed=3.6, delay=0.3),
        deadline(),
    ] + spikes("Spike", [-6.0, -5.0, -4.0, -1.0, 0.0, 1.0, 2.0], -3.3)


@level(3, "Junior rides a red lid on two columns; the left one stands over a portal that lets "
          "him out over Senior, where its exit drifts to and fro. Pop the lid, then the blue box, then "
          "the fixed monster as the cookie comes under the exit. Pop a column's top first and "
          "the lid tips him off; pop the fixed one first and the box goes through ahead of him.")
def level_3():
    return header(3, tale=TALE) + [
        monster("Monster_FL", 2.5, -1.0, colour="yellow", static=True),
        post("Post_R", 3.5, -1.0, 1.0, 1.0),
        monster("Monster_L2", 2.5, -0.04, colour="blue"),
        monster("Monster_R2", 3.5, -0.04, colour="green", shape="round"),
        monster("Monster_Cap", 3.0, 0.92, colour="red", shape="wide"),
        junior(2.6, 1.86),
        portal("Portal_A", 2.5, -2.6, "Portal_B"),
        drifting(portal("Portal_B", -4.5, 2.4, "Portal_A"), "WayPoint_P", 0.6, 0.4),
        waypoint("WayPoint_P", -3.5, 2.4),
        ground("Ground_S", -4.0, -3.8, 2),
        senior(-4.0),
        waypoint("WayPoint_1", -3.5, 0.6),
        cookie(1.5, 0.6, points=["WayPoint_1"], speed=3.0, delay=0.3),
        deadline(),
    ] + spikes("Spike", [-6.0, -2.0, -1.0, 0.0, 1.0, 2.0, 5.0], -3.3)


@level(6, "Junior hovers over a red ramp that would slide him past Senior into the spikes. "
          "Turn the belt, and the blue monster rides off its end onto the button: the ramp "
          "slides out of the way. Then let Junior go as the cookie sweeps under him. Let him go "
          "first, or pop the blue monster, and the ramp stays.")
def level_6():
    return header(2, tale=TALE) + [
        ground("Ground_S", 1.4, -3.8, 2),
        senior(1.4),
        door("Ramp", 1.2, -0.7, rotation=45),
        junior(0.9, 3.0, fly=True),
        belt("Elevator", -4.5, 1.2, speed=1.5),
        post("Stop", -6.35, 2.0, 0.7, 0.3),
        monster("Monster_H", -5.65, 2.13, colour="blue"),
        ground("Shelf", -2.0, 0.0, 1),
        button("Button", -2.0, 0.3),
        waypoint("WayPoint_1", 0.9, -1.4),
        cookie(-5.5, -1.4, points=["WayPoint_1"], speed=3.5, delay=0.15),
        deadline(),
    ] + spikes("Spike", [-6.0, -5.0, -4.0, -3.0, -2.0, -1.0, 0.0, 2.9, 3.9, 4.9], -3.3)


@level(7, "Junior hovers over a portal far from Senior; its partner opens over a crowd on "
          "Senior, where the blue lid rests on the ice and the yellow box. Pop the yellow box "
          "and the lid slides off into the spikes by itself; clear the green one too, and only "
          "then let Junior go, so that he drops out of the portal as the cookie crosses under "
          "it. Let him go early and he lands on the lid; popping it wastes a pop.")
def level_7():
    x = 2.5
    return header(3, tale=TALE) + [
        ground("Ground_S", x, -3.8, 2),
        senior(x),
        monster("Monster_W", x, -1.82, colour="green", shape="wide"),
        monster("IceMonster", x - 0.5, -0.86, ice=True),
        monster("Monster_B", x + 0.5, -0.86, colour="yellow"),
        monster("Monster_Lid", x + 0.7, 0.1, colour="blue", shape="wide"),
        junior(-4.0, 1.6, fly=True),
        portal("Portal_A", -4.0, -0.8, "Portal_B"),
        portal("Portal_B", x + 0.5, 3.2, "Portal_A"),
        waypoint("WayPoint_1", -2.5, 1.7),
        cookie(x + 0.5, 1.7, points=["WayPoint_1"], speed=3.5, delay=0.2),
        deadline(),
    ] + spikes("Spike", [-6.0, -5.0, -4.0, -3.0, -2.0, -1.0, 0.0, 1.0, 4.0, 5.0, 6.0], -3.3)
