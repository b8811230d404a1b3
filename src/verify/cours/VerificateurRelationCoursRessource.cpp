/*
 * Checks the links between courses and their resources and repairs those that break a rule.
 * Correctors for lost references are declared first, then seven checks that look at one relation
 * at a time, and one that walks the whole table for duplicates. A per-relation test reads the
 * relation with its course, leaves the error null when its rule does not apply, and otherwise
 * fills it through GenerationErreurStandard. Four of these checks override CorrigerArticle to edit
 * the record they are handed; the others take their correction from their base class. The
 * duplicate check keeps its findings in FDoublons, so its correction acts on what the last test
 * found.
 */
#include "verify/cours/VerificateurRelationCoursRessource.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesRessource.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QStringList>

TAV_RESSOURCE(VerificateurRelationCoursRessource, RS_ComposantesManquantes,
              "Le cours %d contient le groupe %s mais pas toutes ses composantes")
TAV_RESSOURCE(VerificateurRelationCoursRessource, RS_ComposantesDomaineIncomplet,
              "Le cours contient %d le groupe %s mais certaines composantes sur un domaine "
              "incomplet")
TAV_RESSOURCE(VerificateurRelationCoursRessource, RS_PartieEtClasse,
              "Le cours contient en même temps une partie de classe et sa classe")
TAV_RESSOURCE(VerificateurRelationCoursRessource, RS_PrecisionsFils,
              "Une relation cours d'un cours fils ne peut pas porter des précisions "
              "d'alternance et de pondérations")
TAV_RESSOURCE(VerificateurRelationCoursRessource, RS_MatiereFils,
              "Matiere précisée pour cours fils No %d")
TAV_RESSOURCE(VerificateurRelationCoursRessource, RS_PeriodeIncomplete,
              "DomaineRelation pas sur une période complète")
TAV_RESSOURCE(VerificateurRelationCoursRessource, RS_Debordement,
              "DomaineRelation dépasse le domaine potentiel")
TAV_RESSOURCE(VerificateurRelationCoursRessource, RS_FilsPartiel,
              "Cours fils %u (père %u) avec ressource partielle (%s pour cours %s) dûe à bug "
              "11241")
TAV_RESSOURCE(VerificateurRelationCoursRessource, RS_Doublons,
              "Doublons relation cours ressources pour cours ")

namespace {

// The relation and its course, or nil for either when it cannot be read.
struct TRelationCoursRessourceEtCours {
    const TypeRelationCoursRessource *Relation = nullptr;
    const TypeCours *Cours = nullptr;
};

// The course is looked up only once the relation is found, so a non-null Cours guarantees a
// non-null Relation. The tests below rely on this: they check Cours alone and then dereference
// both.
TRelationCoursRessourceEtCours LireRelationCoursRessource(const TBaseViVur &ABase,
                                                          uint32_t ANumero) {
    TRelationCoursRessourceEtCours r;
    r.Relation = ABase.XiRelationCoursRessource->Get(ANumero);
    if (r.Relation) r.Cours = ABase.XiCours->Get(r.Relation->NumeroCours);
    return r;
}

// Broader than the EnseignementNormal test used by the subject and period checks: any status
// passes here except a class council.
bool EstCoursDEnseignementDeRelation(const TypeCours &ACours) {
    return ACours.StatutCours != ConseilDeClasse;
}

bool EstPeriodeDeQuinzaine(TypeGenrePeriode APeriode) {
    return APeriode == TypeGenrePeriode::SemaineA || APeriode == TypeGenrePeriode::SemaineB;
}

// Shared by the reference corrector, the child course test and its correction, so that the value
// written by a repair is the one the test accepts.
uint32_t AlternanceParDefautDeRelation(const TBaseViVur &ABase) {
    return ABase.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
}

} // namespace

void TVerificateurRelationCoursRessource_Base::AjouterVerificateurs() {
    // The cast is unchecked, so this verifier must be attached to a TBaseViVur.
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroCours"), TAV_SUPPR("NumeroRessource")});
    // The replacement number is read now and stored in the corrector, so the predefined
    // alternation must already be known to the base when the verifiers are registered. The same
    // holds for the empty subject below.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroAlternance"), AlternanceParDefautDeRelation(base)));
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroPonderation")});
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroMatiere"), base.XiMatiere->NumeroMatiereVide()));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationCoursRessource)

void TVerificateurRelationCoursRessource::AjouterVerificateurs() {
    // The reference correctors come from the generated base class; without this call, relations to
    // lost courses or resources would get no corrector from here.
    TVerificateurRelationCoursRessource_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurComposantesGroupeDeRelation>(),
             NouvelleVerificationArticle<TVerificateurClasseDePartieDeRelation>(),
             NouvelleVerificationArticle<TVerificateurCoursFilsDeRelation>(),
             NouvelleVerificationArticle<TVerificateurPrecisionMatiereSurFils>(),
             NouvelleVerificationArticle<TVerificateurPeriodeDomaineDeRelation>(),
             NouvelleVerificationArticle<TVerificateurDebordementDomaineDeRelation>(),
             NouvelleVerificationArticle<TVerificateurCoursFilsPartielCause11241>(),
         })
        AjouterVerificationArticle(v);
    // Duplicates can only be seen by comparing relations with each other, so this check is
    // registered for the table as a whole and not with the per-article ones above.
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurDoublonDeRelation>().get()));
}

// Goes through the components of the group and looks for each one among the relations of the same
// course. One error at most is produced for the group's relation, whatever the number of faulty
// components, and it is attached to the group's relation, not to the component's.
void TVerificateurComposantesGroupeDeRelation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TRelationCoursRessourceEtCours l = LireRelationCoursRessource(base, ANumero);
    if (!l.Cours || !EstCoursDEnseignementDeRelation(*l.Cours) ||
        l.Relation->GenreRessource != TypeGenreRessource::Groupe)
        return;
    const TXiRelationCoursRessource &relations = *base.XiRelationCoursRessource;
    const uint32_t cours = l.Relation->NumeroCours;
    const TypeGroupe *groupe = base.XiGroupe->Get(l.Relation->NumeroRessource);
    // A group that cannot be read gives an empty name in the message; the components are still
    // examined.
    const QString nom = groupe ? groupe->NomTav : QString();
    QString texte;
    for (const uint32_t c :
         base.XiRelationGroupeComposante->RelationsDuGroupe(l.Relation->NumeroRessource)) {
        const TypeRelationGroupeComposante *composante = base.XiRelationGroupeComposante->Get(c);
        if (!composante) continue;
        TCardinalDynArray liees = relations.RelationsDuCoursEtRessource(
            cours, composante->GenreComposante, composante->NumeroComposante);
        // A class part need not be linked itself: when it has no relation of its own in the
        // course, the relations of its whole class stand in for it and their weeks are compared
        // instead. A direct relation, when there is one, is used alone and the class is not
        // consulted.
        if (liees.isEmpty() && composante->GenreComposante == TypeGenreRessource::PartieDivision)
            liees = relations.RelationsDuCoursEtRessource(
                cours, TypeGenreRessource::Classe,
                base.XiPartieDeClasse->GetNumeroClasse(composante->NumeroComposante));
        // A component absent from the course settles the matter, so the search stops here and this
        // text is the one reported, even if an earlier component had already set the text about
        // weeks.
        if (liees.isEmpty()) {
            texte = Format(
                TexteVerificateur(VerificateurRelationCoursRessource_RS_ComposantesManquantes),
                cours, nom);
            break;
        }
        for (const uint32_t r : liees) {
            const TypeRelationCoursRessource *liee = relations.Get(r);
            // The operator tests inclusion, so the component may cover more weeks than the group
            // but not fewer. With the group on weeks 1 to 10, a component on 1 to 12 passes and
            // one on 1 to 8 is reported.
            if (liee && !(l.Relation->DomaineRelation <= liee->DomaineRelation)) {
                texte =
                    Format(TexteVerificateur(
                               VerificateurRelationCoursRessource_RS_ComposantesDomaineIncomplet),
                           cours, nom);
                // Leaves only the loop over this component's relations; the following components
                // are still examined, and one that is missing altogether replaces this text.
                break;
            }
        }
    }
    if (!texte.isEmpty()) GenerationErreurStandard(AErreur, texte, ANumero);
}

// Starts from the class part and looks for its class, so the error falls on the part's relation
// and the class's relation is left alone.
void TVerificateurClasseDePartieDeRelation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TRelationCoursRessourceEtCours l = LireRelationCoursRessource(base, ANumero);
    if (!l.Cours || !EstCoursDEnseignementDeRelation(*l.Cours) ||
        l.Relation->GenreRessource != TypeGenreRessource::PartieDivision)
        return;
    const uint32_t classe = base.XiPartieDeClasse->GetNumeroClasse(l.Relation->NumeroRessource);
    // The search is limited to the weeks of the part's own relation: a part on weeks 1 to 5 and
    // its class on weeks 6 to 10 of the same course do not conflict.
    if (!base.XiRelationCoursRessource
             ->RelationsDuCoursEtRessourceSurDomaine(l.Relation->NumeroCours,
                                                     TypeGenreRessource::Classe, classe,
                                                     l.Relation->DomaineRelation)
             .isEmpty())
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurRelationCoursRessource_RS_PartieEtClasse),
            ANumero);
}

void TVerificateurCoursFilsDeRelation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TRelationCoursRessourceEtCours l = LireRelationCoursRessource(base, ANumero);
    if (!l.Cours || !EstCoursDEnseignementDeRelation(*l.Cours) || l.Cours->Parente != CoursFils)
        return;
    // Both values must be neutral to pass here; a weighting of 0 with another alternation, or the
    // reverse, goes on to the co-teaching question.
    if (l.Relation->NumeroPonderation == 0 &&
        l.Relation->NumeroAlternance == AlternanceParDefautDeRelation(base))
        return;
    // Co-teaching is asked of the course over DomainePlein, not over the weeks of this relation,
    // and it excuses whatever precisions the relation carries.
    if (base.XiRelationCoursRessource->EstRessourcePartageeEnCoEnseignement(l.Relation->NumeroCours,
                                                                            DomainePlein))
        return;
    GenerationErreurStandard(
        AErreur, TexteVerificateur(VerificateurRelationCoursRessource_RS_PrecisionsFils), ANumero);
}

// Resets both fields even if only one was at fault, which is exactly the state the first exit of
// Tester accepts. ARecord must point to a TypeRelationCoursRessource, as in the other
// CorrigerArticle methods here, since the cast is unchecked.
void TVerificateurCoursFilsDeRelation::CorrigerArticle(void *ARecord) {
    auto &r = *static_cast<TypeRelationCoursRessource *>(ARecord);
    r.NumeroPonderation = 0;
    r.NumeroAlternance = AlternanceParDefautDeRelation(*BaseViVur());
}

void TVerificateurPrecisionMatiereSurFils::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TRelationCoursRessourceEtCours l = LireRelationCoursRessource(base, ANumero);
    if (!l.Cours || l.Cours->StatutCours != EnseignementNormal || l.Cours->Parente != CoursFils)
        return;
    const uint32_t matiere = l.Relation->NumeroMatiere;
    // Two values are accepted. If the course has subject 7, a relation with the empty subject or
    // with 7 passes, and one with 9 is reported.
    if (matiere != base.XiMatiere->NumeroMatiereVide() && matiere != l.Cours->NumeroMatiere)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurRelationCoursRessource_RS_MatiereFils),
                   l.Relation->NumeroCours),
            ANumero);
}

// Goes back to the empty subject and not to a copy of the course's subject, so the relation does
// not have to follow if the course's subject changes later.
void TVerificateurPrecisionMatiereSurFils::CorrigerArticle(void *ARecord) {
    static_cast<TypeRelationCoursRessource *>(ARecord)->NumeroMatiere =
        BaseViVur()->XiMatiere->NumeroMatiereVide();
}

namespace {

// The weeks of the whole periods of the course's calendar that the relation meets.
TypeDomaine DomaineDesPeriodesDeRelation(const TBaseViVur &ABase,
                                         const TypeRelationCoursRessource &ARelation,
                                         const TypeCours &ACours) {
    // Used by both the test and the correction, which keeps them in agreement. The calendar is the
    // course's, so the same weeks can be complete for one course and incomplete for another.
    return ABase.RequetesDomaines->DomaineDePeriodesCalendrier(ARelation.DomaineRelation,
                                                               ACours.NumeroCalendrier);
}

} // namespace

void TVerificateurPeriodeDomaineDeRelation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TRelationCoursRessourceEtCours l = LireRelationCoursRessource(base, ANumero);
    if (!l.Cours || l.Cours->StatutCours != EnseignementNormal) return;
    // Compares for equality: the relation passes only if rounding it to periods gives back the
    // very same weeks. If a calendar has periods of weeks 1 to 4 and 5 to 8, a relation on 1 to 4
    // passes and one on 1 to 3 does not.
    if (l.Relation->DomaineRelation != DomaineDesPeriodesDeRelation(base, *l.Relation, *l.Cours))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurRelationCoursRessource_RS_PeriodeIncomplete),
            ANumero);
}

void TVerificateurPeriodeDomaineDeRelation::CorrigerArticle(void *ARecord) {
    const TBaseViVur &base = *BaseViVur();
    auto &r = *static_cast<TypeRelationCoursRessource *>(ARecord);
    // The relation arrives here without its course, which must be read again; if it cannot be, the
    // record is left as it was.
    if (const TypeCours *cours = base.XiCours->Get(r.NumeroCours))
        r.DomaineRelation = DomaineDesPeriodesDeRelation(base, r, *cours);
}

// Applies to courses of every status, class councils included, since the only condition is that
// the course can be read.
void TVerificateurDebordementDomaineDeRelation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TRelationCoursRessourceEtCours l = LireRelationCoursRessource(*BaseViVur(), ANumero);
    if (l.Cours && !(l.Relation->DomaineRelation <= l.Cours->DomainePotentiel))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurRelationCoursRessource_RS_Debordement), ANumero);
}

void TVerificateurDebordementDomaineDeRelation::CorrigerArticle(void *ARecord) {
    auto &r = *static_cast<TypeRelationCoursRessource *>(ARecord);
    if (const TypeCours *cours = BaseViVur()->XiCours->Get(r.NumeroCours))
        r.DomaineRelation = r.DomaineRelation * cours->DomainePotentiel;
}

void TVerificateurCoursFilsPartielCause11241::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TRelationCoursRessourceEtCours l = LireRelationCoursRessource(base, ANumero);
    // All three conditions are needed to go on: a child course, weeks that differ from the
    // potential ones in either direction, and a fortnightly period. They are tested before the
    // siblings are searched, which requires a walk over other courses.
    if (!l.Cours || l.Cours->Parente != CoursFils ||
        l.Cours->DomainePotentiel == l.Relation->DomaineRelation ||
        !EstPeriodeDeQuinzaine(l.Cours->Periode))
        return;
    // The course meets the conditions of this count itself, so it is included when the lookup by
    // identifier and calendar returns it. Two therefore means the course and one brother, and a
    // lone fortnightly child stops at the return below.
    int32_t freres = 0;
    for (const uint32_t c :
         base.XiCours->CoursDIdentifiant(l.Cours->IdentifiantCours, l.Cours->NumeroCalendrier))
        if (const TypeCours *frere = base.XiCours->Get(c);
            frere && frere->Parente == CoursFils &&
            frere->NumeroCoursPere == l.Cours->NumeroCoursPere &&
            EstPeriodeDeQuinzaine(frere->Periode))
            ++freres;
    if (freres < 2) return;
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(VerificateurRelationCoursRessource_RS_FilsPartiel),
               l.Relation->NumeroCours, l.Cours->NumeroCoursPere,
               l.Relation->DomaineRelation.ToString(), l.Cours->DomainePotentiel.ToString()),
        ANumero);
}

// Compares each relation with the one before it in the course index, so duplicates are recognised
// when they stand next to each other in that order. The first of a run is kept and the later ones
// are recorded: three identical relations give two entries in FDoublons.
void TVerificateurDoublonDeRelation::Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The set belongs to the object and outlives the call; without this, numbers from an earlier
    // test would be corrected again.
    FDoublons.Clear();
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    const TXiRelationCoursRessource &relations = *base.XiRelationCoursRessource;
    const TypeRelationCoursRessource *precedente = nullptr;
    for (const uint32_t n : relations.IndexCours().Numeros()) {
        const TypeRelationCoursRessource *r = relations.Get(n);
        if (!r) continue;
        if (precedente && r->NumeroCours == precedente->NumeroCours &&
            r->GenreRessource == precedente->GenreRessource &&
            r->NumeroRessource == precedente->NumeroRessource &&
            !base.RequetesRessource->EstRessourceMultiple(r->GenreRessource, r->NumeroRessource))
            FDoublons.Add(n);
        // Moves on even after a duplicate, so a third copy is still compared with an equal
        // neighbour. A relation that cannot be read is skipped before this point and does not
        // break a run.
        precedente = r;
    }
    if (FDoublons.IsEmpty()) return;
    QStringList cours;
    // These numbers were read successfully in the loop just above, so they are taken as existing.
    // A course with two duplicates appears twice in the list.
    for (const uint32_t n : FDoublons.Items())
        cours << QString::number(relations.GetExistant(n).NumeroCours);
    AErreur =
        GenerationErreurStandard(TexteVerificateur(VerificateurRelationCoursRessource_RS_Doublons) +
                                 cours.join(QStringLiteral(", ")));
}

// Must follow Tester on the same object, since it searches for nothing itself. Each duplicate is
// either moved to the father course or deleted, and the outcomes of all the steps are joined into
// a single report.
void TVerificateurDoublonDeRelation::Corriger(TPtr<IErreur> &AErreur,
                                              TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    TXiRelationCoursRessource &relations = *base.XiRelationCoursRessource;
    QStringList textes;
    for (const uint32_t n : FDoublons.Items()) {
        // Read again because the table may have changed since the test, including through the
        // earlier turns of this loop.
        const TypeRelationCoursRessource *r = relations.Get(n);
        if (!r) continue;
        // The table hands out a const record, so the new course number is set on a copy, which
        // ModificationArticle then receives.
        TypeRelationCoursRessource copie = *r;
        const TypeCours *cours = base.XiCours->Get(copie.NumeroCours);
        TPtr<IErreur> etape;
        // A result of 0 means that the father has no relation with this room. If the father
        // already has it, or if this is not the first correction, moving would not help and the
        // duplicate is deleted.
        if (AOptions.NombreCorrections == 1 && copie.GenreRessource == TypeGenreRessource::Salle &&
            cours && cours->Parente == CoursFils &&
            relations.NumeroRelationCoursRessource(
                cours->NumeroCoursPere, TypeGenreRessource::Salle, copie.NumeroRessource) == 0) {
            copie.NumeroCours = cours->NumeroCoursPere;
            etape = ModificationArticle(n, &copie);
        } else {
            etape = SuppressionArticle(n);
            AOptions.SetArret(true);
        }
        textes << TexteErreur(etape);
    }
    // A report is produced as soon as one duplicate has been handled, so a filled AErreur does not
    // by itself mean that a step failed.
    if (!textes.isEmpty()) AErreur = GenerationErreurStandard(textes.join(QStringLiteral("\r\n")));
}
