"""Tale 5's two-route level: Level_5_16 (written by tools/levels/make_tale.py 5)."""

from levels import (attachment, belt, button, cookie, crate, deadline, door, elevator, floor,
                    ground, hand, header, jenny, jumper, junior, monocle, monster, mover, pillar,
                    portal, post, senior, slab, spike, spikes, stone, tutorial, waypoint, register)

TALE = 5
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82, the next one up at -0.86, and Junior on a monster 0.94 above it.


@level(16, "Two ways to Senior, two pops each: pop the yellow monster under the portal's exit "
           "and let Junior go, and the tilted red one turns him into the portal and down onto "
           "Senior, far from the cookie. Pop the red one first instead and he lands on the "
           "spring, which throws him across the screen through the cookie.")
def level_16():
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
