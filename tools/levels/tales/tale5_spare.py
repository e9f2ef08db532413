"""Tale 5's spare layouts: Level_5_41 .. Level_5_46 (written by tools/levels/make_tale.py 5)."""

from levels import (attachment, belt, button, cookie, crate, deadline, door, elevator, floor,
                    ground, hand, header, jenny, jumper, junior, monocle, monster, mover, pillar,
                    portal, post, senior, slab, spike, spikes, stone, tutorial, waypoint, register)

TALE = 5
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


@level(43, "A long flight that waits on a slow machine: turn the belt, and the ice monster "
           "takes its time to reach the bin with the button, and the red lid slides off the "
           "spring. Only then let Junior drop: the spring throws him into the portal, and he "
           "comes out high over Senior, through the cookie if he goes at the right moment.")
def level_43():
    return header(2, tale=TALE) + [
        jumper("Jumper", -4.2, -2.2, rotation=-32),
        monster("Monster_J", -4.2, 0.6, colour="yellow", static=True),
        junior(-4.2, 1.55, jump=375),
        door("Lid", -3.1, -2.0, rotation=62),
        portal("Portal_A", 1.2, -1.6, "Portal_B"),
        portal("Portal_B", 3.4, 2.8, "Portal_A"),
        belt("Elevator", -1.0, 3.0, speed=1.3),
        post("Wall_E", -3.2, 3.5, 1.0, 0.4),
        monster("IceMonster", -2.5, 3.74, ice=True),
        ground("Bin", 1.6, 1.0, 2),
        post("Bin_R", 2.5, 1.7, 0.8, 0.2),
        button("Button", 1.8, 1.3),
        ground("Ground_S", 4.6, -3.8, 2),
        senior(4.6),
        post("Wall_S", 5.9, -2.3, 3.0, 0.6),
        waypoint("WayPoint_1", 2.0, 0.3),
        cookie(4.3, 0.3, points=["WayPoint_1"], speed=1.2, delay=0.1),
        deadline(),
    ] + spikes("Spike", [-5.3, -3.1, -1.0, 0.2, 1.4, 2.6], -3.3)


@level(44, "Jenny comes the long way round: the red lid over the hat stays shut until the "
           "round monster has rolled all the way down its slope onto the button. Then she drops "
           "onto the belt, rides it into the portal and falls out over the hat, through the "
           "cookie if she goes at the right moment. Turning the belt only takes her to the spikes.")
def level_44():
    return header(2, tale=TALE) + [
        ground("Ground_S", -4.6, -3.8, 2),
        senior(-4.6, hat=True),
        door("Lid", -3.0, -0.6, rotation=62),
        portal("Portal_A", 1.1, -2.5, "Portal_B", colour="orange"),
        portal("Portal_B", -3.6, 2.0, "Portal_A", colour="orange"),
        monster("Monster_J", 3.5, -0.1, colour="blue", static=True),
        jenny(3.5, 0.8),
        belt("Elevator", 3.6, -1.2, speed=1.3),
        slab("Ramp", -0.6, 1.6, 4, rotation=-7.5),
        post("Wall_E", -2.75, 2.6, 1.0, 0.3),
        monster("Monster_R", -2.1, 2.6, colour="yellow", shape="round"),
        monster("Monster_K", -1.1, 2.52, colour="red", static=True),
        ground("Bin", 2.0, 0.5, 2),
        post("Bin_R", 2.9, 1.1, 0.6, 0.2),
        button("Button", 2.1, 0.8),
        waypoint("WayPoint_1", -3.55, -0.1),
        cookie(-0.15, -0.1, points=["WayPoint_1"], speed=1.9, delay=0.2),
        deadline(),
    ] + spikes("Spike", [6.1], -3.3)



@level(42, "Two ways to Senior, two pops each: pop the yellow monster under the portal's exit "
           "and let Junior go, and the tilted red one turns him into the portal and down onto "
           "Senior, far from the cookie. Pop the red one first instead and he lands on the "
           "spring, which throws him across the screen through the cookie.")
def level_42():
    return header(2, tale=TALE) + [
        jumper("Jumper", -4.2, -2.2, rotation=-32),
        monster("Monster_J", -4.2, 0.6, colour="yellow", static=True),
        junior(-4.2, 1.55, jump=375),
        monster("Monster_D", -3.95, -0.5, colour="red", static=True, rotation=45),
        portal("Portal_A", -5.4, -0.9, "Portal_B", colour="berry"),
        portal("Portal_B", 2.0, 3.2, "Portal_A", colour="berry"),
        ground("Ground_S", 1.4, -3.8, 2),
        senior(1.4),
        monster("Monster_X", 2.9, -1.8, colour="blue", static=True),
        monster("Monster_Y", 1.6, 1.0, colour="yellow", static=True, rotation=45),
        waypoint("WayPoint_1", -2.0, -3.25),
        cookie(-2.0, 0.45, points=["WayPoint_1"], speed=2.0, delay=0.1),
        deadline(),
    ] + spikes("Spike", [-5.3, -3.1, -1.0, 0.2], -3.3)
