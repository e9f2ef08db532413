"""Tale 3's later layouts: Level_3_16 .. Level_3_30 (written by tools/levels/make_tale.py 3)."""

from levels import (attachment, belt, button, cookie, crate, deadline, door, elevator, floor,
                    ground, hand, header, jenny, jumper, junior, monocle, monster, mover, pillar,
                    portal, post, senior, slab, spike, spikes, stone, tutorial, waypoint, register)

TALE = 3
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


@level(16, "The jumper only clears the wall once its red top has opened: drop the ice monster "
           "on the button first, then Junior on the spring. The cookie bobs across his flight; "
           "the monster on Senior is his buffer and must stay.")
def level_16():
    return header(2, tale=TALE) + [
        ground("Ground_S", 1.2, -3.8, 2),
        senior(1.2),
        monster("Monster_S", 1.75, -1.82, colour="blue"),
        jumper("Jumper", -4.2, -2.2, rotation=-32),
        monster("Monster_J", -4.2, 0.6, colour="yellow", static=True),
        junior(-4.2, 1.55, jump=375),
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


@level(17, "Turn the belt and Senior's monocle rolls off into the portal and out over the green "
           "button, which opens the wall's green top; only then drop Junior on the spring. The "
           "cookie bobs across his flight; the monster on Senior is his buffer and must stay.")
def level_17():
    return header(2, tale=TALE) + [
        ground("Ground_S", -1.2, -3.8, 2),
        senior(-1.2),
        monster("Monster_S", -1.75, -1.82, colour="red"),
        jumper("Jumper", 4.2, -2.2, rotation=32),
        monster("Monster_J", 4.2, 0.6, colour="yellow", static=True),
        junior(4.2, 1.55, jump=375),
        post("Wall", 1.2, -2.15, 2.7, 0.6),
        door("Gate", 1.2, -0.8, colour="Green"),
        belt("Elevator", -4.0, 2.4),
        post("Wall_E", -6.25, 2.95, 0.7, 0.3),
        monocle(-5.8, 2.9),
        portal("Portal_A", -1.4, 1.2, "Portal_B", colour="berry"),
        portal("Portal_B", -5.2, -0.4, "Portal_A", colour="berry"),
        ground("Cup", -5.2, -3.3, 2),
        post("Cup_L", -6.0, -2.6, 0.8, 0.2),
        post("Cup_R", -4.4, -2.6, 0.8, 0.2),
        button("Button", -5.45, -3.0, colour="Green"),
        waypoint("WayPoint_1", 2.5, 3.6),
        cookie(2.5, -1.4, points=["WayPoint_1"], speed=2.9, delay=0.1),
        deadline(),
    ] + spikes("Spike", [5.3, 3.1], -2.6)


@level(18, "Two lids over Senior, two machines: the blue belt sends the ice monster onto the blue "
           "button, the red monster drops the monocle through the portal onto the red one. Both "
           "lids must be open before Junior goes; the cookie swings between them.")
def level_18():
    return header(3, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid_B", 1.18, -1.6, rotation=-62, colour="Blue"),
        door("Lid_R", 1.18, 0.3, rotation=-62),
        monster("Monster_J", 2.5, 2.6, colour="yellow", static=True),
        junior(2.5, 3.55),
        belt("Elevator", -3.9, 1.6, speed=3),
        post("Wall_E", -6.2, 2.35, 1.0, 0.4),
        monster("IceMonster", -5.5, 2.34, ice=True),
        post("Wall_B", -0.5, 0.0, 5.0, 0.6),
        ground("Shelf_B", -1.35, -2.8, 1),
        button("Button_B", -1.35, -2.5, colour="Blue"),
        monster("Monster_K", -4.6, -0.5, colour="red", static=True),
        monocle(-4.6, 0.25),
        portal("Portal_A", -4.6, -2.2, "Portal_B", colour="orange"),
        portal("Portal_B", 6.0, 2.7, "Portal_A", colour="orange"),
        ground("Cup", 6.0, -1.3, 1),
        button("Button_R", 6.0, -1.0),
        waypoint("WayPoint_1", 2.5, -0.35),
        cookie(-0.2, -0.35, points=["WayPoint_1"], speed=2.4, delay=0.3),
        deadline(),
    ]


@level(19, "A chain of two machines: the first ice monster presses the red button, the red "
           "trapdoor slides from under the second, which drops through the portal onto the "
           "blue button, and the blue lid over Senior opens. Then the round monster, then the "
           "drop, timed with the cookie.")
def level_19():
    return header(3, tale=TALE) + [
        ground("Ground_S", 3.0, -3.8, 2),
        senior(3.0),
        door("Lid", 1.68, -1.0, rotation=-62, colour="Blue"),
        monster("Monster_J1", 3.0, 1.12, colour="blue", shape="round", static=True),
        monster("Monster_J2", 3.0, 2.1, colour="red", static=True),
        junior(2.8, 3.05),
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
        waypoint("WayPoint_1", 3.0, -1.45),
        cookie(6.3, -1.45, points=["WayPoint_1"], speed=2.6, delay=0.25),
        deadline(),
    ]


@level(20, "The first tap sets up the rest: turn the belt and the ice monster rides off onto "
           "the button, and the red lid over Senior slides away. Drop Junior before that and "
           "the lid tips him off; the cookie swings under him. The fixed monster holds the ice.")
def level_20():
    return header(3, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        monster("Monster_J1", 2.5, 1.1, colour="yellow", static=True),
        monster("Monster_J2", 2.5, 2.06, colour="red"),
        junior(2.5, 3.0),
        belt("Elevator", -4.1, 0.6, speed=1.5),
        post("Wall_E", -6.3, 1.35, 1.0, 0.4),
        monster("IceMonster", -5.6, 1.34, ice=True),
        post("Wall_B", -0.7, -0.5, 4, 0.6),
        ground("Shelf_B", -1.55, -2.8, 1),
        button("Button", -1.55, -2.5),
        waypoint("WayPoint_1", 2.5, -1.45),
        cookie(5.2, -1.45, points=["WayPoint_1"], speed=2, delay=0.5),
        deadline(),
    ]


@level(21, "The spring throws Junior into the portal and out towards Senior, but the wall's red "
           "top stops him until the belt has carried the ice monster into the bin with the red "
           "button. Time the throw so that he meets the cookie as he comes down. The blue "
           "monster is only a waste of a pop.")
def level_21():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.8, -3.8, 2),
        senior(2.8),
        post("Wall_S", 4.1, -2.5, 2.0, 0.6),
        jumper("Jumper", -4.5, -2.2, rotation=-20),
        monster("Monster_J", -4.5, 0.6, colour="yellow", static=True),
        junior(-4.5, 1.55, jump=375),
        portal("Portal_A", -3.35, 0.95, "Portal_B"),
        portal("Portal_B", 0.6, 1.0, "Portal_A"),
        post("Wall", 1.5, -1.75, 3.5, 0.6),
        door("Gate", 1.5, 0.0),
        ground("Ground_P", 0.6, -3.8, 1),
        spike("Spike", 0.6, -3.3),
        belt("Elevator", -4.2, 3.3),
        post("Wall_E", -6.35, 3.85, 0.7, 0.3),
        monster("IceMonster", -5.7, 4.24, ice=True),
        ground("Shelf_B", -1.4, 1.3, 1),
        post("Stop_B", -0.75, 2.95, 3.3, 0.3),
        button("Button", -1.4, 1.6),
        monster("Monster_D", 4.6, 2.2, colour="blue", static=True),
        waypoint("WayPoint_1", 2.25, -0.5),
        cookie(6.3, -0.5, points=["WayPoint_1"], speed=2.4, delay=0.1),
        deadline(),
    ]


@level(22, "Two portals in a row carry the ice monster across the screen to the "
           "green button, and the green lid over Senior slides away. Then drop Junior while "
           "the cookie swings past under him. The blue monster is only a waste of a pop.")
def level_22():
    return header(2, tale=TALE) + [
        ground("Ground_S", -2.5, -3.8, 2),
        senior(-2.5),
        door("Lid", -1.18, -1.0, rotation=62, colour="Green"),
        monster("Monster_J", -2.5, 2.0, colour="red", static=True),
        junior(-2.5, 2.95),
        monster("Monster_K", 5.4, 2.4, colour="yellow", static=True),
        monster("IceMonster", 5.4, 3.36, ice=True),
        portal("Portal_A", 5.4, 1.2, "Portal_B", colour="orange"),
        portal("Portal_B", 3.2, 3.4, "Portal_A", colour="orange"),
        portal("Portal_C", 3.2, -1.7, "Portal_D", colour="berry"),
        portal("Portal_D", 1.2, 2.2, "Portal_C", colour="berry"),
        ground("Bin", 1.2, -2.3, 2),
        post("Bin_L", 0.3, -1.6, 0.8, 0.2),
        post("Bin_R", 2.1, -1.6, 0.8, 0.2),
        button("Button", 1.2, -2.0, colour="Green"),
        monster("Monster_D", 4.4, -2.0, colour="blue", static=True),
        waypoint("WayPoint_1", -2.5, -1.45),
        cookie(-5.6, -1.45, points=["WayPoint_1"], speed=2.0, delay=0.45),
        deadline(),
    ]


@level(23, "The ice monster on the button holds the red ramp open; only the monster under it "
           "can let it go. Pop that one first, so the ramp comes down, then drop Junior through "
           "the cookie's short visit: he slides down to Senior. Drop him first and he falls "
           "onto the spikes.")
def level_23():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        monster("Monster_W", 4.0, -1.8, colour="blue", static=True),
        door("Ramp", 1.4, -1.0, rotation=62),
        monster("Monster_J", 0.0, 2.2, colour="yellow", static=True),
        junior(0.0, 3.15),
        monster("Monster_M", -4.5, 0.0, colour="red", shape="wide", static=True),
        button("Button", -4.0, 0.75),
        monster("IceMonster", -4.75, 0.98, ice=True),
        ground("Ground_P", -0.5, -3.8, 2),
        monster("Monster_D", -2.6, 2.4, colour="green", static=True),
        waypoint("WayPoint_1", 0.0, 0.9),
        cookie(-3.9, 0.9, points=["WayPoint_1"], speed=2.4, delay=0.2),
        deadline(),
    ] + spikes("Spike", [-1.0, 0.0], -3.3)


@level(24, "The portal carries the ice monster, not Junior: let it drop through the blue portal "
           "and it comes out over the button, and the red lid slides off Senior. The cookie "
           "swings under Junior's two monsters: the round one must go first.")
def level_24():
    return header(3, tale=TALE) + [
        ground("Ground_S", -2.5, -3.8, 2),
        senior(-2.5),
        door("Lid", -1.18, -1.0, rotation=62),
        monster("Monster_J1", -2.5, 1.12, colour="blue", shape="round", static=True),
        monster("Monster_J2", -2.5, 2.1, colour="yellow", static=True),
        junior(-2.3, 3.05),
        monster("Monster_K", 0.4, 2.6, colour="red", static=True),
        monster("IceMonster", 0.4, 3.56, ice=True),
        portal("Portal_A", 0.4, 1.2, "Portal_B"),
        portal("Portal_B", 5.1, 2.2, "Portal_A"),
        slab("Ramp", 4.2, 0.5, 4, rotation=22),
        slab("Shelf_B", 1.4, -3.2, 2, rotation=8),
        button("Button", 0.95, -2.96),
        post("Wall_B", 0.3, -1.6, 2.8, 0.4),
        waypoint("WayPoint_1", -2.5, -1.45),
        cookie(-6.3, -1.45, points=["WayPoint_1"], speed=2.5, delay=0.4),
        deadline(),
    ]


@level(25, "The other way round: the two monsters on the button hold the red ramp open. Pop "
           "them both and the ramp comes down, then drop Junior: he slides down to Senior and "
           "stops at the fixed monster. Drop him while it is open and he falls onto the spikes. "
           "The monster on the shelf is only a waste of a pop.")
def level_25():
    return header(3, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        monster("Monster_W", 4.0, -1.8, colour="blue", static=True),
        door("Ramp", 1.4, -1.0, rotation=62),
        monster("Monster_J", 0.0, 2.2, colour="yellow", static=True),
        junior(0.0, 3.15),
        ground("Ground_K", -4.5, -3.8, 2),
        button("Button", -4.5, -3.5),
        monster("Monster_M", -4.5, -3.0, colour="red"),
        monster("Monster_M2", -4.5, -2.04, colour="green"),
        ground("Shelf_D", -5.2, 0.6, 1),
        monster("Monster_D", -5.2, 1.38, colour="blue"),
        ground("Ground_P", -0.5, -3.8, 2),
        waypoint("WayPoint_1", 2.4, 0.9),
        cookie(-2.4, 0.9, points=["WayPoint_1"], speed=2.7, delay=0.2),
        deadline(),
    ] + spikes("Spike", [-1.0, 0.0], -3.3)


@level(26, "Two springs: the first throws the crate into the bin with the red button, which "
           "opens the wall's red top; the second then throws Junior over the wall. The cookie "
           "slides across just over Senior: time the drop. The monster on Senior must stay.")
def level_26():
    return header(2, tale=TALE) + [
        ground("Ground_S", 1.2, -3.8, 2),
        senior(1.2),
        monster("Monster_S", 1.75, -1.82, colour="blue"),
        jumper("Jumper", -4.2, -2.2, rotation=-32),
        monster("Monster_J", -4.2, 0.6, colour="yellow", static=True),
        junior(-4.2, 1.55, jump=375),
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


@level(27, "Three machines in a row from one tap: the belt drops the monocle through the portal "
           "onto the red button, the red trapdoor slides from under the ice monster, and the ice "
           "lands on the blue button that opens Senior's lid. Then drop Junior as the cookie "
           "comes by. The red monster is only a waste of a pop.")
def level_27():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62, colour="Blue"),
        monster("Monster_J", 2.5, 2.0, colour="yellow", static=True),
        junior(2.5, 2.95),
        belt("Elevator", -4.2, 3.2),
        post("Wall_E", -6.35, 3.75, 0.7, 0.3),
        monocle(-5.9, 3.7),
        portal("Portal_A", -1.6, 2.4, "Portal_B", colour="orange"),
        portal("Portal_B", -5.6, 1.4, "Portal_A", colour="orange"),
        ground("Cup", -5.6, -0.6, 1),
        post("Cup_L", -6.2, -0.1, 0.8, 0.2),
        post("Cup_R", -5.0, -0.1, 0.8, 0.2),
        button("Button_R", -5.6, -0.3),
        door("Trapdoor", -3.9, 0.2, rotation=-90),
        monster("IceMonster", -2.9, 0.96, ice=True),
        ground("Bin", -2.9, -3.3, 2),
        post("Bin_L", -3.8, -2.6, 0.8, 0.2),
        post("Bin_R", -2.0, -2.6, 0.8, 0.2),
        button("Button_B", -2.9, -3.0, colour="Blue"),
        waypoint("WayPoint_1", 2.5, -1.45),
        cookie(6.3, -1.45, points=["WayPoint_1"], speed=2.4, delay=0.2),
        monster("Monster_D", 5.2, 1.6, colour="red", static=True),
        deadline(),
    ]


@level(29, "Senior's monocle opens the way: turn the belt, and it rolls off into the portal and "
           "out into the bin with the blue button; the blue lid over Senior slides away. Then "
           "drop Junior as the cookie comes by. The red monster under the bin is only a waste "
           "of a pop.")
def level_29():
    return header(2, tale=TALE) + [
        ground("Ground_S", -2.5, -3.8, 2),
        senior(-2.5),
        door("Lid", -1.18, -1.0, rotation=62, colour="Blue"),
        monster("Monster_J", -2.5, 2.0, colour="yellow", static=True),
        junior(-2.5, 2.95),
        belt("Elevator", 3.6, 2.4, left=False),
        post("Wall_E", 5.85, 2.95, 0.7, 0.3),
        monocle(5.4, 2.9),
        portal("Portal_A", 0.6, 1.5, "Portal_B"),
        portal("Portal_B", 2.2, -0.3, "Portal_A"),
        monster("Monster_T", 2.2, -2.9, colour="red", static=True),
        ground("Bin", 2.2, -2.2, 2),
        post("Bin_L", 1.3, -1.5, 0.8, 0.2),
        post("Bin_R", 3.1, -1.5, 0.8, 0.2),
        button("Button", 2.2, -1.9, colour="Blue"),
        waypoint("WayPoint_1", -2.5, -1.45),
        cookie(-6.2, -1.45, points=["WayPoint_1"], speed=2.4, delay=0.2),
        deadline(),
    ]


@level(28, "The crate flies: pop the monster under it and the spring throws it into the bin "
           "with the button, and the red lid over Senior slides away. Then drop Junior as the "
           "cookie comes by; before the lid opens he slides off it. The other fixed monster is "
           "only a waste of a pop.")
def level_28():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid", 1.18, -1.0, rotation=-62),
        monster("Monster_J", 2.5, 2.0, colour="yellow", static=True),
        junior(2.5, 2.95),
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


@level(30, "The last one asks for a choice: two machines, two lids. Open only the blue one "
           "and Junior falls through the cookie's short visit, slides off the shut red lid into "
           "the portal and back onto Senior. Both machines bring him straight home, but one pop "
           "too many; the red one alone, or neither, leaves him on the spikes. The green "
           "monster is only a waste of a pop.")
def level_30():
    return header(2, tale=TALE) + [
        ground("Ground_S", 2.5, -3.8, 2),
        senior(2.5),
        door("Lid_R", 1.7, 0.13, rotation=242),
        door("Lid_B", 1.2, 0.7, rotation=-62, colour="Blue"),
        monster("Monster_J", 2.5, 2.8, colour="yellow", static=True),
        junior(2.5, 3.75),
        post("Stand", -0.2, -2.1, 2.4, 0.8),
        spike("Spike", -0.2, -0.7),
        portal("Portal_A", 5.3, -2.5, "Portal_B", colour="berry"),
        post("Stop", 6.2, -2.15, 2.7, 0.3),
        portal("Portal_B", 1.5, -1.5, "Portal_A", colour="berry"),
        monster("Monster_KB", -5.4, 2.6, colour="blue", static=True),
        monster("IceMonster_B", -5.4, 3.56, ice=True),
        ground("Shelf_B", -5.4, 0.9, 1),
        button("Button_B", -5.4, 1.2, colour="Blue"),
        monster("Monster_KR", -3.2, 2.6, colour="red", static=True),
        monster("IceMonster_R", -3.2, 3.56, ice=True),
        ground("Shelf_R", -3.2, 0.9, 1),
        button("Button_R", -3.2, 1.2),
        waypoint("WayPoint_1", 2.5, 1.7),
        cookie(6.3, 1.7, points=["WayPoint_1"], speed=2.6, delay=0.15),
        monster("Monster_D", -1.0, 2.6, colour="green", static=True),
        deadline(),
    ]
