"""Tale 4's later layouts: Level_4_16 .. Level_4_30 (written by tools/levels/make_tale.py 4)."""

from levels import (attachment, belt, button, cookie, crate, deadline, door, elevator, floor,
                    ground, hand, header, jenny, jumper, junior, mirrored, monocle, monster, mover,
                    pillar, portal, post, senior, slab, spike, spikes, stone, tutorial, waypoint,
                    register)

TALE = 4
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


@level(16, "Jenny through a chain of doors: the first ice monster presses the red button, the "
           "red trapdoor slides from under the second, which drops through the portal onto the "
           "blue button, and the blue lid over Senior opens. Then bring Jenny down onto the hat "
           "as the cookie swings by.")
def level_16():
    return header(3, tale=TALE) + [
        ground("Ground_S", 3.0, -3.8, 2),
        senior(3.0, hat=True),
        door("Lid", 1.68, -0.6, rotation=-62, colour="Blue"),
        monster("Monster_J1", 3.0, 1.12, colour="blue", shape="round", static=True),
        monster("Monster_J2", 3.0, 2.1, colour="red", static=True),
        jenny(2.85, 3.0),
        monster("Monster_K", -5.6, 2.6, colour="yellow", static=True),
        monster("IceMonster", -5.6, 3.56, ice=True),
        ground("Shelf_R", -5.6, -3.8, 1),
        button("Button_R", -5.6, -3.5),
        door("Trapdoor", -2.0, 0.6, rotation=90),
        monster("IceMonster_2", -3.2, 1.36, ice=True),
        portal("Portal_A", -3.2, -1.2, "Portal_B"),
        portal("Portal_B", -1.9, 3.3, "Portal_A"),
        ground("Shelf_B", -1.9, -3.3, 2),
        post("Bin_L", -2.8, -2.4, 1.2, 0.2),
        post("Bin_R", -1.0, -2.4, 1.2, 0.2),
        button("Button_B", -1.9, -3.0, colour="Blue"),
        waypoint("WayPoint_1", 3.0, -1.0),
        cookie(6.3, -1.0, points=["WayPoint_1"], speed=2.6, delay=0.2),
        deadline(),
    ]


@level(17, "Wings over a portal wait for the slow belt: turn it, and the ice monster rides its "
           "whole length before it drops onto the button and the red lid slides off Senior. "
           "Let Junior go too soon and he slides off the lid; let him go as the cookie swings "
           "under the portal's exit and he comes home with it.")
def level_17():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        junior(0.7, 3.4, fly=True),
        portal("Portal_A", 0.7, 1.5, "Portal_B"),
        portal("Portal_B", 2.5, 2.4, "Portal_A"),
        belt("Elevator", -4.1, 0.6, speed=1.6),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("IceMonster", -5.6, 1.34, ice=True),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        monster("Monster_D", -3.6, 3.0, colour="blue", static=True),
        waypoint("WayPoint_1", 2.5, -1.45),
        cookie(5.6, -1.45, points=["WayPoint_1"], speed=2.2, delay=0.5),
        deadline(),
    ]


@level(18, "A rolling weight on a long slope: pop the red monster under the round one, and it "
           "rolls all the way down before it drops onto the button and the red lid slides off "
           "Senior. Wait for it, then let Junior's wings go as the cookie swings under the "
           "portal's exit. The blue monster is only a waste of a pop.")
def level_18():
    rot = -10
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        junior(0.7, 3.4, fly=True),
        portal("Portal_A", 0.7, 1.5, "Portal_B"),
        portal("Portal_B", 2.5, 2.4, "Portal_A"),
        slab("Ramp", -4.1, 0.6, 4, rotation=rot),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("Monster_K", -5.55, 1.8, colour="red", static=True),
        monster("Monster_R", -5.55, 2.76, colour="yellow", shape="round"),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        monster("Monster_D", -2.6, 3.0, colour="blue", static=True),
        waypoint("WayPoint_1", 2.5, -1.45),
        cookie(5.6, -1.45, points=["WayPoint_1"], speed=2.2, delay=0.5),
        deadline(),
    ]


@level(19, "Ice as a slow weight: turn the belt and the ice monster rides the whole length of it "
           "before it drops onto the button and the red lid slides off Senior. Wait for that, "
           "then let Junior down through his two monsters as the cookie swings under him.")
def level_19():
    return header(3, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        monster("Monster_J1", 2.5, 1.1, colour="yellow", static=True),
        monster("Monster_J2", 2.5, 2.06, colour="red"),
        junior(2.5, 3.0),
        belt("Elevator", -4.1, 0.6, speed=1.0),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("IceMonster", -5.6, 1.34, ice=True),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        waypoint("WayPoint_1", 2.5, -1.45),
        cookie(5.6, -1.45, points=["WayPoint_1"], speed=2.2, delay=0.3),
        deadline(),
    ]


@level(20, "Wings over a spring: Junior hovers above the jumper, and the wall's red top stops "
           "his flight until the ice monster is on the button. Open the wall first, then let "
           "him go as the cookie comes down; the monster on Senior is his buffer.")
def level_20():
    return header(2, tale=TALE) + [
        ground("Ground_S", 1.2, -3.8, 2),
        senior(1.2),
        monster("Monster_S", 1.75, -1.82, colour="blue"),
        jumper("Jumper", -4.2, -2.2, rotation=-32),
        junior(-4.2, 1.0, fly=True, jump=375),
        post("Wall", -1.2, -2.15, 2.7, 0.6),
        door("Gate", -1.2, -0.8),
        monster("Monster_K", 3.2, 2.6, colour="red", static=True),
        monster("IceMonster", 3.2, 3.56, ice=True),
        ground("Shelf_B", 3.2, 1.0, 1),
        button("Button", 3.2, 1.3),
        waypoint("WayPoint_1", -2.5, 3.3),
        cookie(-2.5, -1.3, points=["WayPoint_1"], speed=2.8, delay=0.1),
        deadline(),
    ] + spikes("Spike", [-5.3, -3.1], -2.6)


@level(21, "Jenny and the rolling weight: pop the red monster under the round one, and it drops "
           "through the portal, rolls down the ramp onto the button, and the red lid slides off "
           "the hat. Then bring Jenny down as the cookie swings under her: the round monster of "
           "her column goes first.")
def level_21():
    return header(3, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5, hat=True),
        door("Lid", 1.18, -0.6, rotation=-62),
        monster("Monster_J1", 2.5, 1.12, colour="blue", shape="round", static=True),
        monster("Monster_J2", 2.5, 2.1, colour="yellow", static=True),
        jenny(2.35, 3.0),
        monster("Monster_K", -0.4, 2.6, colour="red", static=True),
        monster("Monster_R", -0.4, 3.56, shape="round"),
        portal("Portal_A", -0.4, 1.2, "Portal_B"),
        portal("Portal_B", -5.1, 2.2, "Portal_A"),
        slab("Ramp", -4.2, 0.5, 4, rotation=-22),
        slab("Shelf_B", -1.4, -3.2, 2, rotation=-8),
        button("Button", -0.95, -2.96),
        post("Wall_B", -0.3, -1.6, 2.8, 0.4),
        spike("Spike", 0.0, 0.0),
        waypoint("WayPoint_1", 2.5, -0.5),
        cookie(6.3, -0.5, points=["WayPoint_1"], speed=2.6, delay=0.5),
        deadline(),
    ]


@level(23, "A rolling monster for a weight: pop the red one under it and the round monster drops "
           "through the portal, rolls down the ramp onto the button, and the red lid slides off "
           "Senior. Popping the round one wastes the weight, and Junior slides off the shut "
           "lid onto the spikes. The cookie swings under Junior's "
           "two monsters: the round one must go first.")
def level_23():
    return header(3, tale=TALE) + [
        ground("Ground_S", -2.5, -3.8, 2),
        senior(-2.5),
        door("Lid", -1.18, -1.0, rotation=62),
        monster("Monster_J1", -2.5, 1.12, colour="blue", shape="round", static=True),
        monster("Monster_J2", -2.5, 2.1, colour="yellow", static=True),
        junior(-2.3, 3.05),
        monster("Monster_K", 0.4, 2.6, colour="red", static=True),
        monster("Monster_R", 0.4, 3.56, shape="round"),
        portal("Portal_A", 0.4, 1.2, "Portal_B"),
        portal("Portal_B", 5.1, 2.2, "Portal_A"),
        slab("Ramp", 4.2, 0.5, 4, rotation=22),
        slab("Shelf_B", 1.4, -3.2, 2, rotation=8),
        button("Button", 0.95, -2.96),
        post("Wall_B", 0.3, -1.6, 2.8, 0.4),
        spike("Spike", 0.0, 0.0),
        waypoint("WayPoint_1", -2.5, -1.45),
        cookie(-6.3, -1.45, points=["WayPoint_1"], speed=2.5, delay=0.4),
        deadline(),
    ]


@level(22, "Jenny and the flying crate: pop the monster under the crate and the spring throws it "
           "into the bin with the button, and the red lid over the hat slides away. Then pop "
           "Jenny's monster as the cookie comes by; before the lid opens she slides off it. "
           "The blue monster is only a waste of a pop.")
def level_22():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5, hat=True),
        door("Lid", 1.18, 0.1, rotation=-62),
        monster("Monster_J", 2.5, 2.06, colour="yellow", static=True),
        jenny(2.5, 2.96),
        jumper("Jumper", -5.6, -2.6, rotation=-35),
        monster("Monster_K", -5.6, 0.0, colour="red", static=True),
        crate("Crate", -5.6, 0.9),
        monster("Monster_D", -3.6, 1.2, colour="blue", static=True),
        ground("Bin", -1.6, -2.3, 2),
        post("Bin_L", -2.5, -1.6, 0.8, 0.2),
        post("Bin_R", -0.7, -1.6, 0.8, 0.2),
        button("Button", -1.6, -2.0),
        waypoint("WayPoint_1", 2.5, -0.6),
        cookie(6.2, -0.6, points=["WayPoint_1"], speed=2.4, delay=0.3),
        deadline(),
    ]


@level(24, "Wings over a portal: pop the monster under the crate and the spring throws it into "
           "the bin with the button, and the red lid over Senior slides away. Then let Junior "
           "go: he drops through the portal and out over Senior, as the cookie comes by. "
           "Before the lid opens he slides off it.")
def level_24():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        junior(0.6, 3.3, fly=True),
        portal("Portal_A", 0.6, 1.4, "Portal_B"),
        portal("Portal_B", 2.5, 2.4, "Portal_A"),
        jumper("Jumper", -5.6, -2.6, rotation=-35),
        monster("Monster_K", -5.6, 0.0, colour="red", static=True),
        crate("Crate", -5.6, 0.9),
        monster("Monster_D", -3.6, 1.2, colour="blue", static=True),
        ground("Bin", -1.6, -2.3, 2),
        post("Bin_L", -2.5, -1.6, 0.8, 0.2),
        post("Bin_R", -0.7, -1.6, 0.8, 0.2),
        button("Button", -1.6, -2.0),
        waypoint("WayPoint_1", 2.5, -1.45),
        cookie(6.2, -1.45, points=["WayPoint_1"], speed=2.4, delay=0.2),
        deadline(),
    ]


@level(25, "Wings over a spring wait for the slow belt: turn it, and the ice monster rides its "
           "whole length before it drops onto the button and the wall's red top opens. Let "
           "Junior go too soon and the wall turns him back onto the spring for a few bounces "
           "before the spikes; let him go as the cookie comes down and he flies home with it. "
           "The monster on Senior is his buffer; the yellow one is only a waste of a pop.")
def level_25():
    return header(2, tale=TALE) + [
        ground("Ground_S", 1.2, -3.8, 2),
        senior(1.2),
        monster("Monster_S", 1.75, -1.82, colour="blue"),
        jumper("Jumper", -4.2, -2.2, rotation=-32),
        junior(-4.2, 1.0, fly=True, jump=375),
        post("Wall", -1.2, -2.15, 2.7, 0.6),
        door("Gate", -1.2, -0.8),
        belt("Elevator", 3.0, 2.4, speed=1.3),
        post("Wall_E", 0.85, 3.15, 1.0, 0.3),
        monster("IceMonster", 1.5, 3.34, ice=True),
        ground("Shelf_B", 5.75, 0.2, 1),
        post("Stop_B", 6.4, 1.95, 2.9, 0.2),
        button("Button", 5.75, 0.5),
        monster("Monster_D", 4.0, 0.4, colour="yellow", static=True),
        waypoint("WayPoint_1", -2.5, 3.3),
        cookie(-2.5, -1.3, points=["WayPoint_1"], speed=2.8, delay=0.1),
        deadline(),
    ] + spikes("Spike", [-5.3, -3.1], -2.6)


@level(26, "Jenny waits for the slow belt: turn it, and the ice monster rides its whole length "
           "before it drops onto the button and the red lid slides off the hat. Then pop "
           "Jenny's monster as the cookie swings under her; too soon and she slides off the "
           "lid. The blue monster is only a waste of a pop.")
def level_26():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5, hat=True),
        door("Lid", 1.18, 0.1, rotation=-62),
        monster("Monster_J", 2.5, 2.06, colour="red", static=True),
        jenny(2.5, 2.96),
        belt("Elevator", -4.1, 0.6, speed=1.55),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("IceMonster", -5.6, 1.34, ice=True),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        monster("Monster_D", -3.6, 3.0, colour="blue", static=True),
        waypoint("WayPoint_1", 2.5, -0.6),
        cookie(5.6, -0.6, points=["WayPoint_1"], speed=2.4, delay=0.3),
        deadline(),
    ]


@level(28, "Jenny and the long slope: pop the red monster under the round one, and it rolls "
           "all the way down the long slope before it drops onto the button and the red lid "
           "slides off the hat. Then pop Jenny's monster as the cookie swings under her. The "
           "blue monster is only a waste of a pop.")
def level_28():
    rot = -9
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5, hat=True),
        door("Lid", 1.18, 0.1, rotation=-62),
        monster("Monster_J", 2.5, 2.06, colour="green", static=True),
        jenny(2.5, 2.96),
        slab("Ramp", -4.1, 0.6, 4, rotation=rot),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("Monster_K", -5.55, 1.8, colour="red", static=True),
        monster("Monster_R", -5.55, 2.76, colour="yellow", shape="round"),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        monster("Monster_D", -2.6, 3.0, colour="blue", static=True),
        waypoint("WayPoint_1", 2.5, -0.6),
        cookie(5.6, -0.6, points=["WayPoint_1"], speed=2.2, delay=0.4),
        deadline(),
    ]


@level(27, "A rolling weight on a gentler slope: pop the red monster under the round one, and "
           "it takes its time rolling down before it drops onto the button and the red lid "
           "slides off Senior. Only then let Junior's wings go, as the cookie swings under the "
           "portal's exit. The blue monster is only a waste of a pop.")
def level_27():
    rot = -7.5
    return header(2, tale=TALE) + mirrored([
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        junior(0.7, 3.4, fly=True),
        portal("Portal_A", 0.7, 1.5, "Portal_B", colour="orange"),
        portal("Portal_B", 2.5, 2.4, "Portal_A", colour="orange"),
        slab("Ramp", -4.1, 0.6, 4, rotation=rot),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("Monster_K", -5.55, 1.8, colour="red", static=True),
        monster("Monster_R", -5.55, 2.76, colour="green", shape="round"),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        monster("Monster_D", -2.6, 3.0, colour="blue", static=True),
        waypoint("WayPoint_1", 2.5, -1.45),
        cookie(5.6, -1.45, points=["WayPoint_1"], speed=2.2, delay=0.6),
        deadline(),
    ])


@level(29, "Jenny and the slower belt: turn it, and the ice monster takes the belt's whole "
           "length before it drops onto the button and the red lid slides off the hat. Pop "
           "Jenny's monster too soon and she slides off the lid; wait for the lid, then for the "
           "cookie. The yellow monster is only a waste of a pop.")
def level_29():
    return header(2, tale=TALE) + mirrored([
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5, hat=True),
        door("Lid", 1.18, 0.1, rotation=-62),
        monster("Monster_J", 2.5, 2.06, colour="blue", static=True),
        jenny(2.5, 2.96),
        belt("Elevator", -4.1, 0.6, speed=1.45),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("IceMonster", -5.6, 1.34, ice=True),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        monster("Monster_D", -3.6, 3.0, colour="yellow", static=True),
        waypoint("WayPoint_1", 2.5, -0.6),
        cookie(5.6, -0.6, points=["WayPoint_1"], speed=2.4, delay=0.3),
        deadline(),
    ])


@level(30, "The last one asks for a choice: two machines open the red lid under the portal's "
           "exit. The slow belt takes one pop and its time; the ice on the right drops at "
           "once, but only through two monsters. Either way Junior's wings come off last, as "
           "the cookie swings under the exit; only the patient way keeps the pops.")
def level_30():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        junior(0.7, 3.4, fly=True),
        portal("Portal_A", 0.7, 1.5, "Portal_B"),
        portal("Portal_B", 2.5, 2.4, "Portal_A"),
        belt("Elevator", -4.1, 0.6, speed=1.37),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("IceMonster", -5.6, 1.34, ice=True),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        ground("Shelf_2", 5.6, -0.6, 1),
        button("Button_2", 5.6, -0.3),
        monster("Monster_K1", 5.6, 1.0, colour="blue", static=True),
        monster("Monster_K2", 5.6, 2.0, colour="yellow", static=True),
        monster("IceMonster_2", 5.6, 2.96, ice=True),
        waypoint("WayPoint_1", 2.5, -1.45),
        cookie(4.9, -1.45, points=["WayPoint_1"], speed=2.0, delay=0.8),
        deadline(),
    ]
