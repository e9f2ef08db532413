"""Tale 3's layouts, first half: Level_3_1 .. Level_3_15 (written by tools/levels/make_tale.py 3)."""

from levels import (attachment, belt, button, cookie, deadline, door, elevator, floor, ground,
                    hand, header, jumper, junior, monster, pillar, portal, post, senior,
                    spike, spikes, stone, tutorial, waypoint, register)

TALE = 3
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


def gate(prefix, x, shelf_y, colour="red", weight="stone"):
    """A stone (or ice monster) on a wide monster that bridges two shelves; popped, it lets the
    weight drop through the gap. Returns the objects; the wide monster is named prefix."""
    objs = [ground(prefix + "_ShelfL", x - 1.05, shelf_y, 1),
            ground(prefix + "_ShelfR", x + 1.05, shelf_y, 1),
            monster(prefix, x, shelf_y + 0.78, colour=colour, shape="wide")]
    if weight == "stone":
        objs.append(stone(prefix + "_Stone", x, shelf_y + 1.76))
    return objs


def post_gate(prefix, x, top=-1.5, colour="red", weight="stone", post_top=None, base=-3.5):
    """A wide monster lying on two posts over a floor button at (x, -3.5), the weight on it:
    pop the monster and the weight drops onto the button. The posts are 0.4 wide with a gap
    of 1.1, their tops at `top`."""
    h = (top if post_top is None else post_top) - base
    objs = []
    for side, dx in (("L", -0.75), ("R", 0.75)):
        objs.append(post("%s_Post%s" % (prefix, side), x + dx, base + h / 2, h, 0.4))
    objs.append(monster(prefix, x, top + 0.48, colour=colour, shape="wide"))
    if weight == "stone":
        objs.append(stone(prefix + "_Stone", x, top + 1.46))
    elif weight == "ice":
        objs.append(monster(prefix + "_Ice", x, top + 1.46, ice=True))
    return objs


@level(1, "Back to the machines: Junior waits on a red trapdoor over a belt that runs to the "
          "spikes. Drop the stone on the button and he falls onto it; let him ride through "
          "the cookie, then turn the belt round, and the lower belt after it, to carry him home.")
def level_1():
    return header(3, tale=TALE) + [
        door("Trapdoor", -1.0, 2.2, rotation=-90),
        junior(-0.5, 2.93),
        belt("Elevator_A", 0.6, 0.2, left=False, speed=1.5),
        cookie(2.75, 1.1),
        belt("Elevator_B", -2.6, -1.9, left=True, speed=1.5),
        ground("Ground_S", 0.2, -3.8, 2),
        senior(0.2),
        ground("Ground_L", -5, -3.8, 2),
    ] + spikes("Spike_L", [-5.5, -4.5], -3.3) + [
        ground("Ground_R", 3.5, -3.8, 2),
    ] + spikes("Spike_R", [3.0, 4.0], -3.3) + [
        ground("Ground_B", 5.5, -3.8, 2),
        button("Button", 5.5, -3.5),
    ] + post_gate("Monster_S", 5.5) + [
        deadline(),
    ]


@level(2, "Junior rides the belt against a red door. The cookie waits at the belt's other end, "
          "over the spikes: turn the belt to fetch it and turn it back in time; then drop the "
          "stone on the button, and the open door lets him ride home.")
def level_2():
    return header(4, tale=TALE) + [
        belt("Elevator", -0.5, 0.0, left=False, speed=1),
        junior(0.5, 0.9),
        door("Door", 1.3, 0.45),
        cookie(-2.6, 0.9),
        ground("Ground_L", -3, -3.8, 2),
    ] + spikes("Spike", [-3.5, -2.5], -3.3) + [
        ground("Ground_S", 2.8, -3.8, 2),
        senior(2.8),
        ground("Ground_B", 5.5, -3.8, 2),
        button("Button", 5.5, -3.5),
    ] + post_gate("Monster_S", 5.5, top=-0.54, post_top=-1.5, colour="blue") + [
        monster("Monster_T", 5.5, -1.02, colour="red", shape="wide"),
        deadline(),
    ]


@level(3, "Junior hovers over a red ramp that would roll him into the spikes. Drop the stone "
          "on the button first and the ramp slides out of his way; then let him go as the "
          "cookie passes below.")
def level_3():
    return header(3, tale=TALE) + [
        junior(0, 2.5, fly=True),
        door("Ramp", 0.92, 0.43, rotation=50),
        waypoint("WayPoint_1", -1.9, 0.0),
        waypoint("WayPoint_2", 1.9, 0.0),
        cookie(-0.5, 0.0, points=["WayPoint_1", "WayPoint_2"], speed=1.9),
        ground("Ground_S", 0, -3.8, 2),
        senior(0),
        ground("Ground_R", 3, -3.8, 2),
    ] + spikes("Spike", [2.5, 3.5], -3.3) + [
        ground("Ground_B", 5.5, -3.8, 2),
        button("Button", 5.5, -3.5),
    ] + post_gate("Monster_S", 5.5, top=-0.54, post_top=-1.5) + [
        monster("Monster_T", 5.5, -1.02, colour="yellow", shape="wide"),
        monster("Monster_D", 5.5, 1.9, colour="blue"),
        deadline(),
    ]


@level(4, "The ring blinks and drops a stone where it hangs: here onto the monster over the "
          "button. Pop that monster when the cookie is coming and the trapdoor lets Junior fall "
          "through it onto Senior.",
       waives=[("3", "introduces the dropping ring with its hint card: one tap is the lesson"),
               ("3b", "introduces the dropping ring with its hint card: one tap is the lesson"),
               ("4", "a single tap wins: there is no order to choose")])
def level_4():
    return header(1, tale=TALE) + [
        door("Trapdoor", -0.55, 1.0, rotation=-90),
        junior(0, 1.73),
        post("Stop", 0.66, 1.78, 1.0, 0.4),
        waypoint("WayPoint_1", -1.9, -0.3),
        waypoint("WayPoint_2", 1.9, -0.3),
        cookie(-0.5, -0.3, points=["WayPoint_1", "WayPoint_2"], speed=1.9),
        ground("Ground_S", 0, -3.8, 2),
        senior(0),
        ground("Ground_B", 4.5, -3.8, 2),
        button("Button", 4.5, -3.5),
    ] + post_gate("Monster_S", 4.5, weight=None) + [
        attachment("Ring", 4.5, -0.02),
        tutorial(4.5, -0.02, "stone", [-1.5, 1.92], [-0.35, 1.02], arrow_rotation=-30, card_scale=0.8),
        deadline(),
    ]


@level(5, "A breather: the belt presses Junior against a red door, and the cookie waits at its "
          "other end. Fetch it and come back, then drop the ice monster, which will not pop, "
          "through the two monsters onto the button.")
def level_5():
    return header(4, tale=TALE) + [
        belt("Elevator", 0.5, 0.0, left=True, speed=1),
        junior(-0.4, 0.9),
        door("Door", -1.42, 0.45),
        cookie(2.6, 0.9),
        ground("Ground_R", 3.5, -3.8, 2),
    ] + spikes("Spike", [3.0, 4.0], -3.3) + [
        ground("Ground_S", -2.8, -3.8, 2),
        senior(-2.8),
        ground("Ground_B", -5.5, -3.8, 2),
        button("Button", -5.5, -3.5),
    ] + post_gate("Monster_S", -5.5, top=-0.54, post_top=-1.5, colour="blue", weight="ice") + [
        monster("Monster_T", -5.5, -1.02, colour="yellow", shape="wide"),
        deadline(),
    ]


@level(6, "Two colours in a chain: the stone for the red door lies on a blue trapdoor, and the "
          "blue button waits under the ice. Fetch the cookie from the belt's far end and turn "
          "back in time, then set the chain going: blue lets the stone fall, red lets Junior out.")
def level_6():
    return header(4, tale=TALE) + [
        belt("Elevator", -0.5, 0.0, left=False, speed=1),
        junior(0.5, 0.9),
        door("Door_Red", 1.3, 0.45),
        cookie(-2.6, 0.9),
        ground("Ground_L", -3, -3.8, 2),
    ] + spikes("Spike", [-3.5, -2.5], -3.3) + [
        ground("Ground_S", 2.8, -3.8, 2),
        senior(2.8),
        ground("Ground_RB", 5.4, 0.3, 2),
        button("Button_Red", 5.4, 0.6),
        door("Trapdoor_Blue", 6.4, 2.0, rotation=90, colour="Blue"),
        stone("Stone", 5.4, 2.76),
        post("Stop", 4.68, 2.6, 0.64, 0.4),
        ground("Ground_BB", -5.3, -3.8, 2),
        button("Button_Blue", -5.3, -3.5, colour="Blue"),
    ] + post_gate("Monster_B", -5.3, top=-0.54, post_top=-1.5, colour="blue", weight="ice") + [
        monster("Monster_C", -5.3, -1.02, colour="yellow", shape="wide"),
        deadline(),
    ]


@level(7, "Two ramps hang under hovering Junior, a red one that throws him right and a blue one "
          "that throws him left, each opened by its own button. Clear both, then let him go as "
          "the cookie passes.")
def level_7():
    return header(3, tale=TALE) + [
        junior(0, 2.5, fly=True),
        door("Ramp_Red", 0.92, 0.53, rotation=50),
        door("Ramp_Blue", -0.92, -1.47, rotation=-50, colour="Blue"),
        waypoint("WayPoint_1", -2.0, 0.0),
        waypoint("WayPoint_2", 2.0, 0.0),
        cookie(-0.5, 0.0, points=["WayPoint_1", "WayPoint_2"], speed=2.0),
        ground("Ground_S", 0, -3.8, 2),
        senior(0),
        ground("Ground_R", 3, -3.8, 2),
    ] + spikes("Spike_R", [2.5, 3.5], -3.3) + [
        ground("Ground_L", -3, -3.8, 2),
    ] + spikes("Spike_L", [-3.5, -2.5], -3.3) + [
        ground("Ground_RB", 5.5, -3.8, 2),
        button("Button_Red", 5.5, -3.5),
    ] + post_gate("Monster_R", 5.5) + [
        monster("Monster_D", 5.5, -0.06 + 0.98, colour="yellow"),
        ground("Ground_BB", -5.5, -3.8, 2),
        button("Button_Blue", -5.5, -3.5, colour="Blue"),
    ] + post_gate("Monster_B", -5.5, colour="blue", weight="ice") + [
        deadline(),
    ]


@level(8, "Junior waits on a blue trapdoor; the stone that opens it lies on a red one. Pop the "
          "monster over the red button, and he drops onto a belt to the spikes: let him ride "
          "through the cookie, then turn that belt and the one below in time.")
def level_8():
    return header(3, tale=TALE) + [
        door("Trapdoor_Blue", -1.0, 2.2, rotation=-90, colour="Blue"),
        junior(-0.5, 2.93),
        belt("Elevator_A", 0.6, 0.2, left=False, speed=1.5),
        cookie(2.45, 1.1),
        belt("Elevator_B", -2.6, -1.9, left=True, speed=1.5),
        ground("Ground_S", 0.2, -3.8, 2),
        senior(0.2),
        ground("Ground_L", -5, -3.8, 2),
    ] + spikes("Spike_L", [-5.5, -4.5], -3.3) + [
        ground("Ground_R", 3.5, -3.8, 2),
    ] + spikes("Spike_R", [3.0, 4.0], -3.3) + [
        ground("Ground_BB", 5.5, -3.8, 2),
        button("Button_Blue", 5.9, -3.5, colour="Blue"),
        door("Trapdoor_Red", 4.1, -0.8, rotation=-90),
        stone("Stone", 4.62, -0.04),
        ground("Ground_RB", -5.3, 0.4, 2),
        button("Button_Red", -5.3, 0.7),
        post("Post_L", -6.05, 1.2, 1.0, 0.4),
        post("Post_R", -4.55, 1.2, 1.0, 0.4),
        monster("Monster_R", -5.3, 2.18, colour="red", shape="wide"),
        stone("Stone_R", -5.3, 3.16),
        deadline(),
    ]


@level(9, "Three colours: a red ramp and a blue ramp hang under hovering Junior. The blue one "
          "has its own button; the red one's stone lies on a green trapdoor, opened by the "
          "green button. Clear both ways, then let him go as the cookie passes.")
def level_9():
    return header(3, tale=TALE) + [
        junior(0, 2.5, fly=True),
        door("Ramp_Red", 0.92, 0.53, rotation=50),
        door("Ramp_Blue", -0.92, -1.47, rotation=-50, colour="Blue"),
        waypoint("WayPoint_1", -2.1, 0.0),
        waypoint("WayPoint_2", 2.1, 0.0),
        cookie(0.5, 0.0, points=["WayPoint_1", "WayPoint_2"], speed=2.1),
        ground("Ground_S", 0, -3.8, 2),
        senior(0),
        ground("Ground_R", 3, -3.8, 2),
    ] + spikes("Spike_R", [2.5, 3.5], -3.3) + [
        ground("Ground_L", -3, -3.8, 2),
    ] + spikes("Spike_L", [-3.5, -2.5], -3.3) + [
        ground("Ground_RB", 5.5, -3.8, 2),
        button("Button_Red", 5.9, -3.5),
        door("Trapdoor_Green", 4.1, -0.8, rotation=-90, colour="Green"),
        stone("Stone", 4.62, -0.04),
        ground("Ground_GB", 5.3, 1.0, 2),
        button("Button_Green", 5.3, 1.3, colour="Green"),
    ] + post_gate("Monster_G", 5.3, top=2.0, base=1.3, colour="yellow") + [
        ground("Ground_BB", -5.5, -3.8, 2),
        button("Button_Blue", -5.5, -3.5, colour="Blue"),
    ] + post_gate("Monster_B", -5.5, colour="blue", weight="ice") + [
        monster("Monster_D", -5.5, 0.94, colour="red"),
        deadline(),
    ]


@level(10, "A breather: the ring puts a stone on the monsters over the button, whose red ramp "
           "hangs under hovering Junior and would throw him into the spikes. Clear the ramp, "
           "then let him go as the cookie passes.")
def level_10():
    return header(3, tale=TALE) + [
        junior(0.5, 2.5, fly=True),
        door("Ramp", -0.42, 0.43, rotation=-50),
        waypoint("WayPoint_1", -0.8, 0.0),
        waypoint("WayPoint_2", 1.8, 0.0),
        cookie(-0.3, 0.0, points=["WayPoint_1", "WayPoint_2"], speed=1.3),
        ground("Ground_S", 0.5, -3.8, 2),
        senior(0.5),
        ground("Ground_L", -2.5, -3.8, 2),
    ] + spikes("Spike", [-3.0, -2.0], -3.3) + [
        ground("Ground_B", -5.3, -3.8, 2),
        button("Button", -5.3, -3.5),
    ] + post_gate("Monster_S", -5.3, top=-0.54, post_top=-1.5, colour="blue", weight=None) + [
        monster("Monster_T", -5.3, -1.02, colour="yellow", shape="wide"),
        attachment("Ring", -5.3, 0.92),
        monster("Monster_D", 4.5, -3.02, colour="red"),
        ground("Ground_D", 4.5, -3.8, 1),
        deadline(),
    ]


@level(11, "Jumpers at an angle: Junior waits on a red trapdoor over a slanted jumper that throws "
           "him over the wall to Senior. Open the trapdoor as the cookie comes down across the "
           "arc; popping the jumper drops him into the spikes.")
def level_11():
    return header(2, tale=TALE) + [
        door("Trapdoor", -0.3, 1.6, rotation=-90),
        junior(0.2, 2.33, jump=250),
        jumper("Jumper", 0.3, -1.3, rotation=-35),
        ground("Ground_J", 0.5, -3.8, 2),
    ] + spikes("Spike_J", [0.0, 1.0], -3.3) + [
        post("Wall", 1.9, -2.3, 2.4, 0.4),
        ground("Ground_S", 3.7, -3.8, 2),
        senior(3.7),
        waypoint("WayPoint_1", 2.3, 3.1),
        waypoint("WayPoint_2", 2.3, -1.9),
        cookie(2.3, 0.6, points=["WayPoint_1", "WayPoint_2"], speed=2.5),
        ground("Ground_B", -4.5, -3.8, 2),
        button("Button", -4.5, -3.5),
    ] + post_gate("Monster_S", -4.5, top=-0.54, post_top=-1.5, colour="blue") + [
        monster("Monster_T", -4.5, -1.02, colour="yellow", shape="wide"),
        monster("Monster_D", -4.5, 1.9, colour="red"),
        ground("Ledge", -2.3, 0.3, 1),
        monster("Monster_E", -2.3, 1.08, colour="green"),
        deadline(),
    ]


@level(12, "Into a portal: Junior waits on a red trapdoor over a slanted jumper that throws him "
           "into a portal, and its partner drops him onto Senior. Open the trapdoor as the cookie "
           "comes by the way out; popping the jumper drops him into the spikes.")
def level_12():
    return header(2, tale=TALE) + [
        door("Trapdoor", -3.65, 2.4, rotation=-90),
        junior(-3.2, 3.13, jump=250),
        post("Stop", -2.53, 3.08, 0.8, 0.4),
        jumper("Jumper", -3.2, -1.6, rotation=-30),
        ground("Ground_J", -3.5, -3.8, 2),
    ] + spikes("Spike_J", [-4.0, -3.0], -3.3) + [
        portal("Portal_A", -1.15, -0.3, "Portal_B"),
        portal("Portal_B", 3.5, 0.0, "Portal_A"),
        ground("Ground_S", 4.8, -3.8, 2),
        senior(4.8),
        waypoint("WayPoint_1", 2.7, -2.2),
        cookie(5.9, 1.0, points=["WayPoint_1"], speed=3.1, delay=0.5),
        ground("Ground_B", 0.6, -3.8, 2),
        button("Button", 0.6, -3.5),
    ] + post_gate("Monster_S", 0.6, top=-0.54, post_top=-1.5, colour="blue") + [
        monster("Monster_T", 0.6, -1.02, colour="yellow", shape="wide"),
        monster("Monster_D", 0.6, 1.9, colour="red"),
        ground("Ledge", -5.6, 0.2, 1),
        monster("Monster_E", -5.6, 0.98, colour="green"),
        deadline(),
    ]


@level(13, "The belt presses Junior against a red door; past it he drops into a portal whose "
           "partner hangs over Senior. Fetch the cookie from the belt's far end and turn back in "
           "time, then drop the stone through both monsters onto the button.")
def level_13():
    return header(4, tale=TALE) + [
        belt("Elevator", -0.5, 0.0, left=False, speed=1),
        junior(0.5, 0.9),
        door("Door", 1.3, 0.45),
        cookie(-2.7, 0.9),
        ground("Ground_L", -3, -3.8, 2),
    ] + spikes("Spike", [-3.5, -2.5], -3.3) + [
        portal("Portal_A", 2.1, -0.9, "Portal_B", colour="orange"),
        portal("Portal_B", 4.3, 0.8, "Portal_A", colour="orange"),
        ground("Ground_S", 4.5, -3.8, 2),
        senior(4.5),
        ground("Ground_B", -5.3, -0.8, 2),
        button("Button", -5.3, -0.5),
    ] + post_gate("Monster_S", -5.3, top=1.46, post_top=0.5, base=-0.5, colour="blue") + [
        monster("Monster_T", -5.3, 0.98, colour="yellow", shape="wide"),
        deadline(),
    ]


@level(14, "Jumper, portal and belt: the slanted jumper throws Junior into a portal, and its "
           "partner drops him onto a belt running to the spikes; turn it towards Senior. Open "
           "the trapdoor as the cookie comes by the way out; popping the jumper ends in spikes.")
def level_14():
    return header(2, tale=TALE) + [
        door("Trapdoor", -3.65, 1.4, rotation=-90),
        junior(-3.2, 2.13, jump=250),
        post("Stop", -2.53, 2.08, 0.8, 0.4),
        jumper("Jumper", -3.2, -1.6, rotation=-30),
        ground("Ground_J", -3.5, -3.8, 2),
    ] + spikes("Spike_J", [-4.0, -3.0], -3.3) + [
        portal("Portal_A", -1.15, -0.3, "Portal_B"),
        portal("Portal_B", 1.8, 2.2, "Portal_A"),
        belt("Elevator", 1.6, -1.05, left=True, speed=1),
        ground("Ground_P", -0.5, -3.8, 2),
    ] + spikes("Spike_P", [-1.0, 0.0], -3.3) + [
        ground("Ground_S", 4.3, -3.8, 2),
        senior(4.3),
        waypoint("WayPoint_1", 0.4, 1.3),
        cookie(4.7, 1.3, points=["WayPoint_1"], speed=3.0, delay=0.5),
        ground("Ground_B", -5.5, -3.8, 2),
        button("Button", -5.5, -3.5),
    ] + post_gate("Monster_S", -5.5, colour="blue") + [
        monster("Monster_D", -5.5, 0.94, colour="red"),
        ground("Ledge", 5.8, 1.9, 1),
        monster("Monster_E", 5.8, 2.68, colour="green"),
        deadline(),
    ]


@level(15, "Everything at once: the ice waits on the monster over the blue button; blue "
           "slides away the trapdoor under the red door's stone; red drops Junior onto the "
           "slanted jumper, into the portal and onto a belt that runs to the spikes. Time the "
           "first pop for the cookie and turn the belt in time; the jumper must not be popped.")
def level_15():
    return header(2, tale=TALE) + [
        door("Trapdoor", -3.65, 1.4, rotation=-90),
        junior(-3.2, 2.13, jump=250),
        post("Stop", -2.53, 2.08, 0.8, 0.4),
        jumper("Jumper", -3.2, -1.6, rotation=-30),
        ground("Ground_J", -3.5, -3.8, 2),
    ] + spikes("Spike_J", [-4.0, -3.0], -3.3) + [
        portal("Portal_A", -1.15, -0.3, "Portal_B", colour="berry"),
        portal("Portal_B", 1.8, 2.2, "Portal_A", colour="berry"),
        belt("Elevator", 1.6, -1.05, left=True, speed=1),
        ground("Ground_P", -0.5, -3.8, 2),
    ] + spikes("Spike_P", [-1.0, 0.0], -3.3) + [
        ground("Ground_S", 4.3, -3.8, 2),
        senior(4.3),
        waypoint("WayPoint_1", 0.2, 1.1),
        cookie(4.0, 1.1, points=["WayPoint_1"], speed=3.6, delay=0.6),
        ground("Ground_B", -5.5, -3.8, 2),
        button("Button_Red", -5.7, -3.5),
        door("Trapdoor_Blue", -3.9, -1.5, rotation=90, colour="Blue"),
        stone("Stone", -4.42, -0.74),
        monster("Monster_D", -4.42, 0.24, colour="red"),
        ground("Ledge", 5.3, 1.0, 2),
        button("Button_Blue", 5.3, 1.3, colour="Blue"),
    ] + post_gate("Monster_B", 5.3, top=2.0, base=1.3, colour="blue", weight="ice") + [
        ground("Ledge_E", -5.6, 1.6, 1),
        monster("Monster_E", -5.6, 2.38, colour="green"),
        deadline(),
    ]
