"""The batting tutorial's teaching aids."""
import items
from svg import (AMBER, BLUE, INK, NAVY, SKY, WHITE, YELLOW, circle, document, horizontal, icon_at, line, outline, path,
                 place, rect, ring, solid, vertical)

SKIN, SKIN_SHADE, SKIN_LINE = "#F0B787", "#D9935F", "#A5643A"


def palm():
    """A left hand behind the phone's edge, rising from the bottom of the picture."""
    return (path("M18 400C22 340 30 290 48 236 60 196 84 150 120 140 150 134 170 160 190 220 216 270 230 300 196 326"
                 "C170 346 156 370 150 400Z", vertical(140, 400, SKIN, SKIN_SHADE), **outline(SKIN_LINE, 4))
            + path("M8 400L14 366 168 378 162 400Z", BLUE, **outline(NAVY, 4)) + line("M15 367L166 379", YELLOW, 8))


def thumb():
    return (path("M62 290C72 252 108 226 150 200 176 184 200 208 182 230 164 252 146 268 142 306 124 334 76 330 62 290Z",
                 vertical(190, 330, SKIN, "#E2A26F"))
            + line("M74 264C90 240 118 220 150 200 176 184 200 208 182 230 164 252 146 268 142 300", SKIN_LINE, 4)
            + path("M152 208C166 198 182 208 174 220 164 232 142 218 152 208Z", "#FBDCC4"))


def phone():
    """Held sideways, with a thumb on each stick."""
    def both(hand):
        return hand + place(hand, 640, flip=True)

    screen = (rect(112, 44, 416, 226, vertical(44, 130, "#3B3A8C", "#E77F7A"), 18)
              + path("M112 120H528V252Q528 270 510 270H130Q112 270 112 252Z", vertical(120, 270, "#2F9447", "#49B85A"))
              + rect(112, 98, 416, 24, NAVY) + path("M298 132H342L384 270H256Z", "#E3CB8F")
              + line("M282 196H358", WHITE, 3) + icon_at(items.stumps(), 320, 150, 78))
    stick = circle(178, 206, 46, INK, opacity=0.35) + ring(178, 206, 46, YELLOW, 5)
    return (both(palm()) + rect(96, 30, 448, 254, INK, 32, **outline(SKY, 4)) + screen + both(stick) + both(thumb()))


def arrow(track, head):
    ink = horizontal(8, 120, AMBER, YELLOW)
    return (line(track, NAVY, 20) + place(solid("M0 -19L22 0 0 19Z", NAVY, 11), *head)
            + line(track, ink, 14) + place(solid("M0 -19L22 0 0 19Z", YELLOW, 5), *head))


def sprites():
    yield "tutorial/phone", document(phone(), 640, 400)
    yield "tutorial/arrow", document(arrow("M12 64H98", (98, 64)))
    yield "tutorial/curved_arrow", document(arrow("M12 84Q56 84 96 56", (96, 56, 1, -35)))
