"""Tale 5's flights: Level_5_16 .. Level_5_23 (written by tools/levels/make_tale.py 5)."""

from levels import (attachment, belt, button, cookie, crate, deadline, door, elevator, floor,
                    ground, hand, header, jenny, jumper, junior, monocle, monster, mover, pillar,
                    portal, post, senior, slab, spike, spikes, stone, tutorial, waypoint, register)

TALE = 5
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82. A spring monster standing on the ground sits at -3.0.


@level(17, "A flight that waits for the monocle: pop the yellow monster and the monocle rides the "
           "slow belt onto the button, and the red gate over the portal's mouth lifts. Only "
           "then let Junior drop onto the spring, which throws him through the portals and "
           "down onto Senior; the cookie circles the far portal. Turning the belt loses the "
           "monocle.")
def level_17():
    return header(2, tale=TALE) + [
        junior(-5.6, -1.0, fly=True, jump=375),
        jumper("Jumper", -5.6, -3.0, rotation=-30),
    ] + spikes("Spike_J", [-5.6], -3.3) + [
        portal("Portal_A", -1.6, -0.9, "Portal_B"),
        portal("Portal_B", 1.5, 3.2, "Portal_A"),
        ground("Ground_S", 4.2, -3.8, 2),
        senior(4.2),
        post("Wall", 5.45, -1.5, 4.0, 0.5),
        door("Gate", 2.7, 1.3),
        monster("Monster_K", -3.0, 1.6, colour="yellow", static=True),
        monocle(-3.0, 2.35),
        belt("Belt", -1.4, -2.6, left=False, speed=1.12),
        ground("Ledge", 0.9, -3.3, 1),
        button("Button", 0.9, -3.0),
        post("Stop", 1.5, -2.6, 1.2, 0.2),
        spike("Spike_B", 1.0, -1.0),
        waypoint("WayPoint_1", 2.3, 1.9),
        waypoint("WayPoint_2", 0.2, 1.9),
        waypoint("WayPoint_3", 0.2, 4.1),
        waypoint("WayPoint_4", 2.3, 4.1),
        cookie(2.3, 4.1, points=["WayPoint_1", "WayPoint_2", "WayPoint_3", "WayPoint_4"], speed=2.6),
        deadline(),
    ]
