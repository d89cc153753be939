/*
 * Gives a hidden object a picture, a texture and a sound that do not exist, and checks that each
 * is reported by its file name without being drawn or played.
 */
#include <gmock/gmock.h>

#include "Journey.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/FatalError.h"
#include "engine/device/Audio.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace brix {
namespace {

using ::testing::HasSubstr;
using MissingAssets = Journey;

TEST_F(MissingAssets, AreReportedThoughHiddenAndNeverDrawnOrHeard) {
    Do("wait 1");
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    hidden.Add<Image>().sprite = Sprite{"no/picture"};
    hidden.Add<MeshRenderer>(nullptr, Material::Overlay({}, Texture{"no_texture"}));
    auto& speaker = hidden.Add<AudioSource>();
    speaker.clip = AudioClip{"no_sound"};

    Do("wait 2");
    // Exactly three errors must come, in whatever order, so one repeated in a later frame would
    // fail this too.
    EXPECT_THAT(Diagnostics::TakeErrors(),
                ::testing::UnorderedElementsAre(HasSubstr("no/picture.svg"), HasSubstr("no_texture.png"),
                                                HasSubstr("no_sound.wav")));
    // Playing the sound outright is not merely reported: it throws.
    EXPECT_THROW(speaker.PlayOneShot(AudioClip{"no_sound"}), FatalError);
}

}  // namespace
}  // namespace brix
