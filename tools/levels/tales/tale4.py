"""Tale 4's first layouts: Level_4_1 .. Level_4_15 (written by tools/levels/make_tale.py 4)."""

from levels import (attachment, belt, button, cookie, crate, deadline, door, elevator, floor,
                    ground, hand, header, jenny, jumper, junior, monocle, monster, mover, pillar,
                    portal, post, senior, slab, spike, spikes, stone, tutorial, waypoint, register)

TALE = 4
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.
# Jenny (0.8 square) stands 0.9 over the centre of the box monster that carries her.


@level(1, "Wings over a belt: let Junior go and the belt carries him towards the spikes; turn "
          "it and he rides off its other end onto the spring, which throws him over the wall to "
          "Senior. Time the throw so that he meets the bobbing cookie. The blue "
          "monster is only a waste of a pop.")
def level_1():
    return header(2, tale=TALE) + [
        belt("Elevator", -2.6, 1.0, speed=1.5),
        junior(-2.2, 3.0, fly=True, jump=375),
        ground("Ground_L", -5.0, -3.8, 2),
        jumper("Jumper", 0.9, -2.4, rotation=-30),
        post("Wall", 2.3, -2.4, 2.2, 0.5),
        ground("Ground_S", 4.6, -3.8, 2),
        senior(4.6),
        post("Wall_S", 6.1, -2.2, 3.2, 0.6),
        waypoint("WayPoint_1", 2.9, 3.4),
        cookie(2.9, -1.4, points=["WayPoint_1"], speed=3.4, delay=0.1),
        monster("Monster_D", 5.0, 2.2, colour="blue", static=True),
        deadline(),
    ] + spikes("Spike", [-5.5, -4.5], -3.3)


@level(2, "Jenny waits on two monsters over Senior's hat, but the red lid lies across the way: "
          "turn the belt so the ice monster rides off onto the button and the lid slides away. "
          "Then bring her down as the cookie swings under her.")
def level_2():
    return header(3, tale=TALE) + [
        ground("Ground_S", -2.5, -3.8, 2),
        senior(-2.5, hat=True),
        door("Lid", -1.18, -1.0, rotation=62),
        monster("Monster_J1", -2.5, 1.1, colour="yellow", static=True),
        monster("Monster_J2", -2.5, 2.06, colour="red"),
        jenny(-2.5, 2.96),
        belt("Elevator", 4.1, 0.6, left=False, speed=1.5),
        post("Wall_E", 6.3, 1.35, 1.0, 0.4),
        monster("IceMonster", 5.6, 1.34, ice=True),
        post("Wall_B", 0.7, -0.5, 4, 0.6),
        ground("Shelf_B", 1.55, -2.8, 1),
        button("Button", 1.55, -2.5),
        waypoint("WayPoint_1", -2.5, -0.75),
        cookie(-6.2, -0.75, points=["WayPoint_1"], speed=3.0, delay=0.1),
        deadline(),
    ]


@level(3, "Junior hovers over Senior, but the red lid would tip him off. Pop the fixed monster "
          "under the round one: it drops into the cup onto the button, and the lid slides away. "
          "Then let him go as the cookie swings under him. Pop the round one and the lid stays; "
          "the red monster is only a waste of a pop.")
def level_3():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        junior(2.5, 2.4, fly=True),
        monster("Monster_K", -1.6, 1.6, colour="yellow", static=True),
        monster("Monster_Ball", -1.6, 2.56, colour="blue", shape="round"),
        ground("Cup", -1.6, -3.3, 2),
        post("Cup_L", -2.5, -2.6, 0.8, 0.2),
        post("Cup_R", -0.7, -2.6, 0.8, 0.2),
        button("Button", -1.6, -3.0),
        waypoint("WayPoint_1", 2.5, -0.95),
        cookie(4.8, -0.95, points=["WayPoint_1"], speed=2.0, delay=0.8),
        monster("Monster_D", -4.6, 0.4, colour="red", static=True),
        deadline(),
    ]


@level(4, "Jenny waits over the red lid. Pop the monster under the crate and the spring throws it "
          "into the bin with the button: the lid slides off the hat. Then bring her down as the "
          "cookie comes by. The blue monster is only a waste of a pop.")
def level_4():
    return header(2, tale=TALE) + [
        ground("Ground_S", -2.5, -3.8, 2),
        senior(-2.5, hat=True),
        door("Lid", -1.18, -1.0, rotation=62),
        monster("Monster_J", -2.5, 2.0, colour="yellow", static=True),
        jenny(-2.5, 2.9),
        jumper("Jumper", 5.6, -2.6, rotation=35),
        monster("Monster_K", 5.6, 0.0, colour="red", static=True),
        crate("Crate", 5.6, 0.9),
        monster("Monster_D", 3.6, 1.2, colour="blue", static=True),
        ground("Bin", 1.6, -2.3, 2),
        post("Bin_L", 0.7, -1.6, 0.8, 0.2),
        post("Bin_R", 2.5, -1.6, 0.8, 0.2),
        button("Button", 1.6, -2.0),
        waypoint("WayPoint_1", -2.5, -0.75),
        cookie(-4.9, -0.75, points=["WayPoint_1"], speed=2.0, delay=0.7),
        deadline(),
    ]


@level(5, "A breather: Junior stands across two fixed monsters over two portals. The blue one "
          "lets him out onto the fixed monster over Senior, the orange one over the pit. Once he "
          "rests on it, pop the monster as the cookie slides across Senior's head. "
          "The balls on the shelves are only a waste of pops.")
def level_5():
    return header(2, tale=TALE) + [
        monster("Monster_L", -4.0, 1.4, colour="yellow", static=True),
        monster("Monster_R", -2.8, 1.4, colour="red", static=True),
        junior(-3.4, 2.35),
        portal("Portal_A", -4.2, -1.2, "Portal_B"),
        portal("Portal_C", -2.6, -1.2, "Portal_D", colour="orange"),
        portal("Portal_B", 3.5, 2.6, "Portal_A"),
        portal("Portal_D", -0.3, 2.6, "Portal_C", colour="orange"),
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        monster("Monster_W", 2.5, -0.8, colour="blue", shape="wide", static=True),
        waypoint("WayPoint_1", 4.0, -1.85),
        cookie(1.0, -1.85, points=["WayPoint_1"], speed=2.0, delay=0.3),
        ground("Shelf_1", 5.4, 1.0, 1),
        monster("Monster_D1", 5.4, 1.78, colour="red", shape="round"),
        ground("Shelf_2", -5.6, -2.2, 1),
        monster("Monster_D2", -5.6, -1.42, shape="round"),
        deadline(),
    ]


@level(6, "Senior's monocle opens the way for hovering Junior: turn the belt, and it rolls off "
          "into the portal and out into the bin with the blue button; the blue lid over Senior "
          "slides away. Then let Junior go as the cookie comes by. The red monster under the "
          "bin is only a waste of a pop.")
def level_6():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62, colour="Blue"),
        junior(2.5, 2.6, fly=True),
        belt("Elevator", -3.6, 2.4),
        post("Wall_E", -5.85, 2.95, 0.7, 0.3),
        monocle(-5.4, 2.9),
        portal("Portal_A", -0.6, 1.5, "Portal_B"),
        portal("Portal_B", -2.2, -0.3, "Portal_A"),
        monster("Monster_T", -2.2, -2.9, colour="red", static=True),
        ground("Bin", -2.2, -2.2, 2),
        post("Bin_L", -3.1, -1.5, 0.8, 0.2),
        post("Bin_R", -1.3, -1.5, 0.8, 0.2),
        button("Button", -2.2, -1.9, colour="Blue"),
        waypoint("WayPoint_1", 2.5, -0.9),
        cookie(5.0, -0.9, points=["WayPoint_1"], speed=2.0, delay=0.6),
        deadline(),
    ]


@level(7, "Two lids under hovering Junior, two machines: the belt sends the ice monster onto "
          "the blue button, the red monster drops the monocle through the portal onto the red "
          "one. Both lids must be open before he goes; the cookie swings between them.")
def level_7():
    return header(3, tale=TALE) + [
        ground("Ground_S", -2.5, -3.8, 2),
        senior(-2.5),
        door("Lid_B", -1.18, -1.6, rotation=62, colour="Blue"),
        door("Lid_R", -1.18, 0.3, rotation=62),
        junior(-2.5, 2.9, fly=True),
        belt("Elevator", 3.9, 1.6, left=False, speed=3),
        post("Wall_E", 6.2, 2.35, 1.0, 0.4),
        monster("IceMonster", 5.5, 2.34, ice=True),
        post("Wall_B", 0.5, 0.0, 5.0, 0.6),
        ground("Shelf_B", 1.35, -2.8, 1),
        button("Button_B", 1.35, -2.5, colour="Blue"),
        monster("Monster_K", 4.6, -0.5, colour="red", static=True),
        monocle(4.6, 0.25),
        portal("Portal_A", 4.6, -2.2, "Portal_B", colour="orange"),
        portal("Portal_B", -6.0, 2.7, "Portal_A", colour="orange"),
        ground("Cup", -6.0, -1.3, 1),
        button("Button_R", -6.0, -1.0),
        waypoint("WayPoint_1", -2.5, -0.35),
        cookie(0.0, -0.35, points=["WayPoint_1"], speed=2.0, delay=0.6),
        deadline(),
    ]


@level(8, "Jenny waits on a fixed monster over the red lid. Pop the fixed monster under the "
           "round one: it drops into the cup onto the button, and the lid slides off the hat. "
           "Then bring her down as the cookie swings under her. Pop the round one and the lid "
           "stays; the red monster is only a waste of a pop.")
def level_8():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5, hat=True),
        door("Lid", 1.18, -1.0, rotation=-62),
        monster("Monster_J", 2.5, 2.0, colour="green", static=True),
        jenny(2.5, 2.9),
        monster("Monster_K", -3.0, 1.6, colour="yellow", static=True),
        monster("Monster_Ball", -3.0, 2.56, colour="blue", shape="round"),
        ground("Cup", -3.0, -3.3, 2),
        post("Cup_L", -3.9, -2.6, 0.8, 0.2),
        post("Cup_R", -2.1, -2.6, 0.8, 0.2),
        button("Button", -3.0, -3.0),
        waypoint("WayPoint_1", 2.5, -0.75),
        cookie(5.0, -0.75, points=["WayPoint_1"], speed=2.0, delay=0.6),
        monster("Monster_D", -5.6, 2.4, colour="red", static=True),
        ground("Ground_P", -0.6, -3.8, 2),
        deadline(),
    ] + spikes("Spike", [-1.1, -0.1], -3.3)


@level(9, "Junior hovers over the portal whose partner is over Senior, and the red lid would "
           "tip him off. Pop the fixed monster under the round one: it drops into the cup onto "
           "the button, and the lid slides away. Then let him go as the cookie swings under "
           "the lid. Pop the round one and the lid stays; the red monster is only a "
           "waste of a pop.")
def level_9():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        junior(-4.6, 2.6, fly=True),
        portal("Portal_A", -4.6, 0.2, "Portal_B"),
        portal("Portal_B", 2.5, 3.0, "Portal_A"),
        monster("Monster_K", -2.7, 1.6, colour="yellow", static=True),
        monster("Monster_Ball", -2.7, 2.56, colour="blue", shape="round"),
        ground("Cup", -2.7, -3.3, 2),
        post("Cup_L", -3.6, -2.6, 0.8, 0.2),
        post("Cup_R", -1.8, -2.6, 0.8, 0.2),
        button("Button", -2.7, -3.0),
        waypoint("WayPoint_1", 2.5, -0.95),
        cookie(4.9, -0.95, points=["WayPoint_1"], speed=2.0, delay=0.6),
        monster("Monster_D", 5.4, 1.6, colour="red", static=True),
        deadline(),
    ]


@level(10, "A breather: Jenny stands across two fixed monsters over two portals. The orange one "
           "lets her out onto the fixed monster over the hat, the blue one over the pit. Once "
           "she rests on it, pop the monster as the cookie slides across. The ball on the shelf "
           "is only a waste of a pop.")
def level_10():
    return header(2, tale=TALE) + [
        monster("Monster_L", 3.0, 1.4, colour="yellow", static=True),
        monster("Monster_R", 4.2, 1.4, colour="red", static=True),
        jenny(3.6, 2.3),
        portal("Portal_A", 2.8, -1.2, "Portal_B", colour="orange"),
        portal("Portal_C", 4.4, -1.2, "Portal_D"),
        portal("Portal_B", -1.5, 3.0, "Portal_A", colour="orange"),
        portal("Portal_D", 0.6, 3.0, "Portal_C"),
        ground("Ground_S", -2.5, -3.8, 2),
        senior(-2.5, hat=True),
        monster("Monster_W", -2.5, 0.45, colour="blue", shape="wide", static=True),
        waypoint("WayPoint_1", -1.1, -0.5),
        cookie(-3.9, -0.5, points=["WayPoint_1"], speed=1.6, delay=0.3),
        ground("Shelf_1", -5.4, 1.6, 1),
        monster("Monster_D1", -5.4, 2.38, colour="red", shape="round"),
        deadline(),
    ]


@level(11, "The portal carries the ice monster, not Jenny: let it drop through the blue portal "
          "and it comes out over the button, and the red lid slides off the hat. The cookie "
          "swings under Jenny's two monsters: the round one must go first, or she rolls off it.")
def level_11():
    return header(3, tale=TALE) + [
        ground("Ground_S", -2.5, -3.8, 2),
        senior(-2.5, hat=True),
        door("Lid", -1.18, -1.0, rotation=62),
        monster("Monster_J1", -2.5, 1.12, colour="blue", shape="round", static=True),
        monster("Monster_J2", -2.5, 2.1, colour="yellow", static=True),
        jenny(-2.3, 3.0),
        monster("Monster_K", 0.4, 2.6, colour="red", static=True),
        monster("IceMonster", 0.4, 3.56, ice=True),
        portal("Portal_A", 0.4, 1.2, "Portal_B"),
        portal("Portal_B", 5.1, 2.2, "Portal_A"),
        slab("Ramp", 4.2, 0.5, 4, rotation=22),
        slab("Shelf_B", 1.4, -3.2, 2, rotation=8),
        button("Button", 0.95, -2.96),
        post("Wall_B", 0.3, -1.6, 2.8, 0.4),
        waypoint("WayPoint_1", -2.5, -0.75),
        cookie(-6.2, -0.75, points=["WayPoint_1"], speed=2.4, delay=0.3),
        deadline(),
    ]


@level(12, "Jenny over the red lid once more: turn the belt and the ice monster rides off onto "
           "the button, and the lid slides away. Then bring her down as the cookie swings under "
           "her; the round monster under her must go first, or she rolls off it.")
def level_12():
    return header(3, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5, hat=True),
        door("Lid", 1.18, -1.0, rotation=-62),
        monster("Monster_J1", 2.5, 1.12, colour="red", shape="round", static=True),
        monster("Monster_J2", 2.5, 2.1, colour="blue", static=True),
        jenny(2.7, 3.0),
        belt("Elevator", -4.1, 0.6, speed=1.5),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("IceMonster", -5.6, 1.34, ice=True),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        waypoint("WayPoint_1", 2.5, -0.6),
        cookie(6.2, -0.6, points=["WayPoint_1"], speed=3.0, delay=0.1),
        deadline(),
    ]


@level(13, "Pop the monster under the crate and the spring throws it into the bin with the "
          "button: the red lid slides off the hat. Then bring Jenny down as the cookie comes by; "
          "the round monster under her must go first, or she rolls off it.")
def level_13():
    return header(3, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5, hat=True),
        door("Lid", 1.18, -1.0, rotation=-62),
        monster("Monster_J1", 2.5, 1.12, colour="blue", shape="round", static=True),
        monster("Monster_J2", 2.5, 2.1, colour="yellow", static=True),
        jenny(2.3, 3.0),
        jumper("Jumper", -5.6, -2.6, rotation=-35),
        monster("Monster_K", -5.6, 0.0, colour="red", static=True),
        crate("Crate", -5.6, 0.9),
        ground("Bin", -1.6, -2.3, 2),
        post("Bin_L", -2.5, -1.6, 0.8, 0.2),
        post("Bin_R", -0.7, -1.6, 0.8, 0.2),
        button("Button", -1.6, -2.0),
        waypoint("WayPoint_1", 2.5, -0.75),
        cookie(6.2, -0.75, points=["WayPoint_1"], speed=2.4, delay=0.3),
        deadline(),
    ]


@level(14, "Two lids under the portal's way out: the round monster drops into the cup onto the "
           "red button, the ice monster onto the blue one. Only with both lids open may hovering "
           "Junior go, through the portal and down past the cookie that swings between them. "
           "Pop the round one and the red lid stays.")
def level_14():
    return header(3, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid_R", 1.18, -1.0, rotation=-62),
        door("Lid_B", 1.18, 0.9, rotation=-62, colour="Blue"),
        junior(-4.4, 2.6, fly=True),
        portal("Portal_A", -4.4, 0.2, "Portal_B"),
        portal("Portal_B", 2.5, 3.4, "Portal_A"),
        monster("Monster_K", -3.0, 1.6, colour="yellow", static=True),
        monster("Monster_Ball", -3.0, 2.56, colour="blue", shape="round"),
        ground("Cup", -3.0, -3.3, 2),
        post("Cup_L", -3.9, -2.6, 0.8, 0.2),
        post("Cup_R", -2.1, -2.6, 0.8, 0.2),
        button("Button_R", -3.0, -3.0),
        monster("Monster_K2", -5.9, -1.2, colour="red", static=True),
        monster("IceMonster", -5.9, -0.24, ice=True),
        ground("Shelf_B", -5.9, -3.8, 1),
        button("Button_B", -5.9, -3.5, colour="Blue"),
        waypoint("WayPoint_1", 2.5, 0.55),
        cookie(5.6, 0.55, points=["WayPoint_1"], speed=2.2, delay=0.3),
        ground("Ground_P", -0.6, -3.8, 2),
        deadline(),
    ] + spikes("Spike", [-1.1, -0.1], -3.3)


@level(15, "Two springs, and Junior hovers over the first: pop the monster under the crate and "
           "the second spring throws it into the bin with the red button, which opens the "
           "wall's red top. Then let Junior go, so that his throw meets the cookie sliding over "
           "Senior. The monster on Senior is his buffer and must stay.")
def level_15():
    return header(2, tale=TALE) + [
        ground("Ground_S", 1.2, -3.8, 2),
        senior(1.2),
        monster("Monster_S", 1.75, -1.82, colour="blue"),
        jumper("Jumper", -4.2, -2.2, rotation=-32),
        junior(-4.2, 1.2, fly=True, jump=375),
        post("Wall", -1.2, -2.15, 2.7, 0.6),
        door("Gate", -1.2, -0.8),
        jumper("Jumper_C", 3.6, -2.6, rotation=-8),
        monster("Monster_K", 3.6, 0.0, colour="red", static=True),
        crate("Crate", 3.6, 0.9),
        ground("Bin", 5.2, -2.3, 2),
        post("Bin_L", 4.3, -1.6, 0.8, 0.2),
        post("Bin_R", 6.1, -1.6, 0.8, 0.2),
        button("Button", 5.2, -2.0),
        waypoint("WayPoint_1", 0.6, -0.6),
        cookie(4.4, -0.6, points=["WayPoint_1"], speed=2.4, delay=0.2),
        deadline(),
    ] + spikes("Spike", [-5.3, -3.1], -2.6)
