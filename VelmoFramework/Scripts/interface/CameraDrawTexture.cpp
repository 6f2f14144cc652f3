/*
 * Builds up paint by laying the camera's picture over a lasting output texture in each frame, and
 * reads that output back to measure its colours. Inizializza sets everything up: it drops the old
 * textures, settles the size, makes the new ones, hands them to the material and raises the event.
 * Until then onFrame does nothing and the measures work on an empty picture. RilasciaTexture
 * undoes the set-up, both before a new one and when the component is destroyed.
 */
#include "VelmoFramework/Scripts/interface/CameraDrawTexture.h"

#include <algorithm>

#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "VelmoFramework/Scripts/foundations/Oggetti.h"
#include "engine/input/Screen.h"

namespace brenvale {
namespace {

constexpr float kCanalePieno = 255;

// For two pixels with red 255 and 0 the sum is 255, the mean 127.5 and the result 0.5. An empty
// span would divide by zero, hence the early return.
Color Media(std::span<const Color32> colori) {
    if (colori.empty()) return Color::clear();
    // Whole numbers add up exactly, so that a flat colour is its own mean.
    const auto media = [colori](std::uint8_t Color32::* canale) {
        std::uint64_t somma = 0;
        for (const Color32& colore : colori) somma += colore.*canale;
        return static_cast<float>(somma) / static_cast<float>(colori.size()) / kCanalePieno;
    };
    return {media(&Color32::r), media(&Color32::g), media(&Color32::b), media(&Color32::a)};
}

// A side of 1000 and a ratio of 2 give 1000 by 500; a ratio of 0.5 gives 500 by 1000. Fractions
// are cut off, so a ratio of 1.5 gives 666, not 667.
CameraDrawTexture::Risoluzione ConLatoLungo(int lato, float rapporto) {
    const auto lungo = static_cast<float>(lato);
    if (rapporto > 1) return {lato, truncateToInt(lungo / rapporto)};
    return {truncateToInt(lungo * rapporto), lato};
}

}  // namespace

void CameraDrawTexture::Inizializza() {
    // Wipes the old output too, for anyone who still shares it after the release below.
    Resetta();
    RilasciaTexture();
    if (limitaDimensioneMassimaPerDevice) LimitaAlloSchermo();
    if (autoResize) AdattaAllaTelecamera();
    CreaTexture();
    eventoInizializzato.invoke(renderTextureOutput_);
    // The first picture may show brushes that have not been put in their places yet.
    VelmoFramework::InvokeNextFrame(this, callback(this, &CameraDrawTexture::Resetta));
}

void CameraDrawTexture::Inizializza(int larghezza, int altezza) {
    // With `autoResize` on, AdattaAllaTelecamera overwrites both; otherwise the screen limit may
    // still shrink them.
    width = larghezza;
    height = altezza;
    Inizializza();
}

void CameraDrawTexture::Resetta() const {
    if (renderTextureOutput_) renderTextureOutput_->clear();
}

void CameraDrawTexture::ResizeQuadTexture() const {
    const float altezza = quadTela->localScale().y;
    quadTela->setLocalScale({altezza * telecameraCheDisegna->aspect(), altezza, 1});
}

float CameraDrawTexture::PercentualeColore(Color colore, float tolleranza, bool ancheAlfa) const {
    const Picture copia = CopiaRenderTextureInTextureControllo();
    if (copia.pixels.empty()) return 0;
    const auto uguali = std::ranges::count_if(copia.pixels, [&](Color32 pixel) {
        return VelmoFramework::IsUguale(pixel.toColor(), colore, tolleranza, ancheAlfa);
    });
    return static_cast<float>(uguali) / static_cast<float>(copia.pixels.size());
}

Color CameraDrawTexture::PercentualeCanaleRGBA() const {
    return Media(CopiaRenderTextureInTextureControllo().pixels);
}

float CameraDrawTexture::PercentualeNero() const {
    return AverageColor(CopiaRenderTextureInTextureControllo().pixels) / kCanalePieno;
}

Picture CameraDrawTexture::CopiaRenderTextureInTextureControllo() const {
    if (!inizializzato()) return {};
    return renderTextureOutput_->read(risoluzioneControlliPercentuale.x, risoluzioneControlliPercentuale.y);
}

float CameraDrawTexture::AverageColor(std::span<const Color32> colori) {
    const Color media = Media(colori);
    // Alpha is left out: pure red gives 1 / 3 * 255 = 85.
    return (media.r + media.g + media.b) / 3 * kCanalePieno;
}

void CameraDrawTexture::onCreate() {
    // With no target it would flash the brushes on the screen.
    if (creaAtRuntime && telecameraCheDisegna && !telecameraCheDisegna->target())
        telecameraCheDisegna->setEnabled(false);
}

void CameraDrawTexture::onFirstFrame() {
    if (onStart) Inizializza();
}

void CameraDrawTexture::onFrame() {
    if (!inizializzato() || !renderTextureCamera_) return;
    if (!doubleBufferedOutput) Resetta();
    renderTextureOutput_->overlay(*renderTextureCamera_);
}

void CameraDrawTexture::LimitaAlloSchermo() {
    const int limite = telecameraCheDisegna->aspect() > 1 ? Screen::width() : Screen::height();
    if (autoResize) {
        // Lowers the field itself, so the smaller value stays for later calls.
        dimensioneMassima = clamp(dimensioneMassima, 0, limite);
    } else if (std::max(width, height) > limite) {
        // Keeps the proportions: 2000 by 1000 under a limit of 1000 becomes 1000 by 500.
        const Risoluzione ridotta =
            ConLatoLungo(limite, static_cast<float>(width) / static_cast<float>(height));
        width = ridotta.x;
        height = ridotta.y;
    }
}

void CameraDrawTexture::AdattaAllaTelecamera() {
    ResizeQuadTexture();
    const Risoluzione adatta = ConLatoLungo(dimensioneMassima, telecameraCheDisegna->aspect());
    width = adatta.x;
    height = adatta.y;
}

void CameraDrawTexture::CreaTexture() {
    // Remembered because `creaAtRuntime` may change before RilasciaTexture has to know whose
    // target it is.
    haCreatoTextureCamera_ = creaAtRuntime;
    if (creaAtRuntime) {
        telecameraCheDisegna->setTarget(std::make_shared<RenderTexture>(width, height, modalitaFiltro));
        telecameraCheDisegna->setEnabled(true);
    }
    renderTextureCamera_ = telecameraCheDisegna->target();
    renderTextureOutput_ = std::make_shared<RenderTexture>(width, height, modalitaFiltroOutput);
    PassaTextureAlMateriale();
}

void CameraDrawTexture::RilasciaTexture() {
    if (!inizializzato()) return;
    // A target that the camera brought itself, or was given since, is left alone. The camera goes
    // off before it loses its target, or it would draw to the screen.
    if (haCreatoTextureCamera_ && telecameraCheDisegna &&
        telecameraCheDisegna->target() == renderTextureCamera_) {
        telecameraCheDisegna->setEnabled(false);
        telecameraCheDisegna->setTarget(nullptr);
    }
    renderTextureCamera_.reset();
    renderTextureOutput_.reset();
    PassaTextureAlMateriale();
}

void CameraDrawTexture::PassaTextureAlMateriale() const {
    if (!materialeSuCuiDisegnare) return;
    materialeSuCuiDisegnare->setTexture(kTextureCamera, renderTextureCamera_);
    materialeSuCuiDisegnare->setTexture(kTextureOutput, renderTextureOutput_);
}

}  // namespace brenvale
