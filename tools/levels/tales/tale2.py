"""Tale 2's first half: Level_2_1 .. Level_2_15 (written by tools/levels/make_tale.py 2)."""

from levels import (attachment, button, cookie, crate, deadline, door, elevator, floor, ground,
                    hand, header, ice_jumper, jenny, jumper, junior, monocle, monster, mover,
                    pillar, portal, senior, spike, spikes, stone, tutorial, waypoint, register)

TALE = 2
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights: a slab's top is 0.3 above its centre; Senior stands 0.6 over the top he stands on
# (his top 1.2 above it). A box monster rests 0.48 over what carries it, Junior 0.45.


def island(x, y=-3.8, width=2, name="Island"):
    """Senior's own slab with nothing beside it: a hero who misses him falls."""
    return ground(name, x, y, width)


@level(1, "Junior hovers over two columns of fixed monsters: let him go as the cookie passes "
          "under him. He lands across both, and the side that goes first is the side he tips "
          "to: the right column hangs over the gap beside Senior, the left one stands on him.")
def level_1():
    return header(3, tale=2) + [
        island(-1.1),
        senior(-1.1),
        monster("Monster_L1", -0.45, -1.82, colour="blue", static=True),
        monster("Monster_L2", -0.45, -0.86, static=True),
        monster("Monster_R1", 0.85, -1.82, colour="yellow", static=True),
        monster("Monster_R2", 0.85, -0.86, colour="red", static=True),
        junior(0.2, 2.6, fly=True),
        waypoint("WayPoint_1", 1.55, 1.2),
        cookie(-1.15, 1.2, points=["WayPoint_1"], speed=1.5, delay=0.15),
        deadline(),
    ]


@level(2, "Junior stands across two fixed monsters over two portals: the side that goes first "
          "decides which portal he drops into. The blue one lets him out over a fixed monster "
          "above Senior, through the cookie's path; pop it only once he stands on it. The "
          "orange one leads over the gap.")
def level_2():
    return header(2, tale=2) + [
        island(2.6),
        senior(2.6),
        monster("Monster_C", 2.6, -1.3, colour="yellow", shape="wide", static=True),
        monster("Monster_L", -3.5, 0.6, static=True),
        monster("Monster_R", -2.2, 0.6, colour="red", static=True),
        junior(-2.85, 1.55),
        portal("Portal_A", -3.35, -0.45, "Portal_B"),
        portal("Portal_B", 2.6, 1.6, "Portal_A"),
        portal("Portal_C", -2.35, -0.45, "Portal_D", colour="orange"),
        portal("Portal_D", -0.2, 1.6, "Portal_C", colour="orange"),
        monster("Monster_X", -0.2, -0.8, colour="blue", static=True),
        waypoint("WayPoint_1", 4.0, 0.75),
        cookie(1.3, 0.75, points=["WayPoint_1"], speed=1.5, delay=0.15),
        deadline(),
    ]


@level(3, "Pop the fixed monster and Junior drops onto the belt, which carries him slowly "
          "towards its open end. The cookie hangs over that end: reverse the belt once he has "
          "it, before he falls, and he rides back off the other end onto the monster on "
          "Senior.")
def level_3():
    return header(3, tale=2) + [
        dict(elevator("Elevator", -0.5, 0.5, speed=0.8), scale=[1, 1.8]),
        monster("Monster_M", 0.0, 1.45, colour="red", static=True),
        junior(0.0, 2.4),
        waypoint("WayPoint_1", -2.85, 1.75),
        cookie(-2.85, 1.4, points=["WayPoint_1"], speed=0.35, delay=0.3),
        island(2.5),
        senior(2.5),
        monster("Monster_C", 2.5, -1.82, colour="blue", shape="wide"),
        deadline(),
    ]


def slab(name, x, y, width, rotation):
    """A grass slab laid at a slant, `rotation` degrees (positive turns it anticlockwise)."""
    return dict(ground(name, x, y, width), rotation=rotation)


@level(4, "Round monsters roll. One waits at the top of the slope behind a fixed monster: pop "
          "that one and the ball rolls down and pushes Junior off the fixed ledge, onto Senior, "
          "through the cookie's path. Popping the ledge drops him short.",
       waives=[("3", "introduces the round monster: the one obvious pop is the lesson"),
               ("3b", "introduces the round monster: the one obvious pop is the lesson")])
def level_4():
    return header(1, tale=2) + [
        slab("Slope", -3.6, 2.2, 6, -36),
        ground("Step", -1.0, 0.4, 1),
        monster("Monster_S", -2.2, 2.1, colour="red", static=True, hint="Hand_S", que=0),
        monster("Monster_Ball", -5.2, 3.9, colour="yellow", shape="round"),
        monster("Monster_Ledge", 0.5, 0.22, colour="blue", shape="wide", static=True),
        junior(1.25, 1.15),
        island(2.6),
        senior(2.6),
        waypoint("WayPoint_1", 4.2, -1.0),
        cookie(1.0, -1.0, points=["WayPoint_1"], speed=1.8, delay=0.15),
        tutorial(-2.2, 2.1, "pop", [-1.6, -3.6], [-1.0, -1.6], arrow_rotation=80, card_scale=0.8),
        hand("Hand_S", -2.14, 1.72),
        deadline(),
    ]


@level(5, "The ball again, the other way round: free it and it pushes Junior off the ledge "
          "onto the wide monster on Senior; pop that one once he is down. The cookie drifts "
          "under the ledge; the balls on the shelves are only a waste of pops.")
def level_5():
    return header(2, tale=2) + [
        slab("Slope", 3.6, 2.2, 6, 36),
        ground("Step", 1.0, 0.4, 1),
        monster("Monster_S", 2.2, 2.1, colour="red", static=True),
        monster("Monster_Ball", 5.2, 3.9, colour="blue", shape="round"),
        monster("Monster_Ledge", -0.5, 0.22, colour="yellow", shape="wide", static=True),
        junior(-1.25, 1.15),
        island(-2.6),
        senior(-2.6),
        monster("Monster_C", -2.6, -1.82, shape="wide"),
        waypoint("WayPoint_1", -4.3, -0.75),
        cookie(-1.4, -0.75, points=["WayPoint_1"], speed=1.6, delay=0.15),
        ground("Shelf", -4.6, 1.6, 2),
        monster("Monster_W", -4.6, 2.38, colour="red", shape="round"),
        ground("Shelf_2", 4.8, -1.0, 1),
        monster("Monster_W2", 4.8, -0.22, colour="yellow", shape="round"),
        deadline(),
    ]


@level(6, "Jenny's goal is the hat on Senior's head. She stands across two fixed monsters over "
          "two portals: the side that goes first picks her portal. The orange one lets her out "
          "over the wide monster above the hat, through the cookie's path; the blue one over "
          "the gap. A ball sleeps on the hat: pop it before you let her down, or she rolls off.")
def level_6():
    return header(3, tale=2) + [
        island(-2.6),
        senior(-2.6, hat=True),
        monster("Monster_Ball", -2.6, -1.32, colour="red", shape="round"),
        monster("Monster_C", -2.6, -0.3, colour="blue", shape="wide", static=True),
        monster("Monster_L", 2.2, 0.6, colour="yellow", static=True),
        monster("Monster_R", 3.5, 0.6, colour="red", static=True),
        jenny(2.85, 1.5),
        portal("Portal_A", 2.35, -0.45, "Portal_B", colour="orange"),
        portal("Portal_B", -1.9, 2.5, "Portal_A", colour="orange"),
        portal("Portal_C", 3.35, -0.45, "Portal_D"),
        portal("Portal_D", 0.3, 1.9, "Portal_C"),
        waypoint("WayPoint_1", -3.9, 1.6),
        cookie(-0.6, 1.6, points=["WayPoint_1"], speed=1.8, delay=0.15),
        tutorial(-2.6, -2.05, "goal", [3.1, -1.3], [1.6, -0.6], arrow_rotation=150, card_scale=0.8),
        deadline(),
    ]


@level(7, "Jenny rides the belt over Senior's head. Pop the fixed monster and she drops onto "
          "it and is carried slowly to its open end, where the cookie hangs; reverse it once "
          "she has it, and she rides back to the fixed monster at the other end: pop it and she "
          "drops onto the hat. The ball on the shelf is only a waste of a pop.")
def level_7():
    return header(3, tale=2) + [
        island(-2.0),
        senior(-2.0, hat=True),
        dict(elevator("Elevator", 0.3, -1.25, left=False, speed=0.8), scale=[1, 1.8]),
        monster("Monster_M", 0.05, -0.3, colour="yellow", static=True),
        jenny(0.05, 0.58),
        monster("Monster_B", -1.2, -0.3, colour="blue", static=True),
        waypoint("WayPoint_1", 2.75, -0.0),
        cookie(2.75, -0.35, points=["WayPoint_1"], speed=0.35, delay=0.3),
        ground("Shelf", 3.4, 2.0, 2),
        monster("Monster_W", 3.4, 2.78, colour="red", shape="round"),
        deadline(),
    ]


@level(8, "A moving platform goes up and down its way points, through Senior. Drop Junior onto "
          "it and it carries him down and sets him on Senior's head; on the way down he passes "
          "the cookie's path. Drop him while it is down and he falls the whole way.",
       waives=[("3", "introduces the moving platform: the one obvious pop is the lesson"),
               ("3b", "introduces the moving platform: the one obvious pop is the lesson")])
def level_8():
    return header(1, tale=2) + [
        island(1.0),
        senior(1.0),
        waypoint("WayPoint_Down", 1.0, -3.0),
        mover("Lift", 1.0, 1.1, ["WayPoint_Down"], speed=2.5, delay=0.6),
        monster("Monster_M", 1.0, 2.3, colour="red", static=True, hint="Hand_M", que=0),
        junior(1.0, 3.25),
        waypoint("WayPoint_1", 3.4, -0.6),
        cookie(-1.4, -0.6, points=["WayPoint_1"], speed=2.6, delay=0.15),
        tutorial(1.0, 2.3, "pop", [-3.6, -0.9], [-1.9, 0.2], arrow_rotation=60, card_scale=0.8),
        hand("Hand_M", 1.06, 1.92),
        deadline(),
    ]


@level(9, "Junior stands across two fixed monsters over two portals; the blue one lets him out "
          "over the platform that goes up and down through Senior. A fixed monster across the "
          "shaft catches him on the way down: pop it and the platform takes him on, past the "
          "cookie's path. The orange portal leads to a monster over the gap.")
def level_9():
    return header(2, tale=2) + [
        island(2.2),
        senior(2.2),
        waypoint("WayPoint_Down", 2.2, -3.0),
        mover("Lift", 2.2, -0.45, ["WayPoint_Down"], speed=0.8, delay=0.5),
        monster("Monster_G", 2.2, 0.3, colour="yellow", shape="wide", static=True),
        monster("Monster_L", -3.9, 1.4, static=True),
        monster("Monster_R", -2.6, 1.4, colour="red", static=True),
        junior(-3.25, 2.35),
        portal("Portal_A", -3.75, 0.35, "Portal_B"),
        portal("Portal_B", 2.6, 3.3, "Portal_A"),
        portal("Portal_C", -2.75, 0.35, "Portal_D", colour="orange"),
        portal("Portal_D", -0.4, 2.6, "Portal_C", colour="orange"),
        monster("Monster_X", -0.4, 0.8, colour="blue", static=True),
        waypoint("WayPoint_1", 4.6, 2.2),
        cookie(1.0, 2.2, points=["WayPoint_1"], speed=2.0, delay=0.15),
        deadline(),
    ]


@level(10, "A breather: Junior stands across two fixed monsters over two portals; tip him "
           "into the blue one and he comes out through the cookie's path onto the monster over the platform's shaft; pop that one and "
           "the platform sets him on Senior. The balls on the shelves are only a waste of "
           "pops.")
def level_10():
    return header(2, tale=2) + [
        monster("Monster_M", -4.1, 0.6, colour="yellow", static=True),
        monster("Monster_N", -2.8, 0.6, colour="blue", static=True),
        junior(-3.45, 1.55),
        portal("Portal_A", -3.95, -0.45, "Portal_B"),
        portal("Portal_C", -2.95, -0.45, "Portal_D", colour="orange"),
        portal("Portal_D", -0.3, -1.6, "Portal_C", colour="orange"),
        portal("Portal_B", 1.6, 3.3, "Portal_A"),
        monster("Monster_G", 1.6, 0.3, colour="red", shape="wide", static=True),
        island(1.6),
        senior(1.6),
        waypoint("WayPoint_Down", 1.6, -3.0),
        mover("Lift", 1.6, -0.45, ["WayPoint_Down"], speed=0.8, delay=0.5),
        waypoint("WayPoint_1", 2.6, 2.2),
        cookie(0.7, 2.2, points=["WayPoint_1"], speed=1.1, delay=0.15),
        ground("Shelf_1", -0.9, 0.0, 1),
        monster("Monster_W1", -0.9, 0.78, colour="red", shape="round"),
        ground("Shelf_2", 4.6, 0.8, 1),
        monster("Monster_W2", 4.6, 1.58, shape="round"),
        ground("Shelf_3", -1.4, 2.6, 1),
        monster("Monster_W3", -1.4, 3.38, colour="blue", shape="round"),
        deadline(),
    ]


@level(11, "The crate: a jumper launches it along its face. Pop the monster under the crate and "
           "it drops onto the jumper, shoots across and knocks Junior along the ice, off its "
           "end and onto Senior, through the cookie's path.",
       waives=[("3", "introduces the crate and its jumper: the one obvious pop is the lesson"),
               ("3b", "introduces the crate and its jumper: the one obvious pop is the lesson")])
def level_11():
    return header(1, tale=2) + [
        monster("Monster_H", -1.6, 0.6, colour="red", static=True, hint="Hand_H", que=0),
        dict(crate("Crate", -1.6, 1.3),
             components=[{"type": "JumperChecker", "powerOfJump": 120}]),
        ice_jumper("Jumper", -1.6, -1.3, rotation=-90),
        monster("Ice", 0.5, -1.3, shape="wide", ice=True, static=True),
        junior(1.0, -0.37),
        island(2.5),
        senior(2.5),
        waypoint("WayPoint_1", 5.2, -0.95),
        cookie(1.95, -0.95, points=["WayPoint_1"], speed=1.8, delay=0.15),
        tutorial(-1.6, 0.6, "pop", [-2.6, 2.0], [-1.1, 0.6], arrow_rotation=-10, card_scale=0.8),
        hand("Hand_H", -1.54, 0.22),
        deadline(),
    ]


@level(12, "The ball and the platform: free the ball and it pushes Junior off the ledge, through "
           "the cookie's path, onto the fixed monster over the platform's shaft. Pop that one "
           "and the platform carries him down to Senior. The ball on the shelf is "
           "only a waste of a pop.")
def level_12():
    return header(2, tale=2) + [
        slab("Slope", -3.6, 2.2, 6, -36),
        ground("Step", -1.0, 0.4, 1),
        monster("Monster_S", -2.2, 2.1, colour="red", static=True),
        monster("Monster_Ball", -5.2, 3.9, colour="yellow", shape="round"),
        monster("Monster_Ledge", 0.5, 0.22, colour="blue", shape="wide", static=True),
        junior(1.25, 1.15),
        monster("Monster_G", 2.7, -1.0, shape="wide", static=True),
        island(2.7),
        senior(2.7),
        waypoint("WayPoint_Down", 2.7, -3.0),
        mover("Lift", 2.7, -1.65, ["WayPoint_Down"], speed=0.9, delay=0.3),
        waypoint("WayPoint_1", 5.0, 0.75),
        cookie(2.1, 0.75, points=["WayPoint_1"], speed=1.6, delay=0.15),
        ground("Shelf", 5.2, -1.2, 1),
        monster("Monster_W", 5.2, -0.42, colour="red", shape="round"),
        deadline(),
    ]


@level(13, "Jenny stands across two fixed monsters: tip her left, through the cookie's path, "
           "onto the wide monster over the hat. A ball sleeps on the hat: pop it before you "
           "let her down, or she rolls off it. Pop the wide one too early and she falls the "
           "whole way; tipped right she falls past Senior.")
def level_13():
    return header(3, tale=2) + [
        island(-1.0),
        senior(-1.0, hat=True),
        monster("Monster_Ball", -1.0, -1.32, colour="red", shape="round"),
        monster("Monster_G", -1.0, -0.3, colour="yellow", shape="wide", static=True),
        monster("Monster_L", -0.85, 1.85, colour="blue", static=True),
        monster("Monster_R", 0.45, 1.85, colour="red", static=True),
        jenny(-0.2, 2.73),
        waypoint("WayPoint_1", 1.2, 1.37),
        cookie(-2.6, 1.37, points=["WayPoint_1"], speed=2.1, delay=0.15),
        deadline(),
    ]


@level(14, "The belt and a sleeping ball. Pop the fixed monster and Junior drops onto the belt, "
           "which carries him slowly to its open end, where the cookie hangs; reverse it once "
           "he has it and he rides back off the other end onto Senior. The ball asleep on "
           "Senior's head must be gone by then, or he rolls off it.")
def level_14():
    return header(3, tale=2) + [
        dict(elevator("Elevator", 0.5, 0.5, left=False, speed=0.8), scale=[1, 1.8]),
        monster("Monster_M", 0.12, 1.45, colour="yellow", static=True),
        junior(0.12, 2.4),
        waypoint("WayPoint_1", 2.85, 1.75),
        cookie(2.85, 1.4, points=["WayPoint_1"], speed=0.35, delay=0.3),
        island(-2.5),
        senior(-2.5),
        monster("Monster_Ball", -2.1, -1.82, colour="red", shape="round"),
        deadline(),
    ]


@level(15, "All of it at once: free the ball, and it rolls down through the portal and pushes "
           "Junior off his ledge, through the cookie's path if it is timed, onto the wide "
           "monster over the platform's shaft. Pop that one and the platform carries him down "
           "to Senior. Popping the ledge drops him short; the balls on the shelves are only a "
           "waste of pops.")
def level_15():
    return header(2, tale=2) + [
        slab("Slope", -3.6, 2.2, 6, -36),
        ground("Step", -1.0, 0.4, 1),
        monster("Monster_S", -2.2, 2.1, colour="red", static=True),
        monster("Monster_Ball", -3.17, 2.86, colour="yellow", shape="round"),
        portal("Portal_A", -0.3, 1.2, "Portal_B"),
        portal("Portal_B", 1.75, 2.36, "Portal_A"),
        monster("Monster_Ledge", 2.6, 1.4, colour="blue", shape="wide", static=True),
        junior(3.3, 2.33),
        monster("Monster_G", 4.6, -0.2, shape="wide", static=True),
        island(4.75),
        senior(4.75),
        waypoint("WayPoint_Down", 4.75, -3.0),
        mover("Lift", 4.75, -0.85, ["WayPoint_Down"], speed=1.6, delay=0.3),
        waypoint("WayPoint_1", 6.5, 1.6),
        cookie(4.45, 1.6, points=["WayPoint_1"], speed=1.2, delay=0.15),
        ground("Shelf_1", 0.2, -1.6, 1),
        monster("Monster_W1", 0.2, -0.82, colour="blue", shape="round"),
        ground("Shelf_2", -4.8, -0.4, 1),
        monster("Monster_W2", -4.8, 0.38, colour="red", shape="round"),
        deadline(),
    ]
