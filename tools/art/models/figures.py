"""The cricketer in each of his kits."""
import atlas
import batting
import body
import bowling
import fielding
import keeping
import kit
import props
from gltf import Material, Model, Node
from jerseys import JERSEYS, face_texture, jersey_texture
from mesh import Mesh
from skeleton import ARM_LINE, ARM_TOP, HAND_SPACING, JOINTS, PALM, bone_nodes
from space import vec

HERO, NEAR, FAR = 1.2, 0.85, 0.6
# The game puts the ball at these offsets from a bowler's and a fielder's RightIndex; it should lie in the palm.
HELD_BALL, CAUGHT_BALL = vec(0, 0.05, 0.016), vec(0.067, 0.069, 0.02)


def figure(jersey, parts, clips, with_bat=False):
    """`parts` maps a node's name to its mesh and the name of its material."""
    materials = {"Jersey": Material("Jersey", jersey_texture(JERSEYS[jersey])),
                 "Skin": Material("Skin", face_texture())}
    nodes = bone_nodes() + [Node(name, mesh=mesh, material=materials[material])
                            for name, (mesh, material) in parts.items()]
    nodes.append(Node("Shadow", mesh=body.silhouette(), material=materials["Skin"]))
    nodes.append(Node("RightPalm", "RightHand", ARM_LINE * 0.1 - ARM_TOP * 0.07))
    if with_bat:
        nodes.append(Node("Bat", "LeftHand", ARM_LINE * vec(-PALM, PALM, 0), props.bat(), props.bat_material()))
        nodes += [Node("RightFist", "RightHand", ARM_LINE * PALM), Node("BottomGrip", "Bat", vec(0, 0, HAND_SPACING))]
    return Model(nodes, JOINTS, list(clips))


def batting_kit(hat):
    return {"Body": (body.clothes(HERO), "Jersey"), "Skin": (body.skin(HERO), "Skin"),
            "Guards": (Mesh(hat, kit.pads(HERO), kit.batting_gloves(HERO)), "Jersey")}


def fielding_kit(detail):
    return {"Body": (Mesh(body.clothes(detail), kit.cap(detail)), "Jersey"),
            "Skin": (Mesh(body.skin(detail), body.hands(detail)), "Skin")}


def batsman():
    parts = dict(batting_kit(kit.helmet(HERO)), PartnerSkin=(body.skin(HERO), "Skin"), PartnerBeard=(body.beard(HERO),
                                                                                                     "Skin"),
                 Hands=(body.hands(FAR, 0.75), "Skin"))
    return figure(0, parts, [*batting.crease_clips(), *batting.reaction_clips()], with_bat=True)


def menu_figure():
    return figure(0, batting_kit(kit.cap(HERO)), batting.reaction_clips(), with_bat=True)


def keeper():
    worn = Mesh(body.clothes(NEAR), kit.cap(NEAR), kit.keeping_gloves(NEAR),
                kit.pads(NEAR, top=0.74, region=atlas.SLEEVE))  # White pads would hide the ball.
    return figure(1, {"Body": (worn, "Jersey"), "Skin": (body.skin(NEAR), "Skin")}, keeping.clips())


def bowler():
    model = figure(1, fielding_kit(NEAR), bowling.clips())
    model.nodes.append(Node("RightIndex", "RightPalm", -HELD_BALL))
    return model


def fielder():
    model = figure(1, fielding_kit(FAR), fielding.clips())
    model.nodes.append(Node("RightIndex", "RightPalm", -CAUGHT_BALL))
    return model
