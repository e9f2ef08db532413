"""Tale 5's middle layouts: Level_5_9 .. Level_5_15 (written by tools/levels/make_tale.py 5)."""

from levels import (attachment, belt, button, cookie, crate, deadline, door, ground, header, jenny,
                    jumper, junior, mirrored, monster, mover, portal, post, senior, slab, spike,
                    spikes, stone, waypoint, register)

TALE = 5
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.
# A belt's top is 0.45 above its centre, so Junior rides it with his centre 0.9 above.


@level(9, "A chain in two colours: pop the monster that holds the ice, and the belt carries it "
          "onto the spikes and down to the blue button; blue drops the stone on the red button, "
          "and red opens Junior's trapdoor and the gate. Turn the belt once the ice is off it "
          "and before Junior lands; when the chain starts decides whether he meets the cookie. "
          "The blue monster is the stone's stop: without it the stone rides away.")
def level_9():
    return header(2, tale=TALE) + [
        belt("Elevator", -0.5, 0.6, left=False, speed=1.3),
        door("Gate", -2.8, 1.05),
        monster("IceMonster", -2.0, 1.53, ice=True),
        monster("Monster_I", -1.0, 1.53, colour="yellow", static=True),
        door("Trapdoor", -2.0, 3.0, rotation=-90),
        junior(-1.3, 3.73),
        post("Stop", -0.5, 3.85, 0.7, 0.3),
        spike("Spike_1", 2.2, -0.4, rotation=-30),
        spike("Spike_2", 3.05, -0.9, rotation=-30),
        ground("Shelf_B", 4.4, -2.0, 2),
        button("Button_Blue", 4.3, -1.7, colour="Blue"),
        post("Stop_B", 5.45, -1.2, 1.0, 0.3),
        ground("Shelf_R", 5.4, 0.9, 2),
        button("Button_Red", 5.4, 1.2),
        door("Trapdoor_Blue", 6.4, 2.6, rotation=90, colour="Blue"),
        stone("Stone", 5.4, 3.36),
        monster("Monster_T", 4.4, 3.36, colour="blue", static=True),
        ground("Ground_S", -3.9, -3.8, 2),
        senior(-3.9),
        waypoint("WayPoint_1", -0.15, -0.5),
        cookie(-3.4, -0.5, points=["WayPoint_1"], speed=2.0, delay=0.1),
        deadline(),
    ]


@level(10, "The lift carries the portal's traffic down to Senior, but the red ramp over its "
           "shaft throws Junior into the spikes until the ice is on the button. Turn the belt "
           "and the ice takes its time to get there; let Junior go once the ramp is away, as "
           "the cookie sweeps across the shaft. The blue monster holds the ice back: pop it "
           "and the ice is lost.")
def level_10():
    sx = 3.4
    return header(2, tale=TALE) + [
        monster("Monster_J", -5.6, 1.9, colour="red", static=True),
        junior(-5.6, 2.85),
        portal("Portal_A", -5.6, 0.2, "Portal_B", colour="orange"),
        portal("Portal_B", sx, 3.6, "Portal_A", colour="orange"),
        door("Ramp", sx + 1.2, 1.4, rotation=62),
        ground("Island", sx, -3.8, 2),
        senior(sx),
        waypoint("WayPoint_Down", sx, -3.0),
        mover("Lift", sx, 0.0, ["WayPoint_Down"], speed=1.6, delay=0.5),
        ground("Ground_R", sx + 2.1, -3.8, 2),
    ] + spikes("Spike_R", [sx + 1.6, sx + 2.6], -3.3) + [
        belt("Elevator", -2.0, -0.8, left=True, speed=1.15),
        monster("Monster_W", -4.5, 0.13, colour="blue", static=True),
        monster("IceMonster", -3.2, 0.13, ice=True),
        ground("Shelf_B", 0.85, -2.3, 1),
        button("Button", 0.85, -2.0),
        post("Stop_B", 1.45, -1.85, 0.3, 0.2),
        waypoint("WayPoint_1", -0.6, 1.7),
        cookie(sx, 1.7, points=["WayPoint_1"], speed=2.2, delay=0.1),
        deadline(),
    ]


@level(11, "A rolling weight for a red ramp: the ramp under Junior throws him into the spikes "
           "until the round monster has rolled the whole slope down onto the button. Free it, "
           "wait, then let Junior fall through the portal as the cookie crosses its exit over "
           "Senior; popping the round one wastes the weight.")
def level_11():
    return header(2, tale=TALE) + [
        monster("Monster_J", -5.2, 2.4, colour="yellow", static=True),
        junior(-5.2, 3.35),
        door("Ramp", -4.2, 0.6, rotation=62),
        portal("Portal_A", -5.2, -0.8, "Portal_B", colour="berry"),
        portal("Portal_B", 3.5, 0.8, "Portal_A", colour="berry"),
        ground("Ground_P", -3.6, -3.8, 2),
    ] + spikes("Spike", [-4.1, -3.1], -3.3) + [
        ground("Island", 3.5, -3.8, 2),
        senior(3.5),
        slab("Slope", 2.0, 2.0, 4, rotation=5.25),
        monster("Monster_K", 3.4, 2.93, colour="red", static=True),
        monster("Monster_R", 3.4, 3.89, colour="green", shape="round"),
        ground("Shelf_B", -0.5, 1.3, 1),
        button("Button", -0.5, 1.6),
        post("Stop_B", -1.1, 2.1, 1.0, 0.2),
        waypoint("WayPoint_1", -0.5, -0.8),
        cookie(3.5, -0.8, points=["WayPoint_1"], speed=2.2, delay=0.1),
        deadline(),
    ]


@level(12, "A breather with the ring: it drops its stone on the yellow monster over the blue "
           "button. Pop that one as the cookie comes by, and the blue trapdoor lets Junior fall "
           "through it onto the belt that runs to Senior. Everything else is a trap: the green "
           "monster keeps him from being dragged into the spike, the blue one holds the yellow "
           "one up, and the belt is right as it is.")
def level_12():
    bx = 4.0
    return header(1, tale=TALE) + [
        door("Trapdoor", -2.0, 2.6, rotation=-90, colour="Blue"),
        junior(-1.3, 3.33),
        monster("Monster_T", -0.37, 3.36, colour="green", static=True),
        spike("Spike_T", 1.45, 3.3, rotation=90),
        belt("Elevator", -1.0, 0.0, left=False, speed=1.5),
        ground("Ground_L", -3.8, -3.8, 2),
    ] + spikes("Spike", [-4.3, -3.3], -3.3) + [
        ground("Island", 1.9, -3.8, 2),
        senior(1.9),
        ground("Shelf_B", bx, 0.0, 2),
        button("Button", bx, 0.3, colour="Blue"),
        monster("Monster_P", bx - 1.03, 1.02, colour="blue", static=True),
        post("Post_G", bx + 0.75, 0.9, 1.2, 0.4),
        monster("Monster_G", bx, 1.98, colour="yellow", shape="wide"),
        attachment("Ring", bx, 3.2),
        waypoint("WayPoint_1", -6.2, 2.0),
        cookie(-1.3, 2.0, points=["WayPoint_1"], speed=2.6, delay=0.1),
        deadline(),
    ]


@level(13, "Jenny and a chain in two colours: the spring throws the crate into the bin with the "
           "red button, the red trapdoor drops the ice on the blue one, and the blue ramp under "
           "the portal's exit slides away. Let Jenny go too soon and the ramp throws her off; "
           "let her go once it is clear, as the cookie crosses over the hat. Popping the spring "
           "wastes the crate.")
def level_13():
    j = -2.6
    return header(2, tale=TALE) + [
        ground("Ledge_S", -4.5, -0.6, 2),
        senior(-4.5, 0.3, hat=True),
        portal("Portal_B", -4.5, 3.7, "Portal_A"),
        door("Ramp", -3.0, 2.2, rotation=70, colour="Blue"),
        monster("Monster_J", 5.5, 2.6, colour="yellow", static=True),
        jenny(5.5, 3.5),
        portal("Portal_A", 5.5, 0.7, "Portal_B"),
        jumper("Jumper", j, -2.6, rotation=-35),
        monster("Monster_C", j, 0.0, colour="red", static=True),
        crate("Crate", j, 0.9),
        ground("Bin", j + 4.0, -2.3, 2),
        post("Bin_L", j + 3.1, -1.6, 0.8, 0.2),
        post("Bin_R", j + 4.9, -1.6, 0.8, 0.2),
        button("Button_Red", j + 4.0, -2.0),
        door("Trapdoor", 5.6, -0.6, rotation=90),
        monster("IceMonster", 3.6, 0.12, ice=True),
        post("Stop", 2.95, 0.0, 0.6, 0.3),
        ground("Shelf_B", 3.8, -2.3, 1),
        button("Button_Blue", 3.8, -2.0, colour="Blue"),
        waypoint("WayPoint_1", 0.0, 3.0),
        cookie(-4.5, 3.0, points=["WayPoint_1"], speed=2.4, delay=0.1),
        deadline(),
    ]


@level(14, "Jenny over the lift: the green ramp under her throws her off the screen until the "
           "round monster has rolled the whole slope down onto the button. Free it, wait, then "
           "let Jenny down as the cookie crosses the shaft, and the lift sets her on the hat; "
           "popping the round one wastes the weight.")
def level_14():
    sx = 4.6
    return header(2, tale=TALE) + [
        monster("Monster_J", sx, 2.4, colour="blue", static=True),
        jenny(sx, 3.3),
        door("Ramp", sx + 1.3, 0.8, rotation=62, colour="Green"),
        ground("Island", sx, -3.8, 2),
        senior(sx, hat=True),
        waypoint("WayPoint_Down", sx, -3.0),
        mover("Lift", sx, -1.0, ["WayPoint_Down"], speed=1.4, delay=0.5),
        slab("Slope", -2.0, 2.0, 4, rotation=-5.6),
        monster("Monster_K", -3.4, 2.93, colour="red", static=True),
        monster("Monster_R", -3.4, 3.89, colour="yellow", shape="round"),
        ground("Shelf_B", 0.5, 1.3, 1),
        button("Button", 0.5, 1.6, colour="Green"),
        post("Stop_B", 1.1, 2.1, 1.0, 0.2),
        waypoint("WayPoint_1", 0.4, 0.7),
        cookie(sx, 0.7, points=["WayPoint_1"], speed=2.2, delay=0.1),
        deadline(),
    ]


@level(15, "The last one asks for a choice: two machines clear the red ramp that throws Junior "
           "into the spikes. The ring's stone waits on two monsters over a red button, quick "
           "but two pops; the belt takes one pop and its time to carry the ice into the bin "
           "with the other red button. Only the slow way leaves a pop for Junior as the cookie "
           "crosses the portal's exit over Senior.")
def level_15():
    return header(2, tale=TALE) + mirrored([
        monster("Monster_J", -5.2, 2.4, colour="yellow", static=True),
        junior(-5.2, 3.35),
        door("Ramp", -4.2, 0.6, rotation=62),
        portal("Portal_A", -5.2, -0.8, "Portal_B", colour="orange"),
        portal("Portal_B", 3.5, 0.8, "Portal_A", colour="orange"),
        ground("Ground_P", -3.6, -3.8, 2),
    ] + spikes("Spike", [-4.1, -3.1], -3.3) + [
        ground("Island", 3.5, -3.8, 2),
        senior(3.5),
        belt("Elevator", 2.2, 2.3, left=False, speed=1.1),
        post("Wall_E", 4.45, 3.0, 0.6, 0.3),
        monster("IceMonster", 3.5, 3.23, ice=True),
        ground("Shelf_B", -0.5, 1.3, 1),
        button("Button_1", -0.5, 1.6),
        post("Stop_B", -1.1, 2.1, 1.0, 0.2),
        ground("Ground_G", -1.5, -3.8, 2),
        button("Button_2", -1.5, -3.5),
        post("Post_L", -2.25, -3.0, 1.0, 0.4),
        post("Post_R", -0.75, -3.0, 1.0, 0.4),
        monster("Monster_G1", -1.5, -2.02, colour="blue", shape="wide"),
        monster("Monster_G2", -1.5, -1.06, colour="green", shape="wide"),
        attachment("Ring", -1.5, 0.6),
        waypoint("WayPoint_1", -0.1, -0.8),
        cookie(3.5, -0.8, points=["WayPoint_1"], speed=2.2, delay=0.1),
        deadline(),
    ])
