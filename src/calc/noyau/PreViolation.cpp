/*
 * Holds the arithmetic, comparisons and trace texts applied to a violation's quantity and
 * threshold delta. Such a record has several alternative parts, and the diagnostic passed beside
 * it picks the one that counts: PartieQuantite chooses for quantities, AvecPlacesSupp for the
 * integer deltas. Adding, subtracting and printing a quantity all go through PartieQuantite, so
 * the three stay in step when a diagnostic is reclassified. A delta is a union without a tag, so
 * callers must pass the diagnostic it was filled for.
 */
#include "calc/noyau/PreViolation.h"

#include "core/socle/Format.h"

using namespace Qt::StringLiterals;

namespace {
// The one-Integer diagnostics whose delta is FPlacesSupp.
bool AvecPlacesSupp(TypeDiagnostic D) {
    // These are ranges over the enum's order, both bounds included: a diagnostic inserted between
    // two bounds joins the group without any edit here.
    return (D >= DiagMaximumHoraireRessourceJourneeAB &&
            D <= DiagMaximumHoraireRessourceMatinOuSoirQ) ||
           (D >= DiagMatieresIncompatiblesJournee && D <= DiagMatieresIncompatiblesDeuxJours) ||
           (D >= DiagMaximumHoraireMatiereJourneeAB &&
            D <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
           (D >= DiagPoidsPedagogiquesJournee && D <= DiagPoidsPedagogiquesMatinOuSoir);
}
} // namespace

TypePartieQuantite PartieQuantite(TypeDiagnostic D) {
    // The ranged diagnostics are settled first; the switch adds those whose quantity is an integer
    // although their delta is not compared through FPlacesSupp.
    if (AvecPlacesSupp(D)) return TypePartieQuantite::Entier;
    switch (D) {
    case DiagSuccessionMatiere:
    case DiagSitesIncompatiblesHeureTransition:
    case DiagSitesIncompatiblesDureeTrajet:
    case DiagPicOccupation:
    case DiagOrdreHebdo:
    case DiagEnchainementImposeJournee:
    case DiagEnchainementImposeDemiJournee:
    case DiagMatieresEcartDj: return TypePartieQuantite::Entier;
    case DiagPlageHoraireGarantie:
    case DiagDemiJourneeTravaillee: return TypePartieQuantite::JoursTriples;
    case DiagJoursEcourtesGarantis: return TypePartieQuantite::JoursPaires;
    case DiagDemiPensionPasDeService: return TypePartieQuantite::Services;
    // A diagnostic not listed has no quantity: sums leave the record untouched and its text is
    // empty.
    default: return TypePartieQuantite::Aucune;
    }
}

// The ranges are half-open, so two that merely touch do not overlap: 4 places from 10 stop before
// 14, and a second range starting at 14 gives false.
bool PlagesSeChevauchent(uint32_t ADebut1, uint32_t ADuree1, uint32_t ADebut2, uint32_t ADuree2) {
    if (ADuree1 == 0) return false;
    // On 64 bits: a start near the top plus its duration must not wrap.
    if (uint64_t(ADebut1) + ADuree1 <= ADebut2 || uint64_t(ADebut2) + ADuree2 <= ADebut1)
        return false;
    // An empty second range strictly inside the first, such as 0 places at 12 within 10 to 14,
    // passes both tests above and is refused here.
    return ADuree2 != 0;
}

namespace {
// Computes A += ASigne * B on the part the diagnostic selects and leaves the others alone. The
// services have no sign to multiply by, so the caller supplies their operation in AServices.
template <class F>
void ParPartie(TypeDiagnostic ADiagnostic, TypeQuantiteViolation &A, const TypeQuantiteViolation &B,
               int32_t ASigne, F AServices) {
    switch (PartieQuantite(ADiagnostic)) {
    case TypePartieQuantite::Entier: A.Places += ASigne * B.Places; break;
    case TypePartieQuantite::JoursTriples:
        for (size_t j = 0; j < A.DemiJours.size(); ++j) {
            A.DemiJours[j].TotalMatin += ASigne * B.DemiJours[j].TotalMatin;
            A.DemiJours[j].TotalMidi += ASigne * B.DemiJours[j].TotalMidi;
            A.DemiJours[j].TotalSoir += ASigne * B.DemiJours[j].TotalSoir;
        }
        break;
    case TypePartieQuantite::JoursPaires:
        for (size_t j = 0; j < A.LimitesAuPlus.size(); ++j) {
            A.LimitesAuPlus[j].TotalAuPlusTot += ASigne * B.LimitesAuPlus[j].TotalAuPlusTot;
            A.LimitesAuPlus[j].TotalAuPlusTard += ASigne * B.LimitesAuPlus[j].TotalAuPlusTard;
        }
        break;
    case TypePartieQuantite::Services: AServices(A.ServicesOqp, B.ServicesOqp); break;
    case TypePartieQuantite::Aucune: break;
    }
}
} // namespace

void AjouterQuantite(TypeDiagnostic ADiagnostic, TypeQuantiteViolation &AQuantite,
                     const TypeQuantiteViolation &AAjout) {
    ParPartie(ADiagnostic, AQuantite, AAjout, 1,
              [](TypeServicesOqp &A, const TypeServicesOqp &B) { A = A + B; });
}

void SoustraireQuantite(TypeDiagnostic ADiagnostic, TypeQuantiteViolation &AQuantite,
                        const TypeQuantiteViolation &ARetrait) {
    ParPartie(ADiagnostic, AQuantite, ARetrait, -1,
              [](TypeServicesOqp &A, const TypeServicesOqp &B) { A = A - B; });
}

bool IdentitesViolationEgales(const TypeIdentiteViolation &A, const TypeIdentiteViolation &B) {
    return A.FGenreRessource == B.FGenreRessource && A.FNumeroRessource == B.FNumeroRessource &&
           A.FPremierJour == B.FPremierJour && A.FDernierJour == B.FDernierJour &&
           A.FPlage == B.FPlage && A.FDiagnostic == B.FDiagnostic &&
           A.FNumeroContrainteMatiere == B.FNumeroContrainteMatiere;
}

// The order is partial, since each member must be no greater: with DiagPlageHoraireGarantie, (1,
// 0) and (0, 1) each fail against the other.
bool DeltaInferieurOuEgal(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation &A,
                          const TypeDeltaSeuilViolation &B) {
    if (AvecPlacesSupp(ADiagnostic)) return A.FPlacesSupp <= B.FPlacesSupp;
    switch (ADiagnostic) {
    case DiagPlageHoraireGarantie:
        return A.FPLG.FNbJoursHorsGarantie <= B.FPLG.FNbJoursHorsGarantie &&
               A.FPLG.FNbDemiJoursHorsGarantie <= B.FPLG.FNbDemiJoursHorsGarantie;
    case DiagDemiJourneeTravaillee:
        return A.FDJT.FDeltaMatinsTravailles <= B.FDJT.FDeltaMatinsTravailles &&
               A.FDJT.FDeltaSoirsTravailles <= B.FDJT.FDeltaSoirsTravailles &&
               A.FDJT.FDeltaDemiJoursTravailles <= B.FDJT.FDeltaDemiJoursTravailles &&
               A.FDJT.FDeltaJoursPleinsTravailles <= B.FDJT.FDeltaJoursPleinsTravailles;
    case DiagJoursEcourtesGarantis:
        return A.FJEG.FNbJoursHorsGarantieAuPlusTot <= B.FJEG.FNbJoursHorsGarantieAuPlusTot &&
               A.FJEG.FNbJoursHorsGarantieAuPlusTard <= B.FJEG.FNbJoursHorsGarantieAuPlusTard;
    // The other diagnostics have no measured delta, so A passes whatever FRespecte says.
    default: return true;
    }
}

QString StrQuantite(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation &AQuantite) {
    QString s;
    switch (PartieQuantite(ADiagnostic)) {
    case TypePartieQuantite::Entier: return QString::number(AQuantite.Places);
    case TypePartieQuantite::JoursTriples:
        for (const TypeNbCoursDuJour &j : AQuantite.DemiJours)
            s += Format(u"%d.%d.%d/"_s, j.TotalMatin, j.TotalMidi, j.TotalSoir);
        return s;
    case TypePartieQuantite::JoursPaires:
        for (const TypeNbCoursAuPlusDuJour &j : AQuantite.LimitesAuPlus)
            s += Format(u"%d.%d/"_s, j.TotalAuPlusTot, j.TotalAuPlusTard);
        return s;
    case TypePartieQuantite::Services:
        s = u"["_s;
        for (uint8_t i = 0; i <= 31; ++i)
            if (AQuantite.ServicesOqp.Contient(i)) s += QString::number(i);
        return s + u"]"_s;
    case TypePartieQuantite::Aucune: break;
    }
    return {};
}

QString StrDeltaSeuil(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation &ADelta) {
    QString s = ADelta.FRespecte ? u"respecté"_s : u"violé"_s;
    // Deltas held in the other union members add no number; the text is then the word alone.
    if (AvecPlacesSupp(ADiagnostic)) s += QString::number(ADelta.FPlacesSupp);
    return s;
}

QString StrPlage(TypePlageViolation APlage) {
    switch (APlage) {
    case pvMatin: return u"matin"_s;
    case pvSoir: return u"soir"_s;
    case pvMatinOuSoir: return u"joker"_s;
    case pvJournee: return u"journée"_s;
    case pvCycle: return u"cycle"_s;
    case pvTransitoire: return u"<transitoire>"_s;
    default: return u"BUG!"_s;
    }
}
