"""Where things lie in a jersey texture: regions as (u0, v0, u1, v1), flat colours as one texture point."""
SHIRT = (0, 0.01, 1, 0.49)
SLEEVE = (0.01, 0.51, 0.49, 0.65)
PAD = (0.01, 0.67, 0.49, 0.89)
TROUSERS = (0.51, 0.51, 0.99, 0.89)
SWATCH_TOP = 0.91
SWATCHES = ("main", "second", "trim", "trousers", "hat", "white")


def swatch(name):
    return (SWATCHES.index(name) + 0.5) / len(SWATCHES), (1 + SWATCH_TOP) / 2


def flat(name):
    return swatch(name) * 2
