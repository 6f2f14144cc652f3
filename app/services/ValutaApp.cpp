/*
 * Counts the app's launches, remembers when it was first opened, and decides from both whether to
 * show the rating window. `onFirstFrame` prepares the numbers that `ChiediValutazione` later
 * compares. Yes, no and mail pass through `RegistraRisposta`, whose stored key stops both the
 * asking and the counting for good, while "later" sets only a flag in memory.
 */
#include "app/services/ValutaApp.h"

#include <algorithm>
#include <limits>

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/services/TestoNumerico.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "engine/services/Url.h"

namespace brenvale {

void ValutaApp::onFirstFrame() {
    // After an answer `accensioni` and `dataPrimoAccesso` stay 0, which `ChiediValutazione` never
    // gets to use because it tests the same key first.
    if (Preferences::has(kChiaveRisposto)) return;
    // A negative stored count is taken as 0 and so becomes 1. The upper bound leaves room for the
    // added 1, so the count stops at the largest int and does not overflow.
    accensioni =
        std::clamp(Preferences::getInt(kChiaveAccensioni), 0, std::numeric_limits<int>::max() - 1) + 1;
    Preferences::setInt(kChiaveAccensioni, accensioni);
    CaricaPrimoAccesso();
    Preferences::save();
}

/// A date that is missing or cannot be read counts as now.
void ValutaApp::CaricaPrimoAccesso() {
    // -1 stands for text that is not a number, so the one test below also turns away stored
    // negative dates. A stored "0" is valid.
    dataPrimoAccesso = TestoNumerico::LeggiIntero64(Preferences::getString(kChiavePrimoAccesso)).value_or(-1);
    if (dataPrimoAccesso >= 0) return;
    dataPrimoAccesso = Application::localTicks();
    Preferences::setString(kChiavePrimoAccesso, std::to_string(dataPrimoAccesso));
}

void ValutaApp::ChiediValutazione() const {
    if (Preferences::has(kChiaveRisposto)) {
        Log::info("VALUTA APP: Valutazione già richiesta!");
    } else if (promptMostratoInQuestaSessione) {
        Log::info("VALUTA APP: L'utente ha richiesto di valutare più tardi");
    } else if (accensioni < accensioniNecessarie) {
        const std::string mancanti = std::to_string(accensioniNecessarie - accensioni);
        Log::info("VALUTA APP: Non chiedo ancora. Mancano " + mancanti + " accensioni");
    } else if (finestraValutazione &&
               Application::localTicks() - dataPrimoAccesso >= giorniNecessari * kTickAlGiorno) {
        // With a first access at tick 1000 and 5 days needed, the window appears from 1000 + 5 *
        // `kTickAlGiorno` on. A clock set back before the first access gives a negative
        // difference, and nothing is asked.
        TransizioneExtensionMethod::Appari(finestraValutazione);
    }
}

void ValutaApp::ValutaYes() const {
    Log::info("VALUTA APP: L'utente vuole valutare l'app!");
    RegistraRisposta();
    ApriMarket();
}

void ValutaApp::ValutaNo() const {
    Log::info("VALUTA APP: L'utente NON vuole valutare l'app!");
    RegistraRisposta();
}

void ValutaApp::ValutaDopo() {
    Log::info("VALUTA APP: L'utente vuole valutare l'app più tardi...");
    promptMostratoInQuestaSessione = true;
    // The window is hidden but not destroyed, unlike after the other answers.
    if (finestraValutazione) TransizioneExtensionMethod::Scompari(finestraValutazione);
}

void ValutaApp::SpedisciMail() const {
    RegistraRisposta();
    // Subject and body are encoded so that a `&` or a line break in them cannot end the field:
    // "è&cc=x" travels as "%C3%A8%26cc%3Dx".
    Application::openLink("mailto:" + parametriMail.mail +
                          "?subject=" + Url::percentEncode(parametriMail.oggetto) +
                          "&body=" + Url::percentEncode(parametriMail.messaggio));
}

/// Saved at once: two of the answers leave the app, which the system may then end without notice.
void ValutaApp::RegistraRisposta() const {
    // Only the presence of the key is ever tested, not its value.
    Preferences::setInt(kChiaveRisposto, 1);
    Preferences::save();
    // The node is destroyed through the callback of `Scompari`, not here. The reference tests
    // false once the node is gone, which is why it is checked before each use.
    if (finestraValutazione)
        TransizioneExtensionMethod::Scompari(finestraValutazione,
                                             callback(finestraValutazione, &Node::destroy));
}

void ValutaApp::ApriMarket() const {
    Application::openLink(linkPlayStoreAndroid);
}

void ValutaApp::CancellaSalvataggio() {
    // Launch count and first date are kept. In a run that began with an answer `accensioni` is
    // still 0, so the question can fall due again only from the next start.
    Preferences::remove(kChiaveRisposto);
    Log::info("VALUTA APP: Salvataggio cancellato");
}

}  // namespace brenvale
