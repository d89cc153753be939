"""Triangle meshes and the few shapes that everything is made of."""
from dataclasses import dataclass, field

import numpy as np

from space import X, Z, look, unit, vec

WHITE = (1, 1, 1)


class Mesh:
    """Vertices carry a position, normal, texture point, colour and {bone: weight}."""

    def __init__(self, *parts):
        self.points, self.normals, self.uvs, self.colours, self.weights, self.faces = [], [], [], [], [], []
        for part in parts:
            self.add(part)

    def add(self, other):
        self.faces += [tuple(i + len(self.points) for i in face) for face in other.faces]
        for name in ("points", "normals", "uvs", "colours", "weights"):
            getattr(self, name).extend(getattr(other, name))
        return self

    def vertex(self, point, normal, uv, colour, weights=None):
        self.points.append(vec(point))
        self.normals.append(vec(normal))
        self.uvs.append(tuple(uv))
        self.colours.append(tuple(colour))
        self.weights.append(weights or {})

    def moved(self, offset=(0, 0, 0), rotation=np.eye(3), scale=1):
        copy = Mesh(self)
        copy.points = [rotation @ (p * scale) + offset for p in self.points]
        copy.normals = [rotation @ unit(n / scale) for n in self.normals]
        return copy

    def bound(self, bone):
        self.weights = [{bone: 1}] * len(self.points)
        return self

    def painted(self, colour=None, uv=None):
        if colour is not None:
            self.colours = [tuple(colour(p) if callable(colour) else colour) for p in self.points]
        if uv is not None:
            self.uvs = [tuple(uv)] * len(self.points)
        return self

    def mirrored(self):
        """The other side of the body: x negated, left and right bones swapped."""
        swap = lambda bone: bone.replace("Right", "Left") if "Right" in bone else bone.replace("Left", "Right")
        copy = Mesh(self)
        copy.points = [p * (-1, 1, 1) for p in self.points]
        copy.normals = [n * (-1, 1, 1) for n in self.normals]
        copy.weights = [{swap(bone): w for bone, w in weights.items()} for weights in self.weights]
        copy.faces = [face[::-1] for face in self.faces]
        return copy

    def paired(self):
        return Mesh(self, self.mirrored())

    def inverted(self):
        copy = Mesh(self)
        copy.normals = [-n for n in self.normals]
        copy.faces = [face[::-1] for face in self.faces]
        return copy

    def smoothed(self):
        """Averages normals over the faces that meet at each place, across seams too."""
        place = [tuple(np.round(p, 5) + 0.0) for p in self.points]
        sums = {key: np.zeros(3) for key in place}
        for face in self.faces:
            for i in face:
                sums[place[i]] += self.face_normal(face)
        self.normals = [unit(sums[key] + (0, 1e-12, 0)) if sums[key].any() else vec(0, 1, 0) for key in place]
        return self

    def face_normal(self, face):
        a, b, c = (self.points[i] for i in face)
        return np.cross(b - a, c - a)


@dataclass
class Ring:
    """One cross-section of a loft. `v` is its texture row, 0 to 1."""
    centre: tuple
    width: float
    depth: float
    weights: dict = field(default_factory=dict)
    v: float = 0
    colour: tuple = WHITE


def skin_grid(rows, uvs, colours, weights):
    """A smooth surface through rows of points, facing away from its own middle."""
    mesh, columns = Mesh(), len(rows[0])
    for r, row in enumerate(rows):
        for c, point in enumerate(row):
            mesh.vertex(point, (0, 1, 0), uvs[r][c], colours[r], weights[r])
    for a in (r * columns + c for r in range(len(rows) - 1) for c in range(columns - 1)):
        mesh.faces += [(a, a + 1, a + columns + 1), (a, a + columns + 1, a + columns)]
    mesh.faces = [face for face in mesh.faces if np.linalg.norm(mesh.face_normal(face)) > 1e-10]
    middle = np.mean(mesh.points, axis=0)
    outward = sum(np.dot(mesh.face_normal(face), mesh.points[face[0]] - middle) for face in mesh.faces)
    return (mesh if outward > 0 else mesh.inverted()).smoothed()


def loft(rings, sides, region=(0, 0, 1, 1), axes=(X, Z), square=2.0, arc=(0, 360), shape=None):
    """A tube through the rings. `square` above 2 squares the section off; `shape` may move each point."""
    u0, v0, u1, v1 = region
    shares = np.linspace(0, 1, sides + 1)
    angles = np.radians(arc[0] + shares * (arc[1] - arc[0]))
    across, along = (np.sign(f) * np.abs(np.round(f, 9)) ** (2 / square) for f in (np.cos(angles), np.sin(angles)))
    rows = [[vec(ring.centre) + axes[0] * ring.width * a + axes[1] * ring.depth * b for a, b in zip(across, along)]
            for ring in rings]
    if shape:
        rows = [[shape(point) for point in row] for row in rows]
    uvs = [[(u0 + (u1 - u0) * s, v0 + (v1 - v0) * ring.v) for s in shares] for ring in rings]
    return skin_grid(rows, uvs, [ring.colour for ring in rings], [ring.weights for ring in rings])


def lathe(profile, sides, colour=WHITE):
    """Turns (radius, height) pairs about the y axis."""
    return loft([Ring((0, y, 0), r, r, colour=colour) for r, y in profile], sides)


def ellipsoid(centre, radii, sides=8, rows=5, colour=WHITE):
    angles = np.linspace(0, np.pi, rows + 1)
    return lathe(zip(np.round(np.sin(angles), 9), np.cos(angles)), sides, colour).moved(vec(centre), scale=vec(radii))


def tube(path, radius, sides=4, colour=WHITE, up=(0.01, 1, 0.02)):
    """A wire along a path of points; `radius` is one number or one for each point."""
    path = vec(path)
    radii = np.broadcast_to(radius, len(path))
    angles = np.linspace(0, 2 * np.pi, sides + 1)
    frames = [look(tangent, up) for tangent in np.gradient(path, axis=0)]
    rows = [[point + frame @ vec(np.cos(a), np.sin(a), 0) * r for a in angles]
            for point, frame, r in zip(path, frames, radii)]
    return skin_grid(rows, [[(0, 0)] * (sides + 1)] * len(rows), [colour] * len(rows), [{}] * len(rows))


def polygon(points, facing, colours=WHITE, uvs=None):
    """A flat convex face, wound to be seen from the `facing` side."""
    mesh = Mesh()
    colours = np.broadcast_to(vec(colours), (len(points), 3))
    for i, point in enumerate(points):
        mesh.vertex(point, facing, uvs[i] if uvs is not None else (0, 0), colours[i])
    mesh.faces = [(0, i, i + 1) for i in range(1, len(points) - 1)]
    normal = unit(sum(mesh.face_normal(face) for face in mesh.faces))
    mesh.normals = [normal] * len(points)
    return mesh if np.dot(normal, facing) > 0 else mesh.inverted()
