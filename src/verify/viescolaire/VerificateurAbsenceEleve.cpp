/*
 * Declares how broken references in pupils' absences are repaired, then tests the rows for
 * overlaps and for places outside the school year. The overlap test stores the chain it found in
 * the check object and its correction consumes it, so both must run on the same object and
 * absence, in that order. Sorted lists per pupil are cached against the table's order version. The
 * bounds check keeps no state. Both corrections change rows through a service taken from the base
 * and stop with a report when there is none.
 */
#include "verify/viescolaire/VerificateurAbsenceEleve.h"

#include "verify/contrats/ServicesAbsencesVerifiees.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/eleves/RequetesVisuEleve.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/dates/UtilitaireDate.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <utility>

TAV_RESSOURCE(VerificateurAbsenceEleve, RS_SuiviManquant, "Suivi Absence manquant")
TAV_RESSOURCE(VerificateurAbsenceEleve, RS_Chevauchement,
              "%d absence(s) chevauche(nt) l'absence courante.")
TAV_RESSOURCE(VerificateurAbsenceEleve, RS_Supprimees, "%d absence(s) a/ont été supprimée(s).")
TAV_RESSOURCE(VerificateurAbsenceEleve, RS_NonCorrigee, "L'absence n'a pas peu être corrigée.")
TAV_RESSOURCE(VerificateurAbsenceEleve, RS_Bornes,
              "L'élève %s possède une absence éronée (Début : %s - Fin : %s)")
TAV_RESSOURCE(VerificateurAbsenceEleve, RS_SuppressionImpossible,
              "Suppression de l'absence impossible")

namespace {

const TXiAbsenceEleve &Absences(const TBaseViVur &ABase) { return *ABase.XiAbsenceEleve; }

// Held in the end place of an absence that is still open; being the largest uint32_t, it also
// compares later than every start place.
constexpr uint32_t KAbsenceOuverte = 0xFFFFFFFF;

} // namespace

void TVerificateurAbsenceEleve_Base::AjouterVerificateurs() {
    // The replacement reason is looked up once, when the correctors are declared, so the base and
    // its table of reasons must be in place before Initialiser runs.
    const uint32_t motif =
        static_cast<TBaseViVur *>(BaseXi())->XiMotifAbsenceEleve->NumeroMotifNonEncoreConnu();
    const auto modification = [this](const char16_t *AChamp, uint32_t AValeur) {
        DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QString::fromUtf16(AChamp), AValeur));
    };
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroEleve")));
    modification(u"NumeroMotif", motif);
    modification(u"NumeroLettreType", 0);
    modification(u"NumeroLettreTypeEntreprise", 0);
    modification(u"NumeroSMSType", 0);
    modification(u"NumeroIndividu", 0);
    modification(u"NumeroMotifParent", motif);
    modification(u"NumeroSMSTypeEntreprise", 0);
}

void TVerificateurAbsenceEleve::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurAbsenceEleve::AjouterVerificateurs() {
    TVerificateurAbsenceEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurSuivisDAbsenceEleve>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurChevauchementAbsenceEleve>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurBornesAbsenceEleve>());
}

void TVerificateurAbsenceEleve::VerifierChevauchementAbsence(TBaseViVur &ABase,
                                                             TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurAbsenceEleve>(
        &ABase, ABase.XiAbsenceEleve,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurChevauchementAbsenceEleve>().get())},
        AResultat);
}

// --- follow-ups ---

QString TVerificateurSuivisDAbsenceEleve::Message() const {
    return TexteVerificateur(VerificateurAbsenceEleve_RS_SuiviManquant);
}

// --- overlaps ---

const TVerificateurChevauchementAbsenceEleve::TOrdre &
TVerificateurChevauchementAbsenceEleve::AbsencesEnOrdre(uint32_t AEleve) {
    const TXiAbsenceEleve &absences = Absences(*BaseViVur());
    // Any version change drops every pupil's list, not just this one's, and the shortcut pointer
    // goes too because it points into the cleared hash.
    if (absences.VersionOrdreAbsencesDeEleve() != FVersion) {
        FOrdre.clear();
        FDernierOrdre = nullptr;
    } else if (FDernierOrdre && FDernierEleve == AEleve) {
        return *FDernierOrdre;
    }
    auto ordre = FOrdre.find(AEleve);
    if (ordre == FOrdre.end()) {
        TOrdre lu;
        // Only start and number are copied. An end place may change through a correction, so
        // Tester fetches it from the row each time.
        for (const uint32_t n : absences.AbsencesDeEleve(AEleve))
            lu.emplace_back(absences.GetExistant(n).PlaceDebut, n);
        ordre = FOrdre.insert(AEleve, std::move(lu));
    }
    // Read after the list: reading may merge the index's pending rows.
    FVersion = absences.VersionOrdreAbsencesDeEleve();
    FDernierEleve = AEleve;
    // The pointer is renewed on every lookup because inserting another pupil may move the hash's
    // values. For the same reason the returned reference must not be held across another call.
    FDernierOrdre = &*ordre;
    return *ordre;
}

void TVerificateurChevauchementAbsenceEleve::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // An absence already in the last chain passes without a test of its own, since correcting the
    // chain's first absence deals with it. The set is kept here so that the chain's other members
    // pass as well.
    if (FTrouvees.contains(ANumero)) return;
    if (!FTrouvees.isEmpty()) FTrouvees.clear();
    // Cleared before the search, so that an absence found sound leaves no earlier head for
    // Corriger to act on.
    FTete = 0;
    const TXiAbsenceEleve &absences = Absences(*BaseViVur());
    const TypeAbsenceEleve &absence = absences.GetExistant(ANumero);
    const TOrdre &ordre = AbsencesEnOrdre(absence.NumeroEleve);
    TChaine chaine;
    chaine.Fin = absence.PlaceFin;
    // UINT32_MAX as the number places the search after every entry with this start, the tested
    // absence included, so only strictly later starts are walked.
    auto suivante = std::upper_bound(ordre.cbegin(), ordre.cend(),
                                     std::make_pair(absence.PlaceDebut, UINT32_MAX));
    for (; suivante != ordre.cend(); ++suivante) {
        // Rows this check deleted stay in the list until the order is read again.
        const TypeAbsenceEleve *autre = absences.Get(suivante->second);
        if (!autre) continue;
        // The list is sorted by start, so the first gap ends the chain; a start equal to the
        // current end still overlaps. Tested 10 to 20, followed by 15 to 30, 28 to 35 and 40 to
        // 45: the end grows to 30, then 35, and 40 breaks, leaving two absences in the chain. With
        // an open end nothing breaks it, and every later absence joins.
        if (autre->PlaceDebut > chaine.Fin) break;
        // The maximum matters when an absence lies inside another: after 10 to 50, one from 15 to
        // 20 must not shorten the chain.
        chaine.Fin = std::max(chaine.Fin, autre->PlaceFin);
        chaine.Absences.append(suivante->second);
        FTrouvees.insert(suivante->second);
    }
    if (chaine.Absences.isEmpty()) return;
    const int32_t nombre = int32_t(chaine.Absences.size());
    FTete = ANumero;
    FChaine = std::move(chaine);
    GenerationErreurStandard(
        AErreur, Format(TexteVerificateur(VerificateurAbsenceEleve_RS_Chevauchement), nombre),
        ANumero);
}

void TVerificateurChevauchementAbsenceEleve::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    // The stored chain belongs to another absence or was already used, so applying it here would
    // extend and delete the wrong rows.
    if (FTete != ANumero) {
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurAbsenceEleve_RS_NonCorrigee));
        return;
    }
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceAbsenceEleve> service = ServiceDeCorrection<IServiceAbsenceEleve>(
        base, QStringLiteral("IServiceAbsenceEleve"), AErreur);
    if (!service) return;
    // Taken out only once the service is known to exist. Emptying the stored chain and head means
    // a repeated call needs a new test first.
    const TChaine c = std::exchange(FChaine, TChaine());
    FTete = 0;
    const TXiAbsenceEleve &absences = Absences(base);
    // Must be read before the two changes below, which may move the version. If the order was
    // already stale, FVersion stays as it is and the next lookup reads the lists again.
    const bool ordreLu = absences.VersionOrdreAbsencesDeEleve() == FVersion;
    // The first absence is extended before the others go; if this throws, none of them has been
    // deleted.
    service->ModifierPlaceFin(ANumero, c.Fin);
    service->SupprimerTableau(c.Absences, OOT_ContinuerSiErreur);
    // Deleting and extending keep the order read: the walks skip the deleted rows.
    if (ordreLu) FVersion = absences.VersionOrdreAbsencesDeEleve();
    // Counts the rows really gone, not those requested: three asked for with one still present
    // reports 2.
    const auto supprimees = std::count_if(c.Absences.cbegin(), c.Absences.cend(),
                                          [&](uint32_t n) { return !absences.Existe(n); });
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(VerificateurAbsenceEleve_RS_Supprimees), int32_t(supprimees)));
}

// --- year bounds ---

void TVerificateurBornesAbsenceEleve::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    TRequetesPlaces &places = *base.RequetesPlaces;
    const int64_t premiere =
        places.PremierePlaceAnnuelleDeDate(base.ParametresAnnee->GetPremiereDate());
    // The last day counts in full: if its first place is 1000 and a day has 48 places, the last
    // valid place is 1000 + 47 = 1047.
    const int64_t derniere =
        int64_t(places.PremierePlaceAnnuelleDeDate(base.ParametresAnnee->GetDerniereDate())) +
        base.ParametresGrille->GetPlacesParJourMoins1();
    const auto dansAnnee = [&](uint32_t APlace) {
        // Comparing in 64 bits keeps the open value a large positive number; narrowed to int32_t
        // it would become -1.
        return int64_t(APlace) >= premiere && int64_t(APlace) <= derniere;
    };
    const TXiAbsenceEleve &absences = Absences(base);
    const uint32_t debut = absences.GetPlaceDebut(ANumero);
    const uint32_t fin = absences.GetPlaceFin(ANumero);
    const bool debutFaux = !dansAnnee(debut);
    // Only the end may be open; the same value as a start is out of bounds.
    const bool finFausse = !dansAnnee(fin) && fin != KAbsenceOuverte;
    if (!debutFaux && !finFausse) return;
    const auto date = [&](uint32_t APlace) {
        // A place is converted to a date only when inside the year. An open end therefore also
        // shows "?" when a wrong start causes the report.
        return dansAnnee(APlace) ? FormaterDate(QStringLiteral("dd/mm/yyyy"),
                                                places.DateDePlaceAnnuelle(int32_t(APlace)))
                                 : QStringLiteral("?");
    };
    const uint32_t eleve = absences.GetNumeroEleve(ANumero);
    // Without the name queries the pupil's number stands in for the name.
    const QString nom = base.RequetesVisuEleve
                            ? base.RequetesVisuEleve->StrNom(eleve, MNP_Nom_Prenom)
                            : QString::number(eleve);
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(VerificateurAbsenceEleve_RS_Bornes), nom, date(debut), date(fin)),
        ANumero);
}

void TVerificateurBornesAbsenceEleve::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    const TPtr<IServiceAbsenceEleve> service = ServiceDeCorrection<IServiceAbsenceEleve>(
        *BaseViVur(), QStringLiteral("IServiceAbsenceEleve"), AErreur);
    if (!service) return;
    // A failed deletion becomes the report instead of leaving the method; on success AErreur stays
    // null.
    try {
        service->Supprimer(TCardinalDynArray{ANumero});
    } catch (const std::exception &) {
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateurAbsenceEleve_RS_SuppressionImpossible));
    }
}
