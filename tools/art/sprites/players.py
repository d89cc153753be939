"""Full-length cricketers in action for the large pictures. The origin is on the ground; they stand about 700 tall."""
import items
from people import AVATARS, both_sides, hand, head, heading, limb, shade
from svg import INK, SILVER, WHITE, YELLOW, darker, ellipse, horizontal, icon_at, lighter, line, outline, path, place, rect, solid, star


def _leg(colour, hip, knee, ankle, toe_turn, padded):
    shoe = (path("M-24 -14H20C34 4 70 6 72 28H-28Z", WHITE) + line("M-26 29H70", INK, 7) + line("M2 2L12 18M18 2L28 18", colour, 5))
    body = limb(hip, knee, 45, 33, colour) + limb(knee, ankle, 33, 21, colour) + place(shoe, *ankle, turn=toe_turn)
    if padded:
        pad = (path("M-27 -6L-38 -150C-42 -216 42 -216 38 -150L27 -6Q0 -16 -27 -6Z", horizontal(-38, 38, WHITE, WHITE, SILVER[1]))
               + line("M-13 -20L-17 -112M0 -22V-112M13 -20L17 -112M-33 -122H33M-35 -140H35M-34 -158H34", SILVER[1], 4))
        body += place(pad, *ankle, turn=heading(ankle, knee))
    return body


def _arm(look, shoulder, elbow, wrist, grip):
    hem = tuple(s + (e - s) * 0.5 for s, e in zip(shoulder, elbow))
    body = limb(shoulder, elbow, 26, 21, look.skin) + limb(elbow, wrist, 21, 15, look.skin)
    body += limb(shoulder, hem, 32, 28, lighter(look.colour, 0.1)) + place(rect(-29, -28, 58, 24, YELLOW, 5), *hem, turn=heading(shoulder, elbow))
    if grip == "glove":
        palm = rect(-24, -44, 48, 50, WHITE, 16, **outline(SILVER[2], 2)) + line("M-11 -40V-18M0 -42V-18M11 -40V-18", SILVER[1], 4) + rect(-20, -2, 40, 12, look.colour, 4)
    else:
        palm = place(hand(look.skin, grip), scale=0.62)
    return body + place(palm, *wrist, turn=heading(elbow, wrist))


def _torso(look, hips, lean):
    colour = look.colour
    shirt = (rect(-19, -246, 38, 60, shade(look.skin), 12)
             + path("M-24 -214L-66 -198C-84 -180 -62 -90 -56 6Q0 24 56 6C62 -90 84 -180 66 -198L24 -214 0 -186Z",
                    horizontal(-70, 70, lighter(colour, 0.2), colour, darker(colour, 0.2)))
             + path("M-61 -60L70 -140 65 -108 -58 -32Z", YELLOW) + both_sides(line("M24 -214L0 -184", YELLOW, 8)) + solid(star(-30, -150, 11, 5), WHITE, 2))
    return place(shirt, *hips, turn=lean)


def _shadow(x, width):
    return ellipse(x, 0, width, 22, INK, opacity=0.35)


def batsman():
    """The follow-through of a lofted drive."""
    look, trousers = AVATARS[0], darker(AVATARS[0].colour, 0.3)
    return (_shadow(0, 290) + _leg(darker(trousers, 0.2), (-20, -290), (-92, -140), (-226, -66), 48, True)
            + _leg(trousers, (24, -296), (146, -204), (160, -32), 0, True) + _torso(look, (0, -306), 10)
            + place(head(look), 52, -590, 0.56, 4) + icon_at(items.upright_bat(), 326, -690, 370, 214)
            + _arm(look, (92, -476), (190, -486), (238, -574), "glove") + _arm(look, (-22, -486), (96, -438), (208, -534), "glove"))


def bowler():
    """The delivery stride, arm at the top."""
    look, trousers = AVATARS[1], darker(AVATARS[1].colour, 0.4)
    return (_shadow(0, 290) + _leg(darker(trousers, 0.2), (-20, -310), (-116, -172), (-268, -160), 84, False)
            + _leg(trousers, (22, -314), (112, -184), (184, -38), -8, False)
            + _arm(look, (88, -492), (190, -450), (176, -356), "fist") + _torso(look, (0, -326), 9)
            + icon_at(items.ball("#F4F6FB", "#2F8F55"), -52, -786, 56) + _arm(look, (-26, -508), (-62, -624), (-56, -732), "fist")
            + place(head(look, "stern"), 50, -610, 0.56, 8))


def champion():
    """Holding the cup aloft."""
    look, trousers = AVATARS[2], darker(AVATARS[2].colour, 0.4)
    legs = both_sides(_leg(trousers, (22, -300), (62, -170), (88, -32), 0, False))
    arms = both_sides(_arm(look, (60, -482), (122, -580), (66, -672), "fist"))
    return (_shadow(0, 220) + legs + _torso(look, (0, -306), 0) + place(head(look, "joy"), 0, -588, 0.56)
            + icon_at(items.trophy(), 0, -776, 204) + icon_at(items.ball(), 240, -20, 50) + arms)
