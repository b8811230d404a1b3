/*
 * Keeps the violations of placed or tried courses in two tables: one row per violation identity,
 * with an amount and an accomplice count for each week, and one row per contribution of a course
 * to a violation. Real placing and simulation both go through PoserViolation, which finds or makes
 * the identity's row, counts the contributors of the weeks concerned, then stores in each relation
 * the weeks that would stay violated without its course. The queries rely on those stored weeks to
 * answer as if a course were away, so they must follow any change of amounts.
 */
#include "calc/violations/GestionViolations.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/conteneurs/DomaineGenrePeriode.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/PreViolation.h"
#include "calc/traces/NomsAffichage.h"
#include "calc/traces/TracesCalculateur.h"
#include "calc/violations/OutilsViolations.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesRessource.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using namespace OutilsViolations;

namespace {

// The diagnostics of the rules between two subjects, whose violations name the rule.
bool EstDiagnosticMatiere(TypeDiagnostic ADiag) { return DiagnosticsMatiere().Contient(ADiag); }

} // namespace

TGestionViolations::TGestionViolations(TBaseViVur &ABase, bool AAvecPersistance)
    : TGestionViolationsBase(ABase, AAvecPersistance) {}

TGestionViolations::~TGestionViolations() = default;

// Without a constraint set the date is a default one, and the resource queries of this class are
// then made with it.
TypeDateEffet TGestionViolations::DateEffetContraintes() const {
    return FContraintes ? FContraintes->ContexteCours()->DateEffet() : TypeDateEffet();
}

uint32_t TGestionViolations::PlacesParCycle() const {
    return uint32_t(FBase.ParametresGrille->GetPlacesParCycle());
}

// An unknown course, or a child without a father number, answers for itself. A relation whose
// father number equals its course number is therefore one of a course that is not treated as a
// child, which the text of a relation uses to leave the father out.
uint32_t TGestionViolations::PereOuLuiMeme(uint32_t ACours) const {
    TypeCours *c = nullptr;
    if (!FBase.XiCours->TrouverArticle(ACours, c)) return ACours;
    return c->Parente == CoursFils && c->NumeroCoursPere ? c->NumeroCoursPere : ACours;
}

// Hands out a copy, so the caller's values do not move when the table changes, and sets Ident from
// the number asked for. When the course is missing, ACours is left untouched.
bool TGestionViolations::LireCours(uint32_t ANumero, TypeCours &ACours) const {
    TypeCours *c = nullptr;
    if (!FBase.XiCours->TrouverArticle(ANumero, c)) return false;
    ACours = *c;
    ACours.Ident = ANumero;
    return true;
}

TypeCours TGestionViolations::LireCoursExistant(uint32_t ANumero) const {
    TypeCours c;
    FBase.XiCours->LireExistant(ANumero, c);
    c.Ident = ANumero;
    return c;
}

// --- texts

QString TGestionViolations::StrPointeurViolation(uint32_t ANumeroV) const {
    TypeViolation *v = nullptr;
    if (!FTableViolation || !FTableViolation->TrouverArticle(ANumeroV, v))
        return u"#%1 <inexistante>"_s.arg(ANumeroV);
    const TypeIdentiteViolation &id = v->FIdentite;
    // The qUtf8Printable pointers refer to temporary strings that live until the end of this
    // statement; moved to variables beforehand, they would dangle.
    return QString::asprintf("#%u diag %s %s %u jours %u-%u plage %s dom %s %s", ANumeroV,
                             qUtf8Printable(StrDiagnostic(id.FDiagnostic)),
                             qUtf8Printable(StrNomGenreRessource(id.FGenreRessource)),
                             id.FNumeroRessource, unsigned(id.FPremierJour),
                             unsigned(id.FDernierJour), qUtf8Printable(StrPlage(id.FPlage)),
                             qUtf8Printable(v->FDomaineViole.ToString()),
                             EstDiagnosticMatiere(id.FDiagnostic)
                                 ? qUtf8Printable(u"contmat %1"_s.arg(id.FNumeroContrainteMatiere))
                                 : "");
}

QString TGestionViolations::StrPointeurRelationViolationCours(uint32_t ANumeroRVC) const {
    TypeRelationViolationCours *r = nullptr;
    if (!FTableRelationViolationCours ||
        !FTableRelationViolationCours->TrouverArticle(ANumeroRVC, r))
        return u"#%1 <inexistante>"_s.arg(ANumeroRVC);
    const QString esclave = r->FContribution.FNumeroCompliceEsclave
                                ? u"(esclave %1) "_s.arg(r->FContribution.FNumeroCompliceEsclave)
                                : QString();
    const QString pere = r->FNumeroCoursPere != r->FNumeroCours
                             ? u"(père %1) "_s.arg(r->FNumeroCoursPere)
                             : QString();
    // Relations can outlive their violation for a moment, since DetruireViolation removes the
    // violation row first. The amount cannot be written without the diagnostic held by that row,
    // hence the shorter text.
    TypeViolation *v = nullptr;
    if (!FTableViolation || !FTableViolation->TrouverArticle(r->FNumeroViolation, v))
        return u"#%1 cours %2 %3violation %4 déjà détruite"_s.arg(ANumeroRVC)
            .arg(r->FNumeroCours)
            .arg(esclave)
            .arg(r->FNumeroViolation);
    return u"#%1 cours %2 %3%4violation %5 contrib %6 domcontrib %7 domsiabs %8"_s.arg(ANumeroRVC)
        .arg(r->FNumeroCours)
        .arg(pere, esclave)
        .arg(r->FNumeroViolation)
        .arg(StrQuantite(v->FIdentite.FDiagnostic, r->FContribution.FQuantiteContribuee),
             r->FContribution.FDomaineContribue.ToString(),
             r->FDomaineVioleSiCoursAbsent.ToString());
}

// --- queries

TypeListeGenreRessourceEtNumero TGestionViolations::RessourcesLiees(TypeGenreRessource AGenre,
                                                                    uint32_t ANumero) const {
    // The resource asked for is in the result whatever the query returns, and is not added twice,
    // so the counts made over this list do not take it double.
    TypeListeGenreRessourceEtNumero liste;
    FBase.RequetesRessource->RessourcesConcernees(liste, DateEffetContraintes(), AGenre, ANumero,
                                                  false, false, false, false);
    if (!liste.Contains(TypeGenreRessourceEtNumero{AGenre, ANumero}))
        liste.Append(TypeGenreRessourceEtNumero{AGenre, ANumero});
    return liste;
}

TypeDomaine TGestionViolations::DomaineVioleSansCours(uint32_t ACours, uint32_t ANumeroViolation,
                                                      TypeDomaine ADomaine) const {
    // Course 0 means that no course is left out, and without relations nothing is known of its
    // part: the weeks come back unchanged.
    if (ACours == 0 || !FTableRelationViolationCours) return ADomaine;
    TypeDomaine d = ADomaine;
    const TXiRelationViolationCours &rel = *FTableRelationViolationCours;
    // A relation can take weeks away but not add any. Violated weeks 1, 2, 3 and a relation that
    // keeps 2, 3 give 2, 3.
    const auto intersecter = [&](uint32_t ARelation) {
        TypeRelationViolationCours *r = nullptr;
        if (rel.TrouverArticle(ARelation, r)) d.Intersecter(r->FDomaineVioleSiCoursAbsent);
    };
    // A course that is not a father can appear on both sides: as the contributor of a relation and
    // as the slave of another course's relation. The first match on each side is used. With no
    // match the domain stays whole, since its absence changes nothing.
    if (!FBase.XiCours->EstCoursPere(ACours)) {
        for (uint32_t r : rel.RelationsDeCours(ACours)) {
            TypeRelationViolationCours *x = nullptr;
            if (rel.TrouverArticle(r, x) && x->FNumeroViolation == ANumeroViolation) {
                intersecter(r);
                break;
            }
        }
        for (uint32_t r : rel.RelationsDeCompliceEsclave(ACours)) {
            TypeRelationViolationCours *x = nullptr;
            if (rel.TrouverArticle(r, x) && x->FNumeroViolation == ANumeroViolation) {
                intersecter(r);
                break;
            }
        }
        return d;
    }
    // Leaving a father out means leaving all its children out, so every relation of the violation
    // is looked at and those of the family, as contributor or as slave, are intersected together.
    // A father's own relation is found too, being recorded under its own number.
    for (uint32_t r : rel.RelationsDeViolation(ANumeroViolation)) {
        TypeRelationViolationCours *x = nullptr;
        if (!rel.TrouverArticle(r, x)) continue;
        if (x->FNumeroCoursPere == ACours ||
            x->FContribution.FNumeroPereDeCompliceEsclave == ACours)
            d.Intersecter(x->FDomaineVioleSiCoursAbsent);
    }
    return d;
}

// Walks the recorded violations of one resource that have the diagnostic of AIdentite and still
// touch ADomaine once ASaufCours is left out. AAction returns true to stop the walk.
template <class F>
void TGestionViolations::ParcourirSemblables(const TypeIdentiteViolation &AIdentite,
                                             TypeDomaine ADomaine, uint32_t ASaufCours,
                                             TypeGenreRessource AGenre, uint32_t ANumero,
                                             F &&AAction) const {
    if (!FTableViolation) return;
    for (uint32_t n : FTableViolation->ViolationsDeRessource(ANumero, AGenre)) {
        TypeViolation *v = nullptr;
        if (!FTableViolation->TrouverArticle(n, v)) continue;
        if (v->FIdentite.FDiagnostic != AIdentite.FDiagnostic) continue;
        // With a course left out, the very violation being judged is not similar to itself;
        // without one, it is kept among the results.
        if (ASaufCours != 0 && IdentitesViolationEgales(v->FIdentite, AIdentite)) continue;
        // Leaving a course out can but shrink the violated weeks, so a violation that already
        // misses ADomaine is dropped here without reading its relations.
        if (v->FDomaineViole.EstDisjoint(ADomaine)) continue;
        if (DomaineVioleSansCours(ASaufCours, n, v->FDomaineViole).EstDisjoint(ADomaine)) continue;
        if (AAction(*v)) return;
    }
}

int32_t TGestionViolations::NombreDeViolationsSemblables(
    const TypeIdentiteViolation &AIdentite, TypeDomaine ADomaine, uint32_t ASaufCours,
    const TypeListeGenreRessourceEtNumero &ARessourcesLiees) const {
    // The action returns false each time so that the walk reaches the end. Counts add up over the
    // resources, so a resource listed twice by the caller would be counted twice.
    int32_t n = 0;
    for (const TypeGenreRessourceEtNumero &r : ARessourcesLiees)
        ParcourirSemblables(AIdentite, ADomaine, ASaufCours, r.Genre, r.Numero,
                            [&](const TypeViolation &) {
                                ++n;
                                return false;
                            });
    return n;
}

bool TGestionViolations::ViolationSemblableMemesJours(const TypeIdentiteViolation &AIdentite,
                                                      TypeDomaine ADomaine) const {
    // No course is left out here, so a recorded violation of this same identity is enough to
    // answer true.
    return ViolationSemblableMemesJours(
        AIdentite, ADomaine, 0,
        RessourcesLiees(AIdentite.FGenreRessource, AIdentite.FNumeroRessource));
}

bool TGestionViolations::ViolationSemblableMemesJours(
    const TypeIdentiteViolation &AIdentite, TypeDomaine ADomaine, uint32_t ASaufCours,
    const TypeListeGenreRessourceEtNumero &ARessourcesLiees) const {
    bool trouve = false;
    for (const TypeGenreRessourceEtNumero &r : ARessourcesLiees) {
        ParcourirSemblables(AIdentite, ADomaine, ASaufCours, r.Genre, r.Numero,
                            [&](const TypeViolation &AV) {
                                // Two ranges of days overlap when each begins no later than the
                                // other ends. Days 0-4 and 3-3 overlap, as 0 <= 3 and 3 <= 4; days
                                // 0-1 and 2-2 do not, as 2 <= 1 fails.
                                trouve = AV.FIdentite.FPremierJour <= AIdentite.FDernierJour &&
                                         AIdentite.FPremierJour <= AV.FIdentite.FDernierJour;
                                return trouve;
                            });
        if (trouve) return true;
    }
    return false;
}

TypeDiagnostics TGestionViolations::DiagnosticsViolesPourRessource(TypeGenreRessource AGenre,
                                                                   uint32_t ANumero,
                                                                   TypeDomaine ADomaine) const {
    return DiagnosticsViolesPourRessource(AGenre, ANumero, ADomaine, 0,
                                          RessourcesLiees(AGenre, ANumero));
}

TypeDiagnostics TGestionViolations::DiagnosticsViolesPourRessource(
    TypeGenreRessource, uint32_t, TypeDomaine ADomaine, uint32_t ASaufCours,
    const TypeListeGenreRessourceEtNumero &ARessourcesLiees) const {
    // The resource parameters have no name because the list alone decides which resources are
    // read; the shorter overload builds that list from them.
    TypeDiagnostics r;
    if (!FTableViolation) return r;
    for (const TypeGenreRessourceEtNumero &res : ARessourcesLiees)
        for (uint32_t n : FTableViolation->ViolationsDeRessource(res.Numero, res.Genre)) {
            TypeViolation *v = nullptr;
            // A diagnostic already found needs no second proof, which spares reading the relations
            // of its other violations.
            if (!FTableViolation->TrouverArticle(n, v) || r.Contient(v->FIdentite.FDiagnostic))
                continue;
            if (!DomaineVioleSansCours(ASaufCours, n, v->FDomaineViole).EstDisjoint(ADomaine))
                r.Inclure(v->FIdentite.FDiagnostic);
        }
    return r;
}

// --- destroying

void TGestionViolations::DetruireViolation(uint32_t ANumeroViolation,
                                           const TAssouplissement *AAssouplissement,
                                           bool AAvecRelations) {
    TypeViolation *v = nullptr;
    // The relaxation is told that the violated weeks go from those of the row to none. This has to
    // come before the deletion, because the weeks are read through a pointer to the row.
    if (AAssouplissement && FTableViolation && FTableViolation->TrouverArticle(ANumeroViolation, v))
        AAssouplissement->ReviserDomaine(TypeDomaine(), v->FDomaineViole);
    SupprimerViolation(ANumeroViolation);
    // Relations are found by the violation's number, which still serves once the row is gone. With
    // AAvecRelations false they stay, and their removal is left to the caller.
    if (AAvecRelations && FTableRelationViolationCours)
        for (uint32_t r : FTableRelationViolationCours->RelationsDeViolation(ANumeroViolation))
            SupprimerRelationViolationCours(r);
}

void TGestionViolations::DetruireViolationSansRelations(uint32_t ANumeroViolation) {
    if (!FTableViolation || !FTableViolation->Existe(ANumeroViolation)) return;
    // One remaining relation is enough to keep the violation. A missing relation table counts as
    // no relation.
    if (FTableRelationViolationCours &&
        !FTableRelationViolationCours->RelationsDeViolation(ANumeroViolation).isEmpty())
        return;
    if (OptionsLibrairies.trace.actif)
        EcrireLigneTrace(QString::asprintf(
            "!!! subsistait une violation %u sans relations (détruite)", ANumeroViolation));
    SupprimerViolation(ANumeroViolation);
}

// --- recording the violations of a course

bool TGestionViolations::CoursPorteSesViolations(const TypeCours &ACours) const {
    // Decides who carries the violations in a family, so that the same hours are not counted for
    // the father and again for the children. A totally homogeneous father carries them itself;
    // otherwise, or without OptimPere, its children do. A child whose father does not exist
    // carries its own, as does a course outside any family.
    const TOptimisationsCoursPeres *optim = FContraintes ? FContraintes->OptimPere() : nullptr;
    switch (ACours.Parente) {
    case CoursPere: return optim && optim->EstCoursTotalementHomogene(ACours.Ident);
    case CoursFils:
        return !(optim && FBase.XiCours->Existe(ACours.NumeroCoursPere) &&
                 optim->EstCoursTotalementHomogene(ACours.NumeroCoursPere));
    default: return true;
    }
}

bool TGestionViolations::CoursPlacePorteSesViolations(const TypeCours &ACours) const {
    return EstPlace(ACours.Etat) && CoursPorteSesViolations(ACours);
}

// 0 stands for no row, which callers test before using the number.
uint32_t TGestionViolations::ViolationDIdentite(const TViolationPotentielle &AViolation) const {
    return FTableViolation ? FTableViolation->NumeroDeIdentite(AViolation.FIdentite) : 0;
}

void TGestionViolations::PoserViolationsCours(const TypeCours &ACours, TypeDomaine ADomaine,
                                              TValeursPlacesAssouplies &AValeursPlaces,
                                              std::set<uint32_t> &AViolations) {
    // Null when tracing is off. What is pushed here is popped at the end, so a return added in
    // between would leave this course and place on the trace stacks.
    TTracesCalculateur *traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    constexpr TypeTracesCalculateur niveaux =
        MasqueTrace(tcPoserViolation) | MasqueTrace(tcPoserViolation2);
    if (traces) traces->PushCoursEnTest(niveaux, ACours.Ident);
    const TypeDomaine d = ADomaine * ACours.DomaineCours;
    uint32_t p = ACours.Place;
    // Violations are filed under the place of the father, so a child is looked up there and not at
    // its own place. A father that cannot be read gives PlacesParCycle, the first number past the
    // grid, and the test below then finds nothing to record.
    if (ACours.Parente == CoursFils) {
        TypeCours pere;
        p = LireCours(ACours.NumeroCoursPere, pere) ? pere.Place : PlacesParCycle();
    }
    if (traces) traces->PushPlaceEnTest(niveaux, p);
    const auto entete = [&](const char *AFin) {
        return QString::asprintf("VPOSE COURS %u place %u dom %s (père %u place %u) %s",
                                 ACours.Ident, FBase.XiCours->GetPlace(ACours.Ident),
                                 qUtf8Printable(d.ToString()), PereOuLuiMeme(ACours.Ident), p,
                                 AFin);
    };
    TViolationPotentielle *v =
        p < PlacesParCycle() ? AValeursPlaces.PremiereViolationALaPlace(int32_t(p)) : nullptr;
    if (!v) {
        if (EstTracable(tcPoserViolation2)) EcrireLigneTrace(entete("SANS violations"));
    } else {
        if (EstTracable(tcPoserViolation)) EcrireLigneTrace(entete("avec violations :"));
        // The walk of the values is not re-entrant: the violations are taken first.
        std::vector<TViolationPotentielle *> liste;
        for (; v; v = AValeursPlaces.ViolationSuivanteMemePlace()) liste.push_back(v);
        for (TViolationPotentielle *pv : liste) {
            // This violation touches none of the weeks of the course. The test precedes the
            // pushes, so skipping leaves the trace stacks balanced.
            if (pv->FDomaine.EstDisjoint(d)) continue;
            if (traces) {
                traces->PushDiagnosticEnTest(niveaux, pv->FIdentite.FDiagnostic);
                traces->PushRessourceEnTest(niveaux, pv->FIdentite.FGenreRessource,
                                            pv->FIdentite.FNumeroRessource);
            }
            if (EstTracable(tcPoserViolation))
                EcrireLigneTrace(u"   POSE VIOLATION %1 sur domaine %2"_s.arg(pv->FormatViolation(),
                                                                              d.ToString()));
            // 0 means that nothing was recorded. Since the result is a set, a violation met again
            // under the same number appears once.
            if (const uint32_t r = PoserViolationPotentielle(ACours.Ident, d, *pv,
                                                             AValeursPlaces.Assouplissements()))
                AViolations.insert(r);
            if (traces) {
                traces->PopDiagnosticEnTest(niveaux);
                traces->PopRessourceEnTest(niveaux);
            }
        }
        if (EstTracable(tcPoserViolation2))
            EcrireLigneTrace(QString::asprintf("FIN VPOSE cours %u place %u", ACours.Ident, p));
    }
    if (traces) {
        traces->PopCoursEnTest(niveaux);
        traces->PopPlaceEnTest(niveaux);
    }
}

uint32_t TGestionViolations::PoserViolationPotentielle(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                       TViolationPotentielle &AViolation,
                                                       TJeuDAssouplissements *AAssouplissements) {
    // Violations of this kind are not recorded.
    if (AViolation.FIdentite.FPlage == pvTransitoire) return 0;
    TypeInfosPoseViolation infos;
    if (!PoserViolation(ANumeroCours, ADomaine * DomaineCalculateur(FBase), AViolation,
                        AAssouplissements, infos))
        return 0;
    // The number is looked up again by identity, because PoserViolation may have deleted the
    // former row and made another one.
    return ViolationDIdentite(AViolation);
}

bool TGestionViolations::EtudierComplicite(const TypeCours &ACours,
                                           TViolationPotentielle &AViolation,
                                           TypeInfosPoseViolation &AInfos, TypeDomaine ADomaine,
                                           bool AEstCoursEvalue,
                                           TypeContributionViolation &AContribution,
                                           uint32_t &ANumeroMaitre) {
    if (!AInfos.PereEstDepose && EstTracable(tcPoserViolation2))
        EcrireLigneTrace(QString::asprintf("   étude complicité cousin %u", ACours.Ident));
    ANumeroMaitre = 0;
    // A course being tried does not occupy its weeks yet, so its potential weeks are used; a
    // placed one is judged on its actual weeks.
    const TypeDomaine d =
        ADomaine * (AInfos.PereEstDepose ? ACours.DomainePotentiel : ACours.DomaineCours);
    if (d.EstVide()) return false;
    // ANumeroMaitre comes back other than 0 when the contribution belongs to the relation of
    // another course, the master. Callers then do not record this course themselves, as the
    // master's relation names it as slave.
    AContribution = AViolation.ContributionCours(ACours, AInfos, AEstCoursEvalue, ANumeroMaitre);
    // The contribution may cover more weeks than asked for; cut to d, it can end up empty, and the
    // course is then no accomplice on these weeks.
    AContribution.FDomaineContribue.Intersecter(d);
    return !AContribution.FDomaineContribue.EstVide();
}

bool TGestionViolations::PoserViolation(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                        TViolationPotentielle &AViolation,
                                        TJeuDAssouplissements *AAssouplissements,
                                        TypeInfosPoseViolation &AInfos) {
    if (!FTableViolation || !FTableRelationViolationCours) return false;
    const TypeCours c = LireCoursExistant(ANumeroCours);
    // A course being tried takes the frequency of the trial, which may differ from the period
    // stored in its row.
    const TypeGenrePeriode f = AInfos.PereEstDepose ? AInfos.FrequenceTestee : c.Periode;
    const TypeDomaine d0 = ADomaine * DomaineCalculateur(FBase) * DomaineDeGenrePeriode(FBase, f);
    // d0 holds the weeks of the calculation cut to the frequency and serves to find the other
    // courses; d1 is further cut to the weeks of this violation and bounds all that is written
    // below.
    const TypeDomaine d1 = d0 * AViolation.FDomaine;
    if (d1.EstVide()) return false;
    // 1. Its own contribution.
    TypeContributionViolation k{};
    uint32_t m = 0;
    // A child may have no part in a violation found at its father's place, so that case ends
    // quietly. For another course it is traced as an anomaly, since the violation came from its
    // own evaluation.
    if (!EtudierComplicite(c, AViolation, AInfos, d1, true, k, m)) {
        if (c.Parente != CoursFils)
            TracerAnomalie(
                u"A ETUDIER"_s,
                QString::asprintf("Cours %u non-fils n'est pas complice de sa propre violation",
                                  ANumeroCours));
        return false;
    }
    // 2. The row of the identity, made again when its lunch range moved.
    const TypeIdentiteViolation &id = AViolation.FIdentite;
    bool nouvelle = true;
    TypeDomaine ancien;
    uint32_t x = ViolationDIdentite(AViolation);
    if (x) {
        const TypeViolation &existante = *FTableViolation->GetArticleExistant(x);
        // Copied before the deletion that may follow, as existante refers to the row itself.
        ancien = existante.FDomaineViole;
        if (EstTracable(tcPoserViolation2) && !AInfos.PereEstDepose)
            EcrireLigneTrace(u"... existait avant sur domaine %1"_s.arg(ancien.ToString()));
        if (existante.FDebutDP == AViolation.FDebutDP && existante.FDureeDP == AViolation.FDureeDP)
            nouvelle = false;
        else {
            // The relations go with the row, because the amounts they hold were measured against
            // the former lunch range. No relaxation is revised here, as the violation is made
            // again at once.
            DetruireViolation(x, nullptr, true);
            x = 0;
        }
    }
    // A 16 KB record: on the heap, not on the stack of every nested update.
    auto r = std::make_unique<TypeViolation>();
    if (nouvelle) {
        // The weeks of a deleted row must not come back through the union made further down.
        ancien.Vider();
        r->FIdentite = id;
        r->FDebutDP = AViolation.FDebutDP;
        r->FDureeDP = AViolation.FDureeDP;
        r->FDomaineViole = d1;
        x = CreerViolation(*r);
        if (!x) return false;
    }
    *r = *FTableViolation->GetArticleExistant(x);
    // Weeks add up over successive calls: 1, 2 on record and d1 = 2, 3 give 1, 2, 3, and the
    // contributors are counted again. With 1, 2, 3 on record and d1 = 2 the union changes nothing,
    // so the recount is skipped unless the course has a master.
    r->FDomaineViole = ancien + d1;
    const bool change = nouvelle || r->FDomaineViole != ancien || m != 0;
    // Amounts are cleared on the weeks of d1 alone; the other weeks of the row keep what earlier
    // calls counted.
    if (change)
        // Every contributor of these weeks is counted again below, the accomplices with the
        // amounts.
        PourChaqueSemaine(d1, [&](int32_t w) {
            r->FQuantiteCycles[w] = TypeQuantiteViolation();
            r->FNbComplicesCycles[w] = 0;
        });
    else if (EstTracable(tcPoserViolation2) && !AInfos.PereEstDepose)
        EcrireLigneTrace(u"... recalcul des complices inutile"_s);
    // The course is counted here when it has no master. Otherwise it waits for step 3, where the
    // master's contribution names it. Passing change as AForcer has the weeks just cleared counted
    // again.
    if (m == 0) AjouterContributionCours(c, x, id.FDiagnostic, k, *r, AInfos.PereEstDepose, change);
    const TAssouplissement *relax =
        AAssouplissements ? AAssouplissements->Element(AViolation) : nullptr;
    // A slave justifies keeping the row if a master is found for it below. A course with a master
    // also makes change true, so step 3 is sure to run before garder is tested while false.
    bool garder = m == 0;
    if (change) {
        // 3. Every other placed course of the resource, its weeks carried by itself.
        const std::unique_ptr<TDomainePar<uint32_t>> q =
            FBase.RequetesCoursDeRessource->DomainesDesCoursDeRessource(
                DateEffetContraintes(), id.FGenreRessource, id.FNumeroRessource,
                TypeEnsembleStatut{EnseignementNormal}, d0, false);
        std::map<uint32_t, TypeDomaine> cours;
        for (const auto &[n, w] : *q) cours[n] = w;
        // The loop runs over a copy because it erases from the original. When a father carries the
        // violations of its family, its children leave the map, otherwise their hours would be
        // counted beside the father's.
        for (const auto &[n, w] : std::map<uint32_t, TypeDomaine>(cours)) {
            TypeCours y;
            if (!LireCours(n, y) || y.Parente != CoursPere || !CoursPorteSesViolations(y)) continue;
            for (uint32_t fils : FBase.XiCours->CoursFilsDe(n)) cours.erase(fils);
        }
        for (const auto &[n, w] : cours) {
            TypeCours y;
            if (n == ANumeroCours || !LireCours(n, y) || !CoursPlacePorteSesViolations(y)) continue;
            // New infos for each course: the others are judged where they stand, even while
            // ANumeroCours is only being tried.
            TypeInfosPoseViolation infos;
            TypeContributionViolation k2{};
            uint32_t m2 = 0;
            // A course that has a master itself is passed over here; it enters through the
            // master's relation, whose weight already covers both.
            if (EtudierComplicite(y, AViolation, infos, d1 * w, false, k2, m2) && m2 == 0) {
                if (k2.FNumeroCompliceEsclave == ANumeroCours) garder = true;
                AjouterContributionCours(y, x, id.FDiagnostic, k2, *r, false, true);
            }
        }
    }
    // No master named this course, so nothing ties it to the violation: the row and the relations
    // just added are removed.
    if (!garder) {
        DetruireViolation(x, relax, true);
        return false;
    }
    // The counting above was done on the copy in r; the table sees it from here on, and the steps
    // below read it back from there.
    ModifierViolation(x, *r);
    // For a child the violated weeks are decided again from the amounts just counted. A week whose
    // amount respects the relaxed threshold is taken out, any other week of d1 is put in, and
    // without a relaxation all of d1 stays.
    if (c.Parente == CoursFils) {
        *r = *FTableViolation->GetArticleExistant(x);
        PourChaqueSemaine(d1, [&](int32_t w) {
            if (relax && relax->DeltaSeuilNormal(id, r->FQuantiteCycles[w]).FRespecte)
                r->FDomaineViole.EnleverCycle(uint32_t(w));
            else
                r->FDomaineViole.AjouterCycle(uint32_t(w));
        });
        // Every week turned out to be within the threshold, so there is no violation left to
        // record.
        if (r->FDomaineViole.EstVide()) {
            DetruireViolation(x, relax, true);
            return false;
        }
        ModifierViolation(x, *r);
    }
    // Comes last because it works from the final amounts, counts and weeks of the stored row.
    MajDomainesViolesSiCoursAbsents(ANumeroCours, x, relax, {});
    return true;
}

void TGestionViolations::AjouterContributionCours(const TypeCours &ACours,
                                                  uint32_t ANumeroViolation,
                                                  TypeDiagnostic ADiagnostic,
                                                  TypeContributionViolation &AContribution,
                                                  TypeViolation &AViolation, bool ASansTrace,
                                                  bool AForcer) {
    // Finds the relation that already ties this course to this violation with the same slave, 0
    // standing for none. The same course with another slave gets a relation of its own.
    TXiRelationViolationCours &rel = *FTableRelationViolationCours;
    uint32_t l = 0;
    for (uint32_t n : rel.RelationsDeCours(ACours.Ident)) {
        TypeRelationViolationCours *x = nullptr;
        if (rel.TrouverArticle(n, x) && x->FNumeroViolation == ANumeroViolation &&
            x->FContribution.FNumeroCompliceEsclave == AContribution.FNumeroCompliceEsclave) {
            l = n;
            break;
        }
    }
    TypeQuantiteViolation quantite;
    int32_t poids;
    if (l) {
        TypeRelationViolationCours lr = rel.GetExistant(l);
        // The new weeks are already covered by the relation: without AForcer their amounts stand
        // in the row, and adding them again would count them twice.
        if (AContribution.FDomaineContribue <= lr.FContribution.FDomaineContribue) {
            if (!AForcer || AContribution.FNumeroCompliceEsclave != 0) return;
        } else {
            // With weeks 1, 2 on record and 2, 3 contributed, week 3 alone is left to count and
            // the relation grows to 1, 2, 3. Under AForcer the amounts were cleared beforehand, so
            // both 2 and 3 are counted.
            if (!AForcer)
                AContribution.FDomaineContribue.EnleverDomaine(lr.FContribution.FDomaineContribue);
            const TypeDomaine precedent = lr.FContribution.FDomaineContribue;
            lr.FContribution.FDomaineContribue.AjouterDomaine(AContribution.FDomaineContribue);
            ModifierRelationViolationCours(l, lr);
            if (!ASansTrace && EstTracable(tcPoserViolation2))
                EcrireLigneTrace(u"...(ancien domaine complice = %1)"_s.arg(precedent.ToString()));
        }
        // The amount is that of the stored relation, the same one that
        // MajDomainesViolesSiCoursAbsents subtracts later, so what is added and what is taken away
        // agree.
        quantite = lr.FContribution.FQuantiteContribuee;
        poids = lr.FContribution.FNumeroCompliceEsclave ? 2 : 1;
    } else {
        // The weeks violated without the course are not known yet; they are filled in once all the
        // contributors have been counted.
        TypeRelationViolationCours nr{};
        nr.FNumeroCours = ACours.Ident;
        nr.FNumeroCoursPere = PereOuLuiMeme(ACours.Ident);
        nr.FNumeroViolation = ANumeroViolation;
        nr.FContribution = AContribution;
        l = CreerRelationViolationCours(nr);
        if (!l) {
            // Nothing to count with: the weight is that of the relation that was not made.
            if (OptionsLibrairies.trace.actif)
                EcrireLigneTrace(QString::asprintf(
                    "!!! relation cours %u / violation %u non créée : contribution non comptée",
                    ACours.Ident, ANumeroViolation));
            return;
        }
        quantite = AContribution.FQuantiteContribuee;
        // A relation with a slave stands for two courses, so it weighs 2 in the accomplice count
        // of each week.
        poids = AContribution.FNumeroCompliceEsclave ? 2 : 1;
    }
    PourChaqueSemaine(AContribution.FDomaineContribue, [&](int32_t w) {
        AjouterQuantite(ADiagnostic, AViolation.FQuantiteCycles[w], quantite);
        AViolation.FNbComplicesCycles[w] += poids;
    });
}

void TGestionViolations::MajDomainesViolesSiCoursAbsents(uint32_t ANumeroCours,
                                                         uint32_t ANumeroViolation,
                                                         const TAssouplissement *AAssouplissement,
                                                         const std::set<uint32_t> &AAIgnorer) {
    if (EstTracable(tcPoserViolation2))
        EcrireLigneTrace(u"... màj domaines violés si cours absents"_s);
    // Works out, for each relation of the violation, the weeks that would stay violated if its
    // course were away. Both tables must exist, and the stored amounts must be final.
    TypeViolation *x = nullptr;
    if (!FTableViolation->TrouverArticle(ANumeroViolation, x)) return;
    // A copy on the heap, the record being large, which also keeps the amounts steady while
    // relations are written.
    const auto violation = std::make_unique<TypeViolation>(*x);
    TypeCours c;
    const bool fils = LireCours(ANumeroCours, c) && c.Parente == CoursFils;
    std::vector<uint32_t> aSupprimer;
    for (uint32_t l : FTableRelationViolationCours->RelationsDeViolation(ANumeroViolation)) {
        if (AAIgnorer.contains(l)) continue;
        TypeRelationViolationCours lr = FTableRelationViolationCours->GetExistant(l);
        // Starts from all the violated weeks, so those to which this course contributes nothing
        // stay violated without it.
        TypeDomaine dom = violation->FDomaineViole;
        PourChaqueSemaine(lr.FContribution.FDomaineContribue, [&](int32_t w) {
            TypeQuantiteViolation q = violation->FQuantiteCycles[w];
            SoustraireQuantite(violation->FIdentite.FDiagnostic, q,
                               lr.FContribution.FQuantiteContribuee);
            // A week is cleared when its weight is below 3 or when the remaining amount respects
            // the relaxed threshold. Two single courses weigh 2: take one away and a lone course
            // remains, so the week is cleared. Three weigh 3, and the threshold then decides, if
            // there is a relaxation.
            if (violation->FNbComplicesCycles[w] < 3 ||
                (AAssouplissement &&
                 AAssouplissement->DeltaSeuilNormal(violation->FIdentite, q).FRespecte))
                dom.EnleverCycle(uint32_t(w));
        });
        // When the course just recorded is a child, a relation of its father to the same violation
        // would count the same hours twice. It is noted here and deleted after the walk over the
        // relations.
        if (fils && lr.FNumeroCours == c.NumeroCoursPere) {
            aSupprimer.push_back(l);
            continue;
        }
        // An unchanged relation is not written back.
        if (lr.FDomaineVioleSiCoursAbsent != dom) {
            lr.FDomaineVioleSiCoursAbsent = dom;
            ModifierRelationViolationCours(l, lr);
        }
    }
    for (uint32_t l : aSupprimer) SupprimerRelationViolationCours(l);
}

// --- simulation and walks

void TGestionViolations::SimulerCoursPose(uint32_t ACours, TypeDomaine ADomaine,
                                          uint32_t APlacePere, TypeGenrePeriode AFrequencePere,
                                          TValeursPlacesAssouplies &AValeursPlaces) {
    const TypeCours c = LireCoursExistant(ACours);
    const TypeDomaine d = ADomaine * c.DomainePotentiel;
    // A father that does not carry its violations is tried through its children. They get the
    // father's place and frequency unchanged, since the violations are looked up at the father's
    // place.
    if (c.Parente == CoursPere && !CoursPorteSesViolations(c)) {
        for (uint32_t f : FBase.XiCours->CoursFilsDe(ACours))
            SimulerCoursPose(f, d, APlacePere, AFrequencePere, AValeursPlaces);
        return;
    }
    // A place outside the grid has no violations to read.
    if (APlacePere >= PlacesParCycle()) return;
    // Taken before anything is recorded, as in PoserViolationsCours, because PoserViolation must
    // not run in the middle of this walk.
    std::vector<TViolationPotentielle *> liste;
    for (TViolationPotentielle *v = AValeursPlaces.PremiereViolationALaPlace(int32_t(APlacePere));
         v; v = AValeursPlaces.ViolationSuivanteMemePlace())
        liste.push_back(v);
    for (TViolationPotentielle *v : liste) {
        if (v->FDomaine.EstDisjoint(d)) continue;
        TypeInfosPoseViolation infos;
        infos.PereEstDepose = true;
        // A child's own place is an offset from its father's: a father tried at 12 with a child at
        // 2 gives 14.
        infos.PlaceTestee = c.Parente == CoursFils ? APlacePere + c.Place : APlacePere;
        infos.FrequenceTestee = AFrequencePere;
        // Writes to the tables of this object just as a real placing does; nothing here takes the
        // rows out again.
        PoserViolation(ACours, d, *v, AValeursPlaces.Assouplissements(), infos);
    }
}

void TGestionViolations::AjouterRelationsViolationsCours(const TypeCours &ACours,
                                                         TypeDomaine ADomaine,
                                                         const TypeDiagnostics &ADiagnostics,
                                                         std::set<uint32_t> &AMaitres,
                                                         std::set<uint32_t> &AEsclaves) const {
    if (!FTableRelationViolationCours || !FTableViolation) return;
    const TXiRelationViolationCours &rel = *FTableRelationViolationCours;
    // A father is looked up by the father number kept in the relations, which gathers those of its
    // children in one reading.
    const bool pere = ACours.Parente == CoursPere;
    const auto ajouter = [&](const TCardinalDynArray &ARelations, std::set<uint32_t> &AEnsemble) {
        for (uint32_t l : ARelations) {
            TypeRelationViolationCours *lr = nullptr;
            TypeViolation *x = nullptr;
            if (!rel.TrouverArticle(l, lr) ||
                !FTableViolation->TrouverArticle(lr->FNumeroViolation, x))
                continue;
            // The three domains must share a week; meeting two by two is not enough. Contributed
            // 1, 2, asked 2, 3 and violated 1, 3 have no week in common, so the relation is left
            // out.
            if ((lr->FContribution.FDomaineContribue * ADomaine * x->FDomaineViole).EstVide())
                continue;
            // An empty set of diagnostics means no filter.
            if (!ADiagnostics.EstVide() && !ADiagnostics.Contient(x->FIdentite.FDiagnostic))
                continue;
            // The sets are added to and not emptied, so a caller can gather the relations of
            // several courses in them.
            AEnsemble.insert(l);
        }
    };
    ajouter(pere ? rel.RelationsDeCoursPere(ACours.Ident) : rel.RelationsDeCours(ACours.Ident),
            AMaitres);
    ajouter(pere ? rel.RelationsDePereDeCompliceEsclave(ACours.Ident)
                 : rel.RelationsDeCompliceEsclave(ACours.Ident),
            AEsclaves);
}

void TGestionViolations::ParcourirRelationsViolationsCours(const TypeCours &ACours,
                                                           const TypeProcParcoursViolations &AProc,
                                                           TypeDomaine ADomaine,
                                                           const TypeDiagnostics &ADiagnostics,
                                                           void *AParam) {
    // The relation numbers are gathered before AProc is first called. Without the tables both sets
    // stay empty, so the loop does not reach the table pointers.
    std::set<uint32_t> maitres, esclaves;
    AjouterRelationsViolationsCours(ACours, ADomaine, ADiagnostics, maitres, esclaves);
    // Relations where the course contributes come first, then those where it is a slave. A
    // violation tied to the course by several relations is handed to AProc once for each.
    for (const auto &[ensemble, esclave] : {std::pair{&maitres, false}, std::pair{&esclaves, true}})
        for (uint32_t l : *ensemble) {
            TypeRelationViolationCours *lr = nullptr;
            TypeViolation *x = nullptr;
            // Read again at each turn: AProc receives this manager and may have deleted the
            // relation or its violation in the meantime.
            if (!FTableRelationViolationCours->TrouverArticle(l, lr) ||
                !FTableViolation->TrouverArticle(lr->FNumeroViolation, x))
                continue;
            // True from AProc ends the whole walk, the slave relations included.
            if (AProc(*x, esclave, ADomaine, *this, AParam)) return;
        }
}
