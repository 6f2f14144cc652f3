/*
 * Runs the match as a loop of patterns: one is drawn at random, its arrow count goes to both bows,
 * and their quivers are filled. A pattern ends when its last target falls, or when a flight ends
 * with both bows out of arrows. Either way FineSchema starts CambiaSchema, which empties the field
 * and comes back to IniziaSchema, while isCambiandoSchema turns away a second ending.
 */
#include "games/archery/ControllerArchery.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/ValoriCasuali.h"
#include "games/archery/ArcoArchery.h"
#include "games/archery/SchemaArchery.h"

namespace brenvale::archery {
namespace {

/// Real seconds from the start to the first pattern, which is laid out during the countdown.
constexpr float kAttesaPrimoSchema = 1;
/// Real seconds that each half of a change takes: before the field is cleared, and before the next lay-out.
constexpr float kAttesaCambioSchema = 0.3F;

}  // namespace

void ControllerArchery::Avvio() {
    ControllerLivello::Avvio();
    if (GiocaCPU(arcoBlu->giocatore)) arcoBlu->ImpostaCPU();
    schemi = containerSchemi->getAllBelow<SchemaArchery>(Search::IncludeInactive);
    startRoutine(IniziaDopoAttesa());
}

Routine ControllerArchery::IniziaDopoAttesa() {
    co_await realSeconds(kAttesaPrimoSchema);
    IniziaSchema();
}

void ControllerArchery::IniziaSchema() {
    schemaAttivo = VelmoFramework::ElementoCasuale(schemi);
    if (!schemaAttivo) {
        Log::warning("CONTROLLER ARCHERY: nessuno schema sotto containerSchemi");
        return;
    }
    schemaAttivo->Imposta();
    // Set before the quivers are filled, because RiempiFaretra lays out this pattern's arrows.
    for (const Ref<ArcoArchery>& arco : {arcoRosso, arcoBlu}) arco->munizioni = schemaAttivo->munizioni;
    bersagliInCampo = static_cast<int>(schemaAttivo->listaBersagli.size());
    for (const Ref<ArcoArchery>& arco : {arcoRosso, arcoBlu})
        arco->RiempiFaretra(callback(arco, &ArcoArchery::SpawnaFreccia));
}

void ControllerArchery::FineSchema() {
    if (isCambiandoSchema) return;
    arcoBlu->LasciaTouchable();
    arcoRosso->LasciaTouchable();
    startRoutine(CambiaSchema());
}

Routine ControllerArchery::CambiaSchema() {
    isCambiandoSchema = true;
    co_await realSeconds(kAttesaCambioSchema);
    arcoRosso->SvuotaFaretra();
    arcoBlu->SvuotaFaretra();
    DisattivaSchemi();
    co_await realSeconds(kAttesaCambioSchema);
    IniziaSchema();
    isCambiandoSchema = false;
}

void ControllerArchery::BersaglioDistrutto(Giocatore giocatore) {
    AumentaPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/true);
    Play(suonoBersaglio);
    // With three targets the count goes 2, 1, 0, and the third hit ends the pattern whatever
    // arrows are left.
    if (--bersagliInCampo <= 0) FineSchema();
}

void ControllerArchery::FrecciaLanciata() {
    // Both must be out: with red at 0 and blue at 1 the pattern goes on.
    if (arcoRosso->munizioni <= 0 && arcoBlu->munizioni <= 0) FineSchema();
}

void ControllerArchery::DisattivaSchemi() const {
    for (const Ref<SchemaArchery>& schema : schemi) schema->DisattivaBersagli(/*animazione=*/true);
}

}  // namespace brenvale::archery
