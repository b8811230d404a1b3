/*
 * Applies the range checks of unavailabilities to the participants of council sessions, and adds a
 * check on the kind of participant. The places and duplicate classes supply only what differs by
 * table: where the bounds and the session are read, which records share an owner, which texts are
 * shown and which service writes the merge. The algorithms stay in the base classes, whose Tester
 * and correction methods call these overrides. A record here carries its own session number, and
 * its owner is known by participant number, kind and session together.
 */
#include "verify/conseils/VerificateurIndisponibiliteParticipantConseil.h"

#include "verify/contrats/ServicesIndisponibilitesConseil.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

// The first argument becomes the prefix of the identifier used below: RS_Genre is read as
// VerificateurIndisponibiliteParticipantConseil_RS_Genre, which keeps it apart from the like-named
// texts of other files.
TAV_RESSOURCE(VerificateurIndisponibiliteParticipantConseil, RS_Debordement,
              "Débordement de session dans IndisponibiliteParticipantConseil numéro ")
TAV_RESSOURCE(VerificateurIndisponibiliteParticipantConseil, RS_Genre,
              "GenreParticipant incorrect pour le IndisponibiliteParticipantConseil numéro ")
TAV_RESSOURCE(VerificateurIndisponibiliteParticipantConseil, RS_Doublons,
              "Il y a des doublons dans l'indisponibiliteParticipantConseil numéro ")
TAV_RESSOURCE(VerificateurIndisponibiliteParticipantConseil, RS_SuppressionDoublons,
              "Suppression des doublons pour l'indisponibilitéParticipantConseil numéro ")

namespace {

using TypeIndispo = TypeIndisponibiliteParticipantConseil;

} // namespace

void TVerificateurIndisponibiliteParticipantConseil_Base::AjouterVerificateurs() {
    // Each field gets a corrector of its own, so losing either the session or the participant is
    // enough to delete the record. The names must match the fields of the table, since they are
    // passed as text and the compiler cannot check them.
    for (const char16_t *champ : {u"NumeroSession", u"NumeroParticipant"})
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(champ)));
}

void TVerificateurIndisponibiliteParticipantConseil::Initialiser() {
    TVerificateurTable::Initialiser();
    // The call is virtual, so a derived class that overrides AjouterVerificateurs has its own list
    // registered here.
    AjouterVerificateurs();
}

void TVerificateurIndisponibiliteParticipantConseil::AjouterVerificateurs() {
    TVerificateurIndisponibiliteParticipantConseil_Base::AjouterVerificateurs();
    // The braces fix the order of registration. The kind comes before the duplicates because it is
    // part of the key by which Candidats finds the records of one owner.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<
                 TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil>(),
             NouvelleVerificationArticle<TVerificateurPlacesDeIndisponibiliteParticipantConseil>(),
             NouvelleVerificationArticle<TVerificateurDoublonIndisponibiliteParticipantConseil>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurIndisponibiliteParticipantConseil::VerifierPlace(TBaseViVur &ABase,
                                                                   TPtr<IErreur> &AResultat) {
    // Only the places check is handed over, so neither the kind check nor the merge is requested
    // by this call.
    TVerificateurTable::CorrigerUnitaire<TVerificateurIndisponibiliteParticipantConseil>(
        &ABase, ABase.XiIndisponibiliteParticipantConseil,
        {TPtr<TVerificationUnitaire>(
            Creer<TVerificateurPlacesDeIndisponibiliteParticipantConseil>().get())},
        AResultat);
}

void TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeIndispo *r = BaseViVur()->XiIndisponibiliteParticipantConseil->Get(ANumero);
    // PC_Personnel is the highest kind accepted, so a kind added after it in the enumeration would
    // be reported until this bound moves. The comparison is made on unsigned bytes: a stored 255
    // counts as too large, not as -1. A record that is not found gives no error.
    if (r && uint8_t(r->GenreParticipant) > uint8_t(PC_Personnel))
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateurIndisponibiliteParticipantConseil_RS_Genre) +
                QString::number(ANumero),
            ANumero);
}

TPlacesIndisponibilite
TVerificateurPlacesDeIndisponibiliteParticipantConseil::Places(const void *ARecord) const {
    // The base class works on untyped records, so this cast holds only while the check is
    // registered on the table of TypeIndispo. The same goes for SetPlaceFin and Session.
    const auto &r = *static_cast<const TypeIndispo *>(ARecord);
    return {r.PlaceDebut, r.PlaceFin};
}

void TVerificateurPlacesDeIndisponibiliteParticipantConseil::SetPlaceFin(void *ARecord,
                                                                         uint32_t APlaceFin) const {
    static_cast<TypeIndispo *>(ARecord)->PlaceFin = APlaceFin;
}

uint32_t
TVerificateurPlacesDeIndisponibiliteParticipantConseil::Session(const void *ARecord) const {
    // No lookup through a council is needed here, and the base class turns this number into a
    // count of places.
    return static_cast<const TypeIndispo *>(ARecord)->NumeroSession;
}

QString TVerificateurPlacesDeIndisponibiliteParticipantConseil::Texte() const {
    return TexteVerificateur(VerificateurIndisponibiliteParticipantConseil_RS_Debordement);
}

TCardinalDynArray
TVerificateurDoublonIndisponibiliteParticipantConseil::Candidats(uint32_t ANumero) const {
    const TXiIndisponibiliteParticipantConseil &table =
        *BaseViVur()->XiIndisponibiliteParticipantConseil;
    const TypeIndispo &r = table.GetExistant(ANumero);
    TCardinalDynArray candidats;
    // All three keys are needed. Participant 12 as a teacher and participant 12 as a pupil are
    // different people, and the same teacher in two sessions has two separate sets of places;
    // dropping a key would merge ranges that have nothing in common.
    for (const uint32_t m : table.IndisposDuParticipantDansLaSession(
             r.NumeroParticipant, r.GenreParticipant, r.NumeroSession))
        candidats.append(m);
    return candidats;
}

TPlacesIndisponibilite
TVerificateurDoublonIndisponibiliteParticipantConseil::Places(uint32_t ANumero) const {
    // The bounds are read by record number, and the merge loop calls this for the tested record
    // and then for its candidates, so each number must exist.
    const TypeIndispo &r = BaseViVur()->XiIndisponibiliteParticipantConseil->GetExistant(ANumero);
    return {r.PlaceDebut, r.PlaceFin};
}

QString TVerificateurDoublonIndisponibiliteParticipantConseil::TexteDoublons() const {
    return TexteVerificateur(VerificateurIndisponibiliteParticipantConseil_RS_Doublons);
}

QString TVerificateurDoublonIndisponibiliteParticipantConseil::TexteSuppression() const {
    return TexteVerificateur(VerificateurIndisponibiliteParticipantConseil_RS_SuppressionDoublons);
}

bool TVerificateurDoublonIndisponibiliteParticipantConseil::Fusionner(
    uint32_t ANumero, TPlacesIndisponibilite AEtendue, const TCardinalDynArray &AFusionnees,
    TPtr<IErreur> &AErreur) {
    const TPtr<IServiceIndisponibiliteParticipantConseil> service =
        ServiceDeCorrection<IServiceIndisponibiliteParticipantConseil>(
            *BaseViVur(), QStringLiteral("IServiceIndisponibiliteParticipantConseil"), AErreur);
    // Without the service nothing has been changed yet, and the caller stops the correction on
    // false.
    if (!service) return false;
    // ANumero is the record that remains and is never in AFusionnees, because Tester leaves it out
    // of the list. Widening it first keeps the merged places recorded before the deletion starts.
    service->ModifierPlaces(ANumero, AEtendue.Debut, AEtendue.Fin);
    service->SupprimerTableau(
        std::span<const uint32_t>(AFusionnees.constData(), size_t(AFusionnees.size())),
        OOT_ContinuerSiErreur);
    return true;
}
