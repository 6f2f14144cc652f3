#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Turns what a camera sees into paint that stays, and measures it. Each frame the camera's picture is laid
/// over the output, so give the camera a clear background and a layer mask with only the brushes in it.
/// Both textures are 8-bit RGBA.
///
///     node.add<Camera>()->setOrthographic(8).setBackground(Color::clear()).setLayerMask(brushes);
///     node.add<CameraDrawTexture>()->eventoInizializzato.bind(
///         [floor](const std::shared_ptr<RenderTexture>& paint) { floor->setTexture(Material::kTexture,
///         paint); });
class CameraDrawTexture : public Component {
public:
    using EventoRenderTexture = Event<const std::shared_ptr<RenderTexture>&>;

    struct Risoluzione {
        int x = 0;
        int y = 0;
    };

    static constexpr std::string_view kTextureCamera = "_RenderTextureCamera";
    static constexpr std::string_view kTextureOutput = "_RenderTextureOutput";

    /// If set, it is given both textures under the names above.
    std::shared_ptr<Material> materialeSuCuiDisegnare;
    /// At first the node's own.
    Ref<Camera> telecameraCheDisegna;
    bool onStart = true;
    /// Makes the camera's target, and keeps the camera off while it has none. Otherwise it brings its own.
    bool creaAtRuntime = true;
    bool limitaDimensioneMassimaPerDevice = true;
    /// Pixels. The camera's view takes their proportions.
    int width = 1024;
    int height = 1024;
    TextureFilter modalitaFiltro = TextureFilter::Bilinear;
    /// Without it the output cannot build on itself, and holds the latest picture alone.
    bool doubleBufferedOutput = true;
    TextureFilter modalitaFiltroOutput = TextureFilter::Bilinear;
    Risoluzione risoluzioneControlliPercentuale{32, 32};
    /// Gives the textures and `quadTela` the camera's proportions, with `dimensioneMassima` as the longer
    /// side.
    bool autoResize = false;
    Ref<Node> quadTela;
    int dimensioneMassima = 1024;
    /// Raised with the output.
    EventoRenderTexture eventoInizializzato;

    /// A second call starts again with new textures.
    void Inizializza();
    void Inizializza(int larghezza, int altezza);
    /// Wipes the paint.
    void Resetta() const;
    void ResizeQuadTexture() const;

    bool inizializzato() const { return renderTextureOutput_ != nullptr; }
    const std::shared_ptr<RenderTexture>& renderTextureCamera() const { return renderTextureCamera_; }
    const std::shared_ptr<RenderTexture>& renderTextureOutput() const { return renderTextureOutput_; }

    // Each reads a fresh, small copy of the output back. Shares run from 0 to 1, and are 0 before there is
    // one.

    float PercentualeColore(Color colore, float tolleranza = 0.1F, bool ancheAlfa = false) const;
    /// The mean of each channel.
    Color PercentualeCanaleRGBA() const;
    /// The mean brightness: 1 for white.
    float PercentualeNero() const;
    Picture CopiaRenderTextureInTextureControllo() const;
    /// The mean of red, green and blue, 0 to 255.
    static float AverageColor(std::span<const Color32> colori);

    void onAttach() override { telecameraCheDisegna = node().get<Camera>(); }
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override { RilasciaTexture(); }

private:
    void LimitaAlloSchermo();
    void AdattaAllaTelecamera();
    void CreaTexture();
    void RilasciaTexture();
    void PassaTextureAlMateriale() const;

    std::shared_ptr<RenderTexture> renderTextureCamera_;
    std::shared_ptr<RenderTexture> renderTextureOutput_;
    bool haCreatoTextureCamera_ = false;
};

}  // namespace brenvale
