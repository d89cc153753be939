"""Writes binary glTF. Models are built in game space; the file holds them mirrored in x, as glTF is right-handed."""
import io
import json
import struct
from dataclasses import dataclass, field

import numpy as np

from space import quaternion, vec

MIRROR_POINT = np.array([-1, 1, 1])
MIRROR_ROTATION = np.array([1, -1, -1, 1])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


@dataclass
class Material:
    name: str
    image: object = None
    alpha: str = "OPAQUE"


@dataclass
class Node:
    name: str
    parent: str = None
    position: tuple = (0, 0, 0)
    mesh: object = None
    material: Material = None


@dataclass
class Clip:
    """`positions` and `rotations` map a node's name to one local value (a vector, a matrix) for each time."""
    name: str
    times: list
    positions: dict = field(default_factory=dict)
    rotations: dict = field(default_factory=dict)


@dataclass
class Model:
    """`joints` maps each bone to its place in the bind pose, where no bone is rotated."""
    nodes: list
    joints: dict = field(default_factory=dict)
    clips: list = field(default_factory=list)

    def triangles(self):
        return sum(len(node.mesh.faces) for node in self.nodes if node.mesh)


class Writer:
    def __init__(self, model):
        self.model, self.blob, self.known = model, bytearray(), {}
        self.document = {"asset": {"version": "2.0"}, "scene": 0}
        self.index = {node.name: i for i, node in enumerate(model.nodes)}

    def save(self, path):
        for node in self.model.nodes:
            self.node(node)
        self.append("scenes", {"nodes": [i for i, node in enumerate(self.model.nodes) if not node.parent]})
        if self.model.joints:
            self.skin()
        for clip in self.model.clips:
            self.animation(clip)
        self.append("buffers", {"byteLength": len(self.blob)})
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 28 + len(text) + len(self.blob))
                         + struct.pack("<I4s", len(text), b"JSON") + text
                         + struct.pack("<I4s", len(self.blob), b"BIN") + self.blob)

    def append(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def view(self, data):
        entry = {"buffer": 0, "byteOffset": len(self.blob), "byteLength": len(data)}
        self.blob += data + bytes(-len(data) % 4)
        return self.append("bufferViews", entry)

    def accessor(self, values, kind="float32", bounds=False):
        values = np.asarray(values).astype(kind).reshape(len(values), -1)
        key = (kind, values.shape, bounds, values.tobytes())
        if key not in self.known:
            entry = {"bufferView": self.view(key[3]), "componentType": COMPONENT_TYPES[kind], "count": len(values),
                     "type": SHAPES[values.shape[1]]}
            if bounds:
                entry.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
            self.known[key] = self.append("accessors", entry)
        return self.known[key]

    def texture(self, image):
        if id(image) not in self.known:
            png = io.BytesIO()
            image.save(png, "PNG", optimize=True)
            source = self.append("images", {"bufferView": self.view(png.getvalue()), "mimeType": "image/png"})
            self.known[id(image)] = self.append("textures", {"source": source})
        return self.known[id(image)]

    def material(self, material):
        if material.name not in self.known:
            surface = {"metallicFactor": 0}
            if material.image:
                surface["baseColorTexture"] = {"index": self.texture(material.image)}
            self.known[material.name] = self.append(
                "materials", {"name": material.name, "pbrMetallicRoughness": surface, "alphaMode": material.alpha})
        return self.known[material.name]

    def node(self, node):
        entry = {"name": node.name, "translation": (MIRROR_POINT * node.position).astype(float).round(5).tolist()}
        if children := [i for i, other in enumerate(self.model.nodes) if other.parent == node.name]:
            entry["children"] = children
        if node.mesh:
            entry["mesh"] = self.mesh(node)
            if any(node.mesh.weights):
                entry["skin"] = 0
        self.append("nodes", entry)

    def mesh(self, node):
        mesh = node.mesh
        attributes = {"POSITION": self.accessor(MIRROR_POINT * mesh.points, bounds=True),
                      "NORMAL": self.accessor(MIRROR_POINT * mesh.normals),
                      "TEXCOORD_0": self.accessor(mesh.uvs), "COLOR_0": self.accessor(linear(mesh.colours))}
        if any(mesh.weights):
            bones = list(self.model.joints)
            pad = lambda values: (list(values) + [0] * 4)[:4]
            attributes["JOINTS_0"] = self.accessor([pad(map(bones.index, w)) for w in mesh.weights], "uint8")
            attributes["WEIGHTS_0"] = self.accessor([pad(w.values()) for w in mesh.weights])
        indices = self.accessor(np.array(mesh.faces)[:, ::-1].ravel(), "uint16")
        primitive = {"attributes": attributes, "indices": indices, "material": self.material(node.material)}
        return self.append("meshes", {"name": node.name, "primitives": [primitive]})

    def skin(self):
        inverse = np.tile(np.eye(4), (len(self.model.joints), 1, 1))
        inverse[:, 3, :3] = -MIRROR_POINT * np.array(list(self.model.joints.values()))
        self.append("skins", {"joints": [self.index[name] for name in self.model.joints],
                              "inverseBindMatrices": self.accessor(inverse)})

    def animation(self, clip):
        tracks = [(name, "translation", MIRROR_POINT * values) for name, values in clip.positions.items()]
        tracks += [(name, "rotation", MIRROR_ROTATION * continuous(values)) for name, values in clip.rotations.items()]
        times = self.accessor(clip.times, bounds=True)
        self.append("animations", {
            "name": clip.name,
            "samplers": [{"input": times, "output": self.accessor(values.round(5))} for _, _, values in tracks],
            "channels": [{"sampler": i, "target": {"node": self.index[name], "path": path}}
                         for i, (name, path, _) in enumerate(tracks)]})


def linear(colours):
    """Colours are chosen as displayed; glTF stores amounts of light. Alpha stays as it is."""
    colours = np.clip(vec(colours), 0, 1)
    shown = colours[:, :3]
    colours[:, :3] = np.where(shown <= 0.04045, shown / 12.92, ((shown + 0.055) / 1.055) ** 2.4)
    return colours


def continuous(matrices):
    """Quaternions for a run of rotations, each on the near side of the one before."""
    run = [np.array([0, 0, 0, 1])]
    for q in map(quaternion, matrices):
        run.append(q if np.dot(q, run[-1]) >= 0 else -q)
    return np.array(run[1:])
