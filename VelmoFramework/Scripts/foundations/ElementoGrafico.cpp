#include "VelmoFramework/Scripts/foundations/ElementoGrafico.h"

#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"

namespace brenvale {

bool ElementoGrafico::Componenti::AlmenoUnComponenteOttenuto() const {
    return canvasGroup || graphic || spriteRenderer || textMesh || renderer;
}

void ElementoGrafico::Componenti::EliminaDoppioni() {
    if (canvasGroup) {
        *this = {.canvasGroup = canvasGroup};
    } else if (graphic) {
        *this = {.graphic = graphic};
    } else if (spriteRenderer) {
        *this = {.spriteRenderer = spriteRenderer};
    } else if (textMesh) {
        *this = {.textMesh = textMesh};
    }
}

ElementoGrafico::ElementoGrafico(Ref<Node> oggettoGrafico, bool senzaLog)
    : oggetto(oggettoGrafico), sopprimiLog(senzaLog) {
    AggiornaComponenti();
}

ElementoGrafico::ElementoGrafico(Ref<AlphaGroup> canvasGroup)
    : oggetto(canvasGroup->node()), componenti{.canvasGroup = canvasGroup} {}

ElementoGrafico::ElementoGrafico(Ref<Graphic> graphic)
    : oggetto(graphic->node()), componenti{.graphic = graphic} {}

ElementoGrafico::ElementoGrafico(Ref<SpriteRenderer> spriteRenderer)
    : oggetto(spriteRenderer->node()), componenti{.spriteRenderer = spriteRenderer} {}

ElementoGrafico::ElementoGrafico(Ref<WorldText> textMesh)
    : oggetto(textMesh->node()), componenti{.textMesh = textMesh} {}

ElementoGrafico::ElementoGrafico(Ref<Renderer> renderer)
    : oggetto(renderer->node()), componenti{.renderer = renderer} {
    CalcolaMaterialiApplicati();
}

Color ElementoGrafico::GetColore(std::string_view nomeProprietaColore) const {
    if (componenti.canvasGroup) return Color::white().withAlpha(componenti.canvasGroup->alpha());
    if (componenti.graphic) return componenti.graphic->color();
    if (componenti.spriteRenderer) return componenti.spriteRenderer->color();
    if (componenti.textMesh) return componenti.textMesh->color();
    if (IsRenderer()) return VelmoFramework::GetColore(componenti.renderer->material(), nomeProprietaColore);
    return Color::white();
}

void ElementoGrafico::SetColore(Color colore, bool istanziaNuovoMaterial,
                                std::string_view nomeProprietaColore) const {
    if (componenti.canvasGroup) componenti.canvasGroup->setAlpha(colore.a);
    if (componenti.graphic) componenti.graphic->setColor(colore);
    if (componenti.spriteRenderer) componenti.spriteRenderer->setColor(colore);
    if (componenti.textMesh) componenti.textMesh->setColor(colore);
    if (IsRenderer()) {
        VelmoFramework::SetColore(componenti.renderer, colore, istanziaNuovoMaterial, nomeProprietaColore);
    }
}

float ElementoGrafico::GetAlpha(std::string_view nomeProprietaColore) const {
    return GetColore(nomeProprietaColore).a;
}

void ElementoGrafico::SetAlpha(float alfa, bool istanziaNuovoMaterial,
                               std::string_view nomeProprietaColore) const {
    if (IsRenderer()) {
        VelmoFramework::SetAlpha(componenti.renderer, alfa, istanziaNuovoMaterial, nomeProprietaColore);
    } else {
        SetColore(GetColore().withAlpha(alfa));
    }
}

std::vector<Color> ElementoGrafico::GetColori(std::string_view nomeProprietaColore) const {
    if (IsRenderer()) return VelmoFramework::GetColori(componenti.renderer, nomeProprietaColore);
    return {IsInizializzata() ? GetColore() : Color::clear()};
}

std::vector<float> ElementoGrafico::GetAlphas(std::string_view nomeProprietaColore) const {
    std::vector<float> alfa;
    for (const Color colore : GetColori(nomeProprietaColore)) alfa.push_back(colore.a);
    return alfa;
}

void ElementoGrafico::AggiornaComponenti() {
    componenti = {};
    if (!oggetto) return;
    componenti = {oggetto->get<AlphaGroup>(), oggetto->get<Graphic>(), oggetto->get<SpriteRenderer>(),
                  oggetto->get<WorldText>(), oggetto->get<Renderer>()};
    componenti.EliminaDoppioni();
    CalcolaMaterialiApplicati();
    if (IsInizializzata()) return;
    if (!sopprimiLog) {
        Log::warning("ELEMENTO GRAFICO: Non trovo un elemento grafico sull'oggetto! " + oggetto->name());
    }
    oggetto = nullptr;
}

void ElementoGrafico::CalcolaMaterialiApplicati() {
    numeroMaterialiApplicati_ =
        IsRenderer() ? static_cast<int>(componenti.renderer->sharedMaterials().size()) : 1;
}

}  // namespace brenvale
