/*
 * Checks and repairs the unavailabilities of class councils, and holds the place-range logic that
 * other unavailability tables reuse through virtual methods. One shared check compares a record's
 * places with the length of its session and cuts an end that runs over; the other gathers the
 * records of one owner that share places and merges them into the tested one. Each Tester leaves
 * its findings in fields that the correction reads, so a correction relies on a Tester run just
 * before on the same instance and record. The concrete classes at the end bind both checks to
 * TypeIndisponibiliteConseil and to its correction service.
 */
#include "verify/conseils/VerificateurIndisponibiliteConseil.h"

#include "verify/contrats/ServicesIndisponibilitesConseil.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/conseils/SessionConseil.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>

// The number of the record is appended straight to these texts, so each one keeps its trailing
// space.
TAV_RESSOURCE(VerificateurIndisponibiliteConseil, RS_Debordement,
              "Débordement de session dans indisponibiliteConseil numéro ")
TAV_RESSOURCE(VerificateurIndisponibiliteConseil, RS_Doublons,
              "Il y a des doublons dans l'indisponibiliteConseil numéro ")
TAV_RESSOURCE(VerificateurIndisponibiliteConseil, RS_SuppressionDoublons,
              "Suppression des doublons pour l'indisponibilitéConseil numéro ")

// --- places ---

void TVerificateurPlacesIndisponibilite::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const void *record = Table()->Contenu(ANumero);
    if (!record) return;
    // The count stays in the field because CorrigerArticle receives only the record and must cut
    // at the limit used by this test.
    FPlacesSession = BaseViVur()->XiSessionConseil->GetPlacesDansSession(Session(record));
    const TPlacesIndisponibilite p = Places(record);
    // Places start at 0 and both ends are included: with 40 places the last valid end is 39. An
    // inverted range fails even when both its ends lie in the session, and a session of zero
    // places accepts no range.
    if (p.Debut <= p.Fin && p.Fin < FPlacesSession) return;
    GenerationErreurStandard(AErreur, Texte() + QString::number(ANumero), ANumero);
}

// With 40 places, 35 to 45 becomes 35 to 39. A range of 42 to 45, or an inverted one such as 20 to
// 10, is left untouched, so it would fail the same test again. A start below the count also means
// that the count is at least 1, which keeps the subtraction from wrapping round.
void TVerificateurPlacesIndisponibilite::CorrigerArticle(void *ARecord) {
    const TPlacesIndisponibilite p = Places(ARecord);
    if (p.Debut <= p.Fin && p.Debut < FPlacesSession && p.Fin >= FPlacesSession)
        SetPlaceFin(ARecord, FPlacesSession - 1);
}

// --- duplicates ---

void TVerificateurDoublonIndisponibilite::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied before the existence test, so that a missing record cannot leave the list of an
    // earlier one for Corriger.
    FFusionnees.clear();
    if (!Table()->Existe(ANumero)) return;
    FEtendue = Places(ANumero);
    const TCardinalDynArray candidats = Candidats(ANumero);
    // The scan restarts as long as a pass has added something, because a wider extent can reach a
    // record already passed over. Testing 10-20 against 25-30 then 18-26, the first pass skips
    // 25-30 and grows to 10-26; the second takes 25-30 and ends at 10-30. Each repeat needs a new
    // entry in the list, so the loop ends.
    for (bool ajout = true; ajout;) {
        ajout = false;
        for (const uint32_t m : candidats) {
            if (m == ANumero || FFusionnees.contains(m)) continue;
            const TPlacesIndisponibilite p = Places(m);
            // Bounds are inclusive, so one common place is enough: 10-20 and 20-25 merge, whereas
            // 10-20 and 21-25 stay apart.
            if (p.Debut > FEtendue.Fin || p.Fin < FEtendue.Debut) continue;
            FEtendue.Debut = std::min(FEtendue.Debut, p.Debut);
            FEtendue.Fin = std::max(FEtendue.Fin, p.Fin);
            FFusionnees.append(m);
            ajout = true;
        }
    }
    if (FFusionnees.isEmpty()) return;
    std::sort(FFusionnees.begin(), FFusionnees.end());
    GenerationErreurStandard(AErreur, TexteDoublons() + QString::number(ANumero), ANumero);
}

void TVerificateurDoublonIndisponibilite::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // The merge is attempted only when the correction count is 1. With another count the list is
    // dropped and the process stops, rather than merging again.
    if (AOptions.NombreCorrections != 1) {
        FFusionnees.clear();
        AOptions.SetArret(true);
        return;
    }
    // On failure AErreur already holds the report made by Fusionner, so it is left as it is.
    if (!Fusionner(ANumero, FEtendue, FFusionnees, AErreur)) {
        AOptions.SetArret(true);
        return;
    }
    GenerationErreurStandard(AErreur, TexteSuppression() + QString::number(ANumero), ANumero);
    // The tested record now has a wider range and others have been deleted, so the result has to
    // be tested again.
    AOptions.SetReverifier(true);
}

// --- the council's unavailabilities ---

void TVerificateurIndisponibiliteConseil_Base::AjouterVerificateurs() {
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroConseil")));
}

void TVerificateurIndisponibiliteConseil::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurIndisponibiliteConseil::AjouterVerificateurs() {
    TVerificateurIndisponibiliteConseil_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurPlacesDeIndisponibiliteConseil>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDoublonIndisponibiliteConseil>());
}

void TVerificateurIndisponibiliteConseil::VerifierPlacesIndisponibiliteConseil(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    // The list passed here holds the places check alone, so this call does not ask for the
    // duplicate merge.
    TVerificateurTable::CorrigerUnitaire<TVerificateurIndisponibiliteConseil>(
        &ABase, ABase.XiIndisponibiliteConseil,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurPlacesDeIndisponibiliteConseil>().get())},
        AResultat);
}

TPlacesIndisponibilite
TVerificateurPlacesDeIndisponibiliteConseil::Places(const void *ARecord) const {
    const auto &r = *static_cast<const TypeIndisponibiliteConseil *>(ARecord);
    return {r.PlaceDebut, r.PlaceFin};
}

void TVerificateurPlacesDeIndisponibiliteConseil::SetPlaceFin(void *ARecord,
                                                              uint32_t APlaceFin) const {
    static_cast<TypeIndisponibiliteConseil *>(ARecord)->PlaceFin = APlaceFin;
}

uint32_t TVerificateurPlacesDeIndisponibiliteConseil::Session(const void *ARecord) const {
    // The record stores its council but no session, so the session is found through the council.
    return BaseViVur()->XiConseilDeClasse->GetNumeroSession(
        static_cast<const TypeIndisponibiliteConseil *>(ARecord)->NumeroConseil);
}

QString TVerificateurPlacesDeIndisponibiliteConseil::Texte() const {
    return TexteVerificateur(VerificateurIndisponibiliteConseil_RS_Debordement);
}

// The owner is the council. The list may contain ANumero itself, which Tester skips. GetExistant
// needs an existing record, and Tester checks that before calling.
TCardinalDynArray TVerificateurDoublonIndisponibiliteConseil::Candidats(uint32_t ANumero) const {
    const TXiIndisponibiliteConseil &table = *BaseViVur()->XiIndisponibiliteConseil;
    return table.IndisponibilitesDeConseil(table.GetExistant(ANumero).NumeroConseil);
}

TPlacesIndisponibilite TVerificateurDoublonIndisponibiliteConseil::Places(uint32_t ANumero) const {
    const TypeIndisponibiliteConseil &r =
        BaseViVur()->XiIndisponibiliteConseil->GetExistant(ANumero);
    return {r.PlaceDebut, r.PlaceFin};
}

QString TVerificateurDoublonIndisponibiliteConseil::TexteDoublons() const {
    return TexteVerificateur(VerificateurIndisponibiliteConseil_RS_Doublons);
}

QString TVerificateurDoublonIndisponibiliteConseil::TexteSuppression() const {
    return TexteVerificateur(VerificateurIndisponibiliteConseil_RS_SuppressionDoublons);
}

bool TVerificateurDoublonIndisponibiliteConseil::Fusionner(uint32_t ANumero,
                                                           TPlacesIndisponibilite AEtendue,
                                                           const TCardinalDynArray &AFusionnees,
                                                           TPtr<IErreur> &AErreur) {
    const TPtr<IServiceIndisponibiliteConseil> service =
        ServiceDeCorrection<IServiceIndisponibiliteConseil>(
            *BaseViVur(), QStringLiteral("IServiceIndisponibiliteConseil"), AErreur);
    if (!service) return false;
    // The surviving record takes the full extent before the others are deleted, so the places they
    // covered are recorded first.
    service->ModifierPlaces(ANumero, AEtendue.Debut, AEtendue.Fin);
    service->SupprimerTableau(
        std::span<const uint32_t>(AFusionnees.constData(), size_t(AFusionnees.size())),
        OOT_ContinuerSiErreur);
    return true;
}
