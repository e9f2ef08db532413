"""Tale 5's flights: Level_5_18 .. Level_5_23 (written by tools/levels/make_tale.py 5)."""

from levels import (attachment, belt, button, cookie, crate, deadline, door, elevator, floor,
                    ground, hand, header, heroine, jenny, jumper, junior, mirrored, monocle,
                    monster, mover, pillar, portal, post, senior, slab, spike, spikes, stone,
                    tutorial, waypoint, register)

TALE = 5
LEVELS = {}


def level(number, comment, waives=None):
    return register(LEVELS, number, comment, waives)


# Heights on the usual floor: the ground's top is -3.5, Senior's top -2.3. A box monster on
# Senior sits at -1.82. A spring monster standing on the ground sits at -3.0.


@level(18, "Junior sits on two monsters: pop the blue one and he tips into the berry portal, "
           "drops onto the spring on the far side and flies back onto Senior; the yellow one "
           "tips him into the dark. The green gate on his way stays shut until the ice "
           "monster has ridden the slow belt onto the button; the cookie sweeps his landing.")
def level_18():
    return header(2, tale=TALE) + [
        ground("Ground_S", -1.2, -3.8, 2),
        senior(-1.2),
        post("Wall", 0.05, -2.4, 2.2, 0.5),
        monster("Monster_L", -0.72, 2.4, colour="blue", static=True),
        monster("Monster_R", 0.72, 2.4, colour="yellow", static=True),
        junior(0.0, 3.35, jump=375),
        portal("Portal_A", -0.75, 0.8, "Portal_B", colour="berry"),
        portal("Portal_B", -5.6, 2.3, "Portal_A", colour="berry"),
        jumper("Jumper_L", -5.6, -2.6, rotation=-28),
        door("Gate", -3.3, -0.6, colour="Green"),
    ] + spikes("Spike", [-4.4, -3.4], -3.3) + [
        belt("Belt", 3.3, 3.2, speed=0.65),
        post("Wall_E", 1.15, 3.8, 0.8, 0.3),
        monster("IceMonster", 1.8, 4.1, ice=True),
        ground("Shelf_B", 5.9, 2.75, 1),
        button("Button", 5.9, 3.05, colour="Green"),
        post("Stop", 6.5, 3.65, 1.2, 0.2),
        waypoint("WayPoint_1", -3.0, -0.9),
        cookie(2.6, -0.9, points=["WayPoint_1"], speed=3.0, delay=0.1),
        deadline(),
    ]


@level(19, "Jenny's flight waits on a chain: pop the yellow monster and the monocle drops "
           "through the berry portals onto the slow belt, which brings it to the button that "
           "lifts the red gate. Only then pop Jenny's monster: the spring throws her through "
           "the orange portals onto the hat, as the cookie circles the far one.")
def level_19():
    return header(2, tale=TALE) + mirrored([
        monster("Monster_J", -5.6, -1.4, colour="blue", static=True),
        heroine(-5.6, -0.55),
        jumper("Jumper", -5.6, -3.0, rotation=-30),
    ] + spikes("Spike_J", [-5.6], -3.3) + [
        portal("Portal_A", -1.6, -0.9, "Portal_B", colour="orange"),
        portal("Portal_B", 1.5, 3.2, "Portal_A", colour="orange"),
        ground("Ground_S", 4.2, -3.8, 2),
        senior(4.2, hat=True),
        post("Wall", 5.45, -1.5, 4.0, 0.5),
        door("Gate", 2.7, 1.3),
        monster("Monster_K", -4.4, 3.2, colour="yellow", static=True),
        monocle(-4.4, 3.95),
        portal("Portal_C", -4.4, 1.9, "Portal_D", colour="berry"),
        portal("Portal_D", -3.3, 3.0, "Portal_C", colour="berry"),
        belt("Belt", -1.4, -2.6, left=False, speed=1.1),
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
    ])


@level(20, "Two ways down from the two monsters: clear the yellow slide and pop the blue one, "
           "and Junior drops through the orange portals straight onto Senior, but misses the "
           "cookie. The long way gets it: turn the belt, wait for the ice monster to lift the "
           "green gate, then pop the red one and ride the blue portals and the spring home.")
def level_20():
    return header(2, tale=TALE) + mirrored([
        ground("Ground_S", -1.2, -3.8, 2),
        senior(-1.2),
        post("Wall", 0.05, -2.4, 2.2, 0.5),
        monster("Monster_L", -0.72, 2.4, colour="red", static=True),
        monster("Monster_R", 0.72, 2.4, colour="blue", static=True),
        junior(0.0, 3.35, jump=375),
        portal("Portal_A", -0.75, 0.8, "Portal_B"),
        portal("Portal_B", -5.6, 2.3, "Portal_A"),
        portal("Portal_C", 0.9, -1.1, "Portal_D", colour="orange"),
        portal("Portal_D", -0.7, -0.5, "Portal_C", colour="orange"),
        monster("Monster_M", 1.45, 0.2, colour="yellow", shape="wide", static=True, rotation=-40),
        jumper("Jumper_L", -5.6, -2.6, rotation=-28),
        door("Gate", -3.3, -0.6, colour="Green"),
    ] + spikes("Spike", [-4.4, -3.4], -3.3) + [
        belt("Belt", 3.3, 3.2, speed=0.7),
        post("Wall_E", 1.15, 3.8, 0.8, 0.3),
        monster("IceMonster", 1.8, 4.1, ice=True),
        ground("Shelf_B", 5.9, 2.75, 1),
        button("Button", 5.9, 3.05, colour="Green"),
        post("Stop", 6.5, 3.65, 1.2, 0.2),
        waypoint("WayPoint_1", -1.6, -0.9),
        cookie(-4.4, -0.9, points=["WayPoint_1"], speed=2.0, delay=0.1),
        deadline(),
    ])


@level(21, "Up to Senior's ledge: Jenny must leave the spring rising, so the orange portal "
           "catches her on the way up and throws her out high over the red gate onto the hat. "
           "The gate lifts only when the ice monster has ridden the slow belt onto the button; "
           "the cookie circles the portal's mouth.")
def level_21():
    return header(2, tale=TALE) + [
        monster("Monster_J", -5.5, -1.4, colour="blue", static=True),
        heroine(-5.5, -0.55),
        jumper("Jumper", -5.5, -3.0, rotation=-30),
    ] + spikes("Spike_J", [-5.5], -3.3) + [
        portal("Portal_A", -4.4, -0.6, "Portal_B", colour="orange"),
        portal("Portal_B", 0.4, 2.5, "Portal_A", colour="orange"),
        ground("Ground_S", 4.3, 0.2, 2),
        senior(4.3, 1.1, hat=True),
        post("Wall", 5.55, 2.0, 4.0, 0.5),
        door("Gate", 2.1, 2.2),
        belt("Belt", -2.9, 3.0, left=False, speed=0.69),
        post("Wall_E", -0.75, 3.6, 0.8, 0.3),
        monster("IceMonster", -1.4, 3.9, ice=True),
        ground("Shelf_B", -5.8, 2.0, 1),
        button("Button", -5.8, 2.3),
        post("Lip", -6.3, 2.55, 0.5, 0.1),
        waypoint("WayPoint_1", 1.2, 1.6),
        waypoint("WayPoint_2", -0.6, 1.6),
        waypoint("WayPoint_3", -0.6, 4.3),
        waypoint("WayPoint_4", 1.2, 4.3),
        cookie(1.2, 4.3, points=["WayPoint_1", "WayPoint_2", "WayPoint_3", "WayPoint_4"], speed=2.4),
        deadline(),
    ]


@level(22, "A flight across the whole sky: let Junior's wings go and the steep spring throws "
           "him over the screen onto Senior, but the red gate at the top of his flight stays "
           "shut until the ice monster has ridden the slow belt onto the button. Let him go "
           "too soon and he falls into the spikes; the cookie sweeps his way down.")
def level_22():
    return header(2, tale=TALE) + [
        junior(-5.5, 3.3, fly=True, jump=375),
        jumper("Jumper_J", -5.5, 0.3, rotation=-45),
        spike("Spike_J", -5.5, -3.3),
        ground("Ground_S", 3.2, -3.8, 2),
        senior(3.2),
        post("Wall", 4.45, -1.5, 4.0, 0.5),
        door("Gate", -1.2, 1.6),
    ] + spikes("Spike", [-2.3, -1.3, -0.3], -3.3) + [
        belt("Belt", 3.2, 3.0, left=False, speed=0.67),
        post("Wall_E", 5.35, 3.6, 0.8, 0.3),
        monster("IceMonster", 4.7, 3.9, ice=True),
        ground("Shelf_B", 0.65, 2.85, 1),
        button("Button", 0.65, 3.15),
        post("Lip", 0.2, 3.4, 0.5, 0.1),
        waypoint("WayPoint_1", -1.6, 0.0),
        cookie(4.4, 0.0, points=["WayPoint_1"], speed=3.2, delay=0.1),
        deadline(),
    ]


@level(23, "The last flight, and a choice: pop the spring first and Jenny drops through the "
           "berry portals straight onto the hat, but never meets the cookie. For the cookie "
           "keep the spring: turn the belt, wait for the ice monster to lift the red gate, then "
           "pop her monster and the spring throws her over the whole screen, past the cookie.")
def level_23():
    return header(2, tale=TALE) + mirrored([
        monster("Monster_J", -5.5, 2.4, colour="blue", static=True),
        heroine(-5.5, 3.25),
        jumper("Jumper_J", -5.5, 0.3, rotation=-45),
        portal("Portal_C", -5.5, -1.6, "Portal_D", colour="berry"),
        portal("Portal_D", 2.2, 1.4, "Portal_C", colour="berry"),
        ground("Ground_S", 2.2, -3.8, 2),
        senior(2.2, hat=True),
        post("Wall", 3.45, -1.5, 4.0, 0.5),
        door("Gate", -1.2, 1.6),
    ] + spikes("Spike", [-2.3, -1.3, -0.3], -3.3) + [
        belt("Belt", 3.2, 3.0, left=False, speed=0.63),
        post("Wall_E", 5.35, 3.6, 0.8, 0.3),
        monster("IceMonster", 4.7, 3.9, ice=True),
        ground("Shelf_B", 0.65, 2.85, 1),
        button("Button", 0.65, 3.15),
        post("Lip", 0.2, 3.4, 0.5, 0.1),
        waypoint("WayPoint_1", -3.3, 0.6),
        cookie(-3.3, 4.3, points=["WayPoint_1"], speed=2.0, delay=0.1),
        deadline(),
    ])
