// The patches of marking periods, weightings and marks. Every correction is guarded; the
// counted ones count each call on its own.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServiceRelationPeriodeNotationClasse.h"
#include "verify/contrats/ServicesDevoirVerifies.h"
#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/notation/Annotation.h"
#include "school/notation/Devoir.h"
#include "school/notation/MoyenneEleveSaisie.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"

#include "core/socle/ChaineRessource.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Repairs stored marking data: walks the tables of periods, weightings, homework, classes and
// averages, picks the rows that break a rule and writes the new value through a service interface,
// not into the table. Reads go through BaseVuz(). Some patches first collect the row numbers and
// ask for the service only when the list is not empty; others test and correct in one walk through
// AppelerEnComptant, handing it the same service pointer and search flag for row after row. The
// counted patches finish by passing their label to AjouterBilan.
TAV_RESSOURCE(PatchsNotation, RS_PonderationsSansValeur,
              "Pondérations sans valeur ont été corrigées à 1")
TAV_RESSOURCE(PatchsNotation, RS_MaillagePeriodesClasses,
              "Erreurs de maillage RelationsPeriodeNotationClasses")
TAV_RESSOURCE(PatchsNotation, RS_CoefficientsNAN, "Maj des Coefficients NAN")
TAV_RESSOURCE(PatchsNotation, RS_DatesCloture, "RectifierLesDatesDeClotureDesClasses")
TAV_RESSOURCE(PatchsNotation, RS_Declore,
              "DeclorePeriodeAnnuelleOuIncompatiblesAvecClasseSiCloturee")
TAV_RESSOURCE(PatchsNotation, RS_DatesPublication, "RectifierLesDatesDePublicationDesClasses")

namespace {

// A coefficient or a mark has a value when it is a finite number.
bool AValeur(double AValeur) { return std::isfinite(AValeur); }

// The scale a homework of scale 0 is given.
constexpr TypeNote KBaremeParDefaut = 20;

// The end of period APeriode; the year's last date for the year as a whole (0).
TDateTime FinDePeriode(TBaseViVur &ABase, uint32_t APeriode) {
    // APeriode must be 0 or the number of a period: 0 is answered from the year's parameters
    // without touching the period table, so callers can pass a relation's NumeroPeriodeNotation as
    // it stands.
    return APeriode ? ABase.XiPeriodeNotation->GetDateFin(APeriode)
                    : ABase.ParametresAnnee->GetDerniereDate();
}

} // namespace

// NaN and both infinities count as no value, while a finite weighting, 0 included, is left alone.
// With CoefficientNoteHaute at NaN and CoefficientNoteBasse at 0.5, the first becomes 1 and the
// second stays. MettreAJourCoefficientsNAN tests the same two fields, so a weighting corrected by
// one patch no longer concerns the other.
void TListePatcheursNetBaseDizudo::CorrigerPonderationsSansValeur() {
    using I = IServiceRelationPeriodeNotationServicePatch;
    const TXiRelationPeriodeNotationService &relations =
        *BaseVuz()->XiRelationPeriodeNotationService;
    // The pointer and its flag are declared outside the loop so that one lookup can serve all
    // rows; declared inside, they would start afresh for every relation.
    TPtr<I> service;
    bool cherche = false;
    for (const uint32_t n : relations.TousLesNumeros()) {
        if (!AValeur(relations.GetExistant(n).CoefficientNoteHaute))
            AppelerEnComptant(service, cherche,
                              [&](I &S) { S.ModifierCoefficientNoteHaute(n, 1); });
        // The relation is fetched again by number instead of keeping a reference from the test
        // above, since a service call may have come in between.
        if (!AValeur(relations.GetExistant(n).CoefficientNoteBasse))
            AppelerEnComptant(service, cherche,
                              [&](I &S) { S.ModifierCoefficientNoteBasse(n, 1); });
    }
    // No test stands before this call, so it is reached even when every weighting was finite.
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsNotation_RS_PonderationsSansValeur));
}

// Every class, the placeholder too, has one relation per period and one for the year (0).
void TListePatcheursNetBaseDizudo::CorrigerMaillageRelationsPeriodeNotationClasses() {
    const TBaseViVur &base = *BaseVuz();
    TCardinalDynArray periodes = base.XiPeriodeNotation->TousLesNumeros();
    // The period table gives only real periods, so the year is added by hand as 0. With 3 periods
    // and 5 classes, (3 + 1) x 5 = 20 pairs are checked.
    periodes.append(0);
    QList<std::pair<uint32_t, uint32_t>> manquantes;
    for (const uint32_t p : periodes)
        for (const uint32_t c : base.XiClasse->TousLesNumeros())
            if (base.XiRelationPeriodeNotationClasse->RelationDe(c, p) == 0)
                manquantes.append({p, c});
    // A complete mesh stops here: no service is requested and no summary line added.
    if (manquantes.isEmpty()) return;
    // The number of missing pairs goes along with the request because, without a service, the loop
    // below is skipped while the summary is still added.
    if (const TPtr<IServiceRelationPeriodeNotationClasse> service =
            ServiceOuNonCorrigees<IServiceRelationPeriodeNotationClasse>(
                uint32_t(manquantes.size())))
        for (const auto &paire : manquantes) {
            // Mind the order: the pair and Creer take the period first, RelationDe takes the class
            // first. Both are plain uint32_t, so the compiler would not notice a swap.
            const auto &p = paire.first;
            const auto &c = paire.second;
            // The guard surrounds a single creation, so a pair that fails does not keep the
            // following ones from being created.
            CorrigerEnComptant([&] {
                uint32_t cree = 0;
                service->Creer(p, c, cree);
            });
        }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsNotation_RS_MaillagePeriodesClasses));
}

// Homework without a coefficient get 0; a service's coefficients in a period and a class's
// get 1.
void TListePatcheursNetBaseDizudo::MettreAJourCoefficientsNAN() {
    const TBaseViVur &base = *BaseVuz();
    // The three passes write through three different interfaces, hence a separate pointer and
    // search flag for each of them.
    TPtr<IServiceDevoirPatch> devoirs;
    bool chercheDevoirs = false;
    for (const uint32_t n : base.XrEverer->TousLesNumeros())
        if (!AValeur(base.XrEverer->GetExistant(n).Coefficient))
            AppelerEnComptant(devoirs, chercheDevoirs,
                              [&](IServiceDevoirPatch &S) { S.ModifierCoefficient(n, 0); });

    TPtr<IServiceRelationPeriodeNotationServicePatch> services;
    bool chercheServices = false;
    const TXiRelationPeriodeNotationService &rs = *base.XiRelationPeriodeNotationService;
    for (const uint32_t n : rs.TousLesNumeros()) {
        using I = IServiceRelationPeriodeNotationServicePatch;
        // The three coefficients are tested independently: a relation with only one bad value gets
        // one call, and its two finite values are not rewritten.
        if (!AValeur(rs.GetExistant(n).CoefficientService))
            AppelerEnComptant(services, chercheServices,
                              [&](I &S) { S.ModifierCoefficientService(n, 1); });
        if (!AValeur(rs.GetExistant(n).CoefficientNoteHaute))
            AppelerEnComptant(services, chercheServices,
                              [&](I &S) { S.ModifierCoefficientNoteHaute(n, 1); });
        if (!AValeur(rs.GetExistant(n).CoefficientNoteBasse))
            AppelerEnComptant(services, chercheServices,
                              [&](I &S) { S.ModifierCoefficientNoteBasse(n, 1); });
    }

    TPtr<IServiceRelationPeriodeNotationClassePatch> classes;
    bool chercheClasses = false;
    const TXiRelationPeriodeNotationClasse &rc = *base.XiRelationPeriodeNotationClasse;
    for (const uint32_t n : rc.TousLesNumeros())
        if (!AValeur(rc.GetExistant(n).Coefficient))
            AppelerEnComptant(classes, chercheClasses,
                              [&](IServiceRelationPeriodeNotationClassePatch &S) {
                                  S.ModifierCoefficient(n, 1);
                              });
    // One label covers the three passes, so homework, service and class corrections are reported
    // together.
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsNotation_RS_CoefficientsNAN));
}

// Guarded one by one, no summary line. The empty mark is not 0.
void TListePatcheursNetBaseDizudo::CorrigerBaremesNulsDesDevoirs() {
    const TBaseViVur &base = *BaseVuz();
    TCardinalDynArray nuls;
    // Only an exact 0 is collected: a homework marked out of 10 keeps its scale, one with scale 0
    // goes to 20.
    for (const uint32_t n : base.XrEverer->TousLesNumeros())
        if (base.XrEverer->GetExistant(n).Bareme == 0) nuls.append(n);
    if (nuls.isEmpty()) return;
    const TPtr<IServiceDevoir> service = ServiceOuAbsent<IServiceDevoir>(u"IServiceDevoir"_s);
    if (!service) return;
    for (const uint32_t n : nuls) SansEchec([&] { service->ModifierBareme(n, KBaremeParDefaut); });
}

// A closing date of the annual period outside the year, then any closing date outside the
// year or missing for an official period, get the period's end.
void TListePatcheursNetBaseDizudo::RectifierLesDatesDeClotureDesClasses() {
    using I = IServiceRelationPeriodeNotationClasse;
    TBaseViVur &base = *BaseVuz();
    const TXiRelationPeriodeNotationClasse &relations = *base.XiRelationPeriodeNotationClasse;
    TPtr<I> service;
    bool cherche = false;
    for (const uint32_t r : relations.TousLesNumeros()) {
        const uint32_t p = relations.GetExistant(r).NumeroPeriodeNotation;
        // Worked out before either test, since both corrections write this same date.
        const TDateTime fin = FinDePeriode(base, p);
        // This first test has no check for an unset date: a 0 is submitted to DateDansAnnee like
        // any other value. Period 0 is excluded before PeriodeOfficielleDe is asked about it.
        if (p != 0 && base.XiPeriodeNotation->PeriodeOfficielleDe(p) == PeriodeContinue &&
            !base.ParametresAnnee->DateDansAnnee(relations.GetExistant(r).DateClotureVS))
            AppelerEnComptant(service, cherche, [&](I &S) { S.ModifierDateClotureVS(r, fin); });
        // Read only now, after the possible correction above, so that the second test judges the
        // date as it stands and does not write again one that has just been put right.
        const TDateTime cloture = relations.GetExistant(r).DateClotureVS;
        // An unset date (0) is replaced only for an official period; elsewhere it is a legitimate
        // state and stays. A date that is set must fall within the year whatever the period.
        if ((cloture == 0 && base.XiPeriodeNotation->EstPeriodeOfficielle(p)) ||
            (cloture > 0 && !base.ParametresAnnee->DateDansAnnee(cloture)))
            AppelerEnComptant(service, cherche, [&](I &S) { S.ModifierDateClotureVS(r, fin); });
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsNotation_RS_DatesCloture));
}

// Publication dates outside the year: a period's get its end, a class's brevet date its
// default one.
void TListePatcheursNetBaseDizudo::RectifierLesDatesDePublicationDesClasses() {
    using I = IServiceRelationPeriodeNotationClasse;
    TBaseViVur &base = *BaseVuz();
    const TXiRelationPeriodeNotationClasse &relations = *base.XiRelationPeriodeNotationClasse;
    // A date of 0 means not set and is never reported as outside the year, so unpublished reports
    // and brevets do not acquire a date here.
    const auto horsAnnee = [&](TDateTime ADate) {
        return ADate > 0 && !base.ParametresAnnee->DateDansAnnee(ADate);
    };
    TPtr<I> service;
    bool cherche = false;
    for (const uint32_t r : relations.TousLesNumeros()) {
        // This reference serves only for the reads made before the first service call; the
        // bulletin date below is fetched anew.
        const TypeRelationPeriodeNotationClasse &lue = relations.GetExistant(r);
        const TDateTime fin = FinDePeriode(base, lue.NumeroPeriodeNotation);
        if (horsAnnee(lue.DatePublicationReleve))
            AppelerEnComptant(service, cherche, [&](I &S) { S.ModifierDateReleve(r, fin); });
        // Judged apart from the report date: a relation may have one date replaced and the other
        // kept.
        if (horsAnnee(relations.GetExistant(r).DatePublicationBulletin))
            AppelerEnComptant(service, cherche, [&](I &S) { S.ModifierDateBulletin(r, fin); });
    }
    TPtr<IServiceClassePatch> classes;
    bool chercheClasses = false;
    for (const uint32_t c : base.XiClasse->TousLesNumeros()) {
        // The placeholder class is skipped here, although it does have relations and its rows were
        // handled in the loop above.
        if (c == base.XiClasse->NumeroClasseVide()) continue;
        const TypeClasse &classe = base.XiClasse->GetExistant(c);
        if (!horsAnnee(classe.DatePublierBrevet)) continue;
        // The default is computed from the class record before the call that changes this record.
        const TDateTime date = base.XiClasse->DatePublicationBrevetParDefaut(classe);
        AppelerEnComptant(classes, chercheClasses,
                          [&](IServiceClassePatch &S) { S.ModifierDatePublierBrevet(c, date); });
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsNotation_RS_DatesPublication));
}

// The year as a whole (0), or an official period of another notation kind than its class's,
// is never closed for marks; the latter not for appreciations either.
void TListePatcheursNetBaseDizudo::DeclorePeriodeAnnuelleOuIncompatiblesAvecClasseSiCloturee() {
    using I = IServiceRelationPeriodeNotationClassePatch;
    const TBaseViVur &base = *BaseVuz();
    const TXiRelationPeriodeNotationClasse &relations = *base.XiRelationPeriodeNotationClasse;
    TPtr<I> service;
    bool cherche = false;
    for (const uint32_t r : relations.TousLesNumeros()) {
        const TypeRelationPeriodeNotationClasse &lue = relations.GetExistant(r);
        const uint32_t p = lue.NumeroPeriodeNotation;
        // Get may return null for a class number without a record; the relation then cannot be
        // incompatible, but the year's row (0) is still reopened for marks.
        const TypeClasse *classe = base.XiClasse->Get(lue.NumeroClasse);
        // The order of the conditions matters: the notation kind is read only once the class
        // exists and the period is known to be official.
        const bool incompatible =
            classe && base.XiPeriodeNotation->EstPeriodeOfficielle(p) &&
            classe->GenreNotation != base.XiPeriodeNotation->GetGenreNotation(p);
        if ((p == 0 || incompatible) && lue.NoteCloturee)
            AppelerEnComptant(service, cherche, [&](I &S) { S.ModifierNoteCloture(r, false); });
        // Being the year's row is not enough here: a compatible relation of period 0 closed for
        // both is reopened for marks and stays closed for appreciations.
        if (incompatible && relations.GetExistant(r).AppCloturee)
            AppelerEnComptant(service, cherche, [&](I &S) { S.ModifierApprCloture(r, false); });
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsNotation_RS_Declore));
}

// Unguarded and uncounted: the competence report of every official period is published.
void TListePatcheursNetBaseDizudo::CorrigerRelationsPeriodeNotationClasse() {
    const TBaseViVur &base = *BaseVuz();
    const TXiRelationPeriodeNotationClasse &relations = *base.XiRelationPeriodeNotationClasse;
    TCardinalDynArray officielles;
    for (const uint32_t r : relations.TousLesNumeros())
        if (base.XiPeriodeNotation->EstPeriodeOfficielle(
                relations.GetExistant(r).NumeroPeriodeNotation))
            officielles.append(r);
    if (officielles.isEmpty()) return;
    const TPtr<IServiceRelationPeriodeNotationClassePatch> service =
        ServiceOuAbsent<IServiceRelationPeriodeNotationClassePatch>(
            u"IServiceRelationPeriodeNotationClasse"_s);
    if (!service) return;
    // The present value is not looked at, so rows already published are written again. With no
    // guard, a call that raises leaves the loop and the following rows are not reached.
    for (const uint32_t r : officielles) service->ModifierPublierBulletinCompetence(r, true);
}

// The teachers' meta-subjects rebuilt and the homework's averages recomputed; every call is
// guarded on its own and a failure dropped. No message.
void TListePatcheursNetBaseDizudo::RecalculerMoyennesDevoirsEtProfMetaMatieres() {
    const TBaseViVur &base = *BaseVuz();
    // Fetched once for both the deletion and the rebuilding, which must go together; if it is
    // absent, both are skipped and the homework averages are still computed.
    const TPtr<IServiceRelationProfMetaMatierePatch> relations =
        ServiceOuAbsent<IServiceRelationProfMetaMatierePatch>(u"IServiceRelationProfMetaMatiere"_s);
    if (relations)
        SansEchec([&] {
            // The old rows go first so that Recalculer starts from an emptied table. A row that
            // cannot be deleted is passed over and does not stop the rest.
            relations->SupprimerTableau(base.XiRelationProfMetaMatiere->TousLesNumeros(),
                                        OOT_ContinuerSiErreur);
        });
    const TCardinalDynArray devoirs = base.XrEverer->TousLesNumeros();
    if (!devoirs.isEmpty())
        if (const TPtr<IServiceDevoirPatch> service =
                ServiceOuAbsent<IServiceDevoirPatch>(u"IServiceDevoir"_s))
            for (const uint32_t d : devoirs)
                SansEchec([&] { service->CalculerMoyenneEtEcartType(d, false); });
    // Runs last, once the averages are done, and once per teacher: a failure for one leaves the
    // others to be rebuilt.
    if (relations)
        for (const uint32_t p : base.XiProfesseur->TousLesNumeros())
            SansEchec([&] { relations->Recalculer(p); });
}

// Only a program distributed in Italy knows the religion grades as annotations. One guard
// around the whole walk: a failure ends it there, the averages changed before keep their
// annotations.
void TListePatcheursNetBaseDizudo::ConvertirAvisReligionEnAnnotations() {
    if (FPaysProgramme != ITALIE) return;
    const TBaseViVur &base = *BaseVuz();
    const TXiMoyenneEleveSaisie &moyennes = *base.XiMoyenneEleveSaisie;
    TCardinalDynArray avecAvis;
    for (const uint32_t n : moyennes.TousLesNumeros()) {
        const TypeAvisReligionItalie avis = moyennes.GetExistant(n).AvisReligion;
        // Both bounds are included; an opinion outside this range is no grade, and its average
        // keeps the annotations it has.
        if (avis >= tARI_Insuffisant && avis <= tARI_Excellent) avecAvis.append(n);
    }
    if (avecAvis.isEmpty()) return;
    const TPtr<IServiceMoyenneEleveSaisiePatch> service =
        ServiceOuAbsent<IServiceMoyenneEleveSaisiePatch>(u"IServiceMoyenneEleveSaisie"_s);
    if (!service) return;
    SansEchec([&] {
        for (const uint32_t n : avecAvis) {
            // The grades' origins follow the opinions' order.
            const uint32_t annotation = base.XiAnnotation->NumeroAnnotationDOrigine(
                TypeOrigineCreationAnnotation(moyennes.GetExistant(n).AvisReligion));
            // The annotation was found by casting the opinion's numeric value to an origin, so an
            // opinion of value 3 asks for origin 3. Inserting or moving a value in only one of the
            // two enumerations would silently attach the wrong annotations.
            service->ModifierNumeroAnnotationProposee(n, annotation);
            // The proposed and the deliberated annotation receive the same number, whatever they
            // held before.
            service->ModifierNumeroAnnotationDeliberee(n, annotation);
        }
    });
}
