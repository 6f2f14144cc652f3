#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace brenvale {

class AlphaGroup;
class Graphic;
class Material;
class Renderer;
class SpriteRenderer;
class WorldText;

/// Colour and alpha of everything that is drawn. `nomeProprietaColore` names a colour of a material. When
/// it is empty, a read takes the first of the common names that the material has and a write sets them all.
namespace VelmoFramework {

inline constexpr std::array<std::string_view, 4> nomiComuniColoriMaterials{"_BaseColor", "_Color",
                                                                           "_TintColor", "_Colore"};

/// White when the material lacks the property.
Color GetColore(const Material& materiale, std::string_view nomeProprietaColore = {});
/// One for each shared material.
std::vector<Color> GetColori(Ref<Renderer> renderer, std::string_view nomeProprietaColore = {});

void SetColore(Material& materiale, Color colore, std::string_view nomeProprietaColore = {});
/// Without `istanziaNuovoMaterial` every renderer that shares the materials changes.
void SetColore(Ref<Renderer> renderer, Color colore, bool istanziaNuovoMaterial = true,
               std::string_view nomeProprietaColore = {});
void SetColore(Ref<SpriteRenderer> spriteRenderer, Color colore);

/// 1, with a warning, when the material lacks the property.
float GetAlpha(const Material& materiale, std::string_view nomeProprietaColore = {});
/// One for each shared material; 1, with no warning, where the property is missing.
std::vector<float> GetAlpha(Ref<Renderer> renderer, std::string_view nomeProprietaColore = {});

[[nodiscard]] Color SetAlpha(Color colore, float alfa);
void SetAlpha(Ref<AlphaGroup> canvasGroup, float alfa);
void SetAlpha(Ref<Graphic> graphic, float alfa);
void SetAlpha(Ref<SpriteRenderer> spriteRenderer, float alfa);
void SetAlpha(Ref<WorldText> textMesh, float alfa);
void SetAlpha(Material& materiale, float alfa, std::string_view nomeProprietaColore = {});
void SetAlpha(Ref<Renderer> renderer, float alfa, bool istanziaNuovoMaterial = true,
              std::string_view nomeProprietaColore = {});

/// Channel by channel; a gap of exactly `tolleranza` still counts as equal.
bool IsUguale(Color colore, Color coloreDaComparare, float tolleranza = 0, bool ancheAlfa = false);
/// Multiplies red, green and blue.
Color CambiaLuminosita(Color colore, float luminosita);

Color ToColor(Color32 colore);
/// Clamps and truncates, where Color32::from rounds.
Color32 ToColor32(Color colore);

}  // namespace VelmoFramework
}  // namespace brenvale
