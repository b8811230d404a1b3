/*
 * Checks parent-teacher meetings and repairs them. Reference repairs are declared through macros,
 * while two record checks compare a meeting's place with its state. EstPlacee splits the meetings
 * between these two checks, so a given record can fail only one of them at a time. Each check
 * pairs a Tester, which reports an error or leaves it null, with a CorrigerArticle that changes
 * the record so the test passes.
 */
#include "verify/agenda/VerificateurRencontre.h"

#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"

#include "data/verification/CorrecteurArticle.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurRencontre, RS_Placee, "Place incorrecte pour la rencontre placée numéro ")
TAV_RESSOURCE(VerificateurRencontre, RS_NonPlacee,
              "Place incorrecte pour la rencontre non placée numéro ")

namespace {

// The place of a meeting without one: the minutes of a day.
constexpr uint32_t PlaceSansPlace = 1440;

// Impose and Pose count as placed; any other state requires the place 1440.
bool EstPlacee(const TypeRencontre &ARencontre) {
    return ARencontre.Etat == Impose || ARencontre.Etat == Pose;
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRencontre, TAV_SUPPR("NumeroSessionRencontre"),
                                       TAV_SUPPR("NumeroEleve"), TAV_SUPPR("NumeroProfesseur"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRencontre)

void TVerificateurRencontre::AjouterVerificateurs() {
    // The base class's verifications are registered before the two place checks.
    TVerificateurRencontre_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurPlaceDeRencontreSiPlace>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurPlaceDeRencontreSiNonPlace>());
}

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationRencontreMatiere,
                                  TAV_SUPPR("NumeroRencontre"), TAV_SUPPR("NumeroMatiere"),
                                  TAV_ZERO("NumeroMatiereUtilisateur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationRencontreResponsable,
                                  TAV_SUPPR("NumeroRencontre"), TAV_SUPPR("NumeroResponsable"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSessionRencontreProfSalle,
                                  TAV_SUPPR("NumeroProfesseur"), TAV_SUPPR("NumeroSalle"),
                                  TAV_SUPPR("NumeroSessionRencontre"))

void TVerificateurSessionRencontre_Base::AjouterVerificateurs() {
    // The predefined period is read now and its number handed to the corrector, so the base must
    // already be reachable through BaseXi and must be a TBaseViVur.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroPeriodeCalendrier"),
        static_cast<TBaseViVur *>(BaseXi())->XiPeriodeCalendrier->NumeroPeriodePredefinie()));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurSessionRencontre)

void TVerificateurPlaceDeRencontreSiPlace::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRencontre *r = base.XiRencontre->Get(ANumero);
    if (!r || !EstPlacee(*r)) return;
    // In 64 bits: a damaged duration cannot wrap the end back inside the day.
    const uint64_t fin = uint64_t(r->Place) + r->Duree;
    // The end is exclusive: place 1400 with a duration of 40 ends at 1440 and passes, while 41
    // fails. The first test also rejects 1440 itself, even with a zero duration.
    bool correcte = r->Place < PlaceSansPlace && fin <= PlaceSansPlace;
    // If the session is not found, only the day limit applies. Otherwise the end may reach the
    // next full hour: place 610 gives (610 / 60 + 1) * 60 = 660, so a duration of 50 passes and 51
    // fails.
    if (correcte && base.XiSessionRencontre->Get(r->NumeroSessionRencontre))
        correcte = fin <= uint64_t(r->Place / 60 + 1) * 60;
    if (!correcte)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurRencontre_RS_Placee) + QString::number(ANumero),
            ANumero);
}

void TVerificateurPlaceDeRencontreSiPlace::CorrigerArticle(void *ARecord) {
    auto &r = *static_cast<TypeRencontre *>(ARecord);
    // Both fields must change together. With the place alone reset, the meeting would still count
    // as placed and fail again at 1440; with the state alone changed, it would fail the check for
    // meetings not placed.
    r.Etat = APoser;
    r.Place = PlaceSansPlace;
}

void TVerificateurPlaceDeRencontreSiNonPlace::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRencontre *r = BaseViVur()->XiRencontre->Get(ANumero);
    // A missing record raises no error, as in the other check.
    if (r && !EstPlacee(*r) && r->Place != PlaceSansPlace)
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateurRencontre_RS_NonPlacee) +
                                     QString::number(ANumero),
                                 ANumero);
}

void TVerificateurPlaceDeRencontreSiNonPlace::CorrigerArticle(void *ARecord) {
    static_cast<TypeRencontre *>(ARecord)->Place = PlaceSansPlace;
}
