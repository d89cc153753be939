"""The match screens' own pictures: the result banners and the two-player HUD's bottom bar."""
from svg import BLUE, GREEN, NAVY, RED, WHITE, YELLOW, darker, document, lighter, line, path, solid, vertical


def banner(colour):
    """A ribbon with swallow tails, 840 by 150."""
    tails = "M8 44H150V142H8L46 93ZM832 44H690V142H832L794 93Z"
    folds = "M104 120H150V142ZM736 120H690V142Z"
    return (solid(tails, darker(colour, 0.38)) + path(folds, darker(colour, 0.65))
            + solid("M104 8H736V120H104Z", vertical(4, 124, lighter(colour, 0.12), darker(colour, 0.22)))
            + line("M120 16H720M120 112H720", WHITE, 3, opacity=0.35))


def bottom_bar(colour):
    """A tab that rises from the bottom of the screen, 640 by 72."""
    return (path("M0 72L30 4H610L640 72Z", vertical(0, 72, darker(colour, 0.4), NAVY), opacity=0.94)
            + line("M3 72L32 4H608L637 72", YELLOW, 4))


def sprites():
    yield "match/banner_win", document(banner(GREEN), 840, 150)
    yield "match/banner_loss", document(banner(RED), 840, 150)
    yield "match/bar_batting", document(bottom_bar(BLUE), 640, 72)
    yield "match/bar_bowling", document(bottom_bar(RED), 640, 72)
