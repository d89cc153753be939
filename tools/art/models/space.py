"""Vectors and rotations in game space: left-handed, y up, Euler degrees applied z, x, y."""
import numpy as np

X, Y, Z = np.eye(3)


def vec(*values):
    return np.array(values[0] if len(values) == 1 else values, dtype=float)


def unit(v):
    v = np.asarray(v, dtype=float)
    return v / np.maximum(np.linalg.norm(v, axis=-1, keepdims=True), 1e-9)


def lerp(a, b, t):
    return vec(a) + (vec(b) - vec(a)) * t


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def perpendicular(v, axis):
    """The unit part of v that is square to the unit vector axis."""
    return unit(v - axis * np.dot(v, axis))


def euler(pitch=0, yaw=0, roll=0):
    (cx, cy, cz), (sx, sy, sz) = (f(np.radians([pitch, yaw, roll])) for f in (np.cos, np.sin))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def look(forward, up):
    """The rotation that takes +z to forward, and +y as near to up as it can."""
    forward = unit(forward)
    up = perpendicular(vec(up), forward)
    return np.column_stack([np.cross(up, forward), up, forward])


def swing(start, end):
    """The shortest rotation from one unit vector to another."""
    cross = np.outer(end, start) - np.outer(start, end)
    return np.eye(3) + cross + cross @ cross / (1 + np.dot(start, end))


def quaternion(m):
    """A rotation matrix as (x, y, z, w)."""
    k = np.array([
        [1 + m[0, 0] - m[1, 1] - m[2, 2], m[0, 1] + m[1, 0], m[0, 2] + m[2, 0], m[2, 1] - m[1, 2]],
        [m[0, 1] + m[1, 0], 1 - m[0, 0] + m[1, 1] - m[2, 2], m[1, 2] + m[2, 1], m[0, 2] - m[2, 0]],
        [m[0, 2] + m[2, 0], m[1, 2] + m[2, 1], 1 - m[0, 0] - m[1, 1] + m[2, 2], m[1, 0] - m[0, 1]],
        [m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1], 1 + np.trace(m)]])
    return unit(k[np.argmax(np.diag(k))])


def bend_limb(root, goal, upper, lower, pole):
    """Two-bone inverse kinematics: the middle joint, the end joint and the axis of the hinge."""
    line = unit(goal - root)
    reach = np.clip(np.linalg.norm(goal - root), 0.12, (upper + lower) * 0.997)
    along = (upper * upper - lower * lower + reach * reach) / (2 * reach)
    out = perpendicular(vec(pole), line)
    return root + line * along + out * np.sqrt(upper * upper - along * along), root + line * reach, np.cross(line, out)


def rgb(code):
    return vec([int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)])
