/*
 * Cuts a course in two along a set of cycles: the original keeps the cycles inside the set, and a
 * new course receives the others. Relations are shared out by their cycles, then memos, lesson
 * records, cancellations and substitutes are moved to the new course. A father is cut together
 * with its children, whose remainders are attached to the new father. All refusals are decided
 * before the first write, and the compaction counter is held while the cut is made.
 */
#include "services/cours/FractionnementCours.h"

#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicesAutourDesCours.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresGrille.h"

#include "data/base/ServicesBase.h"
#include "data/tables/references/Referencement.h"
#include "data/transactions/CompteurVerrouillage.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(FractionnementCours, RS_FilsRequis, "Cours fils requis si argument AFilsAuSeinDePere")
TAV_RESSOURCE(FractionnementCours, RS_AccesCours, "accès cours")
TAV_RESSOURCE(FractionnementCours, RS_PereInexistant, "père inexistant")

namespace {

// The settings of one cut, shared by a father and its children: D is what the originals keep, and
// everything outside it goes to the new courses.
struct TFractionnement {
    TBaseViVur &B;
    IServiceCoursBasNiveau &Ecriture;
    TypeDomaine D;
    bool AvecDepose;

    // The piece's domains; an emptied placed piece is unplaced.
    void Restreindre(TypeCours &C, TypeDomaine ADomaine) const {
        C.DomainePotentiel = C.DomainePotentiel * ADomaine;
        C.DomaineCours = C.DomaineCours * ADomaine;
        if ((C.Etat == Pose || C.Etat == Impose) && C.DomaineCours.EstVide()) {
            C.Etat = APoser;
            // A child keeps its place, which is relative to its father; any other course gets the
            // places per cycle, a position outside the grid.
            if (C.Parente != CoursFils) C.Place = B.ParametresGrille->GetPlacesParCycle();
        }
    }
    // A placed course refuses when all its placed cycles fall on one side, since the other piece
    // would end up unplaced. With potential cycles 1 to 4, placed cycles 1 and 2 and D holding 1
    // to 3, the rest keeps potential cycle 4 but no placed one. AvecDepose accepts that outcome.
    bool Refuse(const TypeCours &C) const {
        if (AvecDepose || (C.Etat != Pose && C.Etat != Impose)) return false;
        return (C.DomaineCours * D).EstVide() || (C.DomaineCours - D).EstVide();
    }

    // One course: its rest goes to a new course (of ANouveauPere for a child).
    uint32_t Separer(uint32_t ACours, uint32_t ANouveauPere) {
        TXiCours &cours = *B.XiCours;
        TXiRelationCoursRessource &rcr = *B.XiRelationCoursRessource;
        const TypeCours origine = cours.GetExistant(ACours);
        TypeCours reste = origine;
        // Cleared so that the new record does not carry the original's identifier.
        reste.Ident = 0;
        // With no new father given, a child's remainder stays under the same father; this is how a
        // child is cut alone.
        if (origine.Parente == CoursFils)
            reste.NumeroCoursPere = ANouveauPere ? ANouveauPere : origine.NumeroCoursPere;
        Restreindre(reste, DomainePlein - D);
        const uint32_t nouveau = Ecriture.DoCreerCours(reste);
        // Read again after the creation, so that writing it back does not undo a change the
        // creation may have made to it.
        TypeCours garde = cours.GetExistant(ACours);
        Restreindre(garde, D);
        Ecriture.DoModifierCours(ACours, garde);
        // Each relation is split like the course. One on cycles 1 to 3 with D holding 1 and 2
        // keeps 1 and 2, and a copy on the new course takes 3. One wholly outside D is copied and
        // then deleted here, one wholly inside is left untouched, and one without cycles is
        // deleted with no copy.
        for (uint32_t n : rcr.RelationsDuCours(ACours)) {
            TypeRelationCoursRessource r = rcr.GetExistant(n);
            const TypeDomaine dedans = r.DomaineRelation * D;
            const TypeDomaine dehors = r.DomaineRelation - D;
            if (!dehors.EstVide()) {
                TypeRelationCoursRessource copie = r;
                copie.Ident = 0;
                copie.NumeroCours = nouveau;
                copie.DomaineRelation = dehors;
                Ecriture.DoCreerRelationCoursRessource(copie);
            }
            if (dedans.EstVide()) {
                const uint32_t un[] = {n};
                Ecriture.DoSupprimerRelationCoursRessource(un);
            } else if (dedans != r.DomaineRelation) {
                r.DomaineRelation = dedans;
                Ecriture.DoModifierRelationCoursRessource(n, r);
            }
        }
        // Comes last, when the new course already has its resources.
        Deplacer(ACours, nouveau);
        return nouveau;
    }

    // What hangs on the course over the rest's cycles follows the new course.
    void Deplacer(uint32_t ASource, uint32_t ACible) {
        const TypeDomaine reste = DomainePlein - D;
        // Each service is asked for only when the course has something for it to move.
        if (!ReferencantsDansTable(*B.XiCours, ASource, *B.XiMemoCours).isEmpty())
            DonnerService<IServiceMemoCours>(B)
                ->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
                    ASource, reste, ACible, reste);
        bool cdt = false;
        for (uint32_t e : B.XiCahierDeTexte->NumerosDuCours(ASource)) {
            const int32_t cycle = B.XiCahierDeTexte->GetExistant(e).NumeroCycle;
            // The range test guards the shift, which is undefined for negative counts or from 64
            // up. Cycle 5 tests bit 5; a record with a cycle outside 0 to 63 does not trigger the
            // move.
            cdt = cdt || (cycle >= 0 && cycle < 64 && (reste.Valeur & (uint64_t(1) << cycle)));
        }
        if (cdt) {
            const TPtr<IServiceCahierDeTexte> s = DonnerService<IServiceCahierDeTexte>(B);
            TCardinalDynArray detaches;
            // The service fills the list with what it detached, and exactly those records are
            // attached to the new course.
            s->DetacherCDTsDuCours(ASource, reste, detaches);
            for (uint32_t e : detaches) s->RattacherAuCours(e, ACible, false, false);
        }
        // Cancellations count only on the rest's cycles, but a substitute relation on any cycle is
        // enough to call the service, which receives the rest as its limit.
        if (!B.XiAnnulationCours->AnnulationsDuCoursSurDomaine(ASource, reste).isEmpty() ||
            !B.XiRelationCoursSubstitut->RelationsDuCoursNormal(ASource).isEmpty())
            DonnerService<IServiceSubstitutDirect>(B)->TransfererAmenagementsCours(
                ASource, ACible, reste, cTransfertFractionnementCompactage);
    }
};

} // namespace

// An empty refusal does not prove that a cut was made: when there was nothing to cut, ACree stays
// 0. A missing course, a missing father or a wrong kind of course raises instead of refusing.
TypeRefus FractionnerCoursSurDomaine(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                                     TypeModeAuto, bool AAutoriserAvecDepose,
                                     bool AFilsAuSeinDePere, uint32_t &ACree) {
    // Set before any check, so that each exit without a cut, exceptions included, leaves 0.
    ACree = 0;
    TXiCours &cours = *ABase.XiCours;
    if (ACours == 0 || !cours.Existe(ACours))
        throw EReferenceInvalide(&cours, ACours,
                                 ChargerChaineRessourceTraduite(FractionnementCours_RS_AccesCours));
    const TypeCours c = cours.GetExistant(ACours);
    if (AFilsAuSeinDePere && c.Parente != CoursFils)
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(FractionnementCours_RS_FilsRequis));
    // A child is normally cut through its father, so that the whole family is divided on the same
    // cycles; AFilsAuSeinDePere cuts the child alone.
    uint32_t cible = ACours;
    if (c.Parente == CoursFils && !AFilsAuSeinDePere) {
        cible = c.NumeroCoursPere;
        if (cible == 0 || !cours.Existe(cible))
            throw EReferenceInvalide(
                &cours, cible,
                ChargerChaineRessourceTraduite(FractionnementCours_RS_PereInexistant));
    }
    const TypeCours t = cours.GetExistant(cible);
    // Nothing to cut when the domain holds all or none of the course's cycles.
    if ((t.DomainePotentiel * ADomaine).EstVide() || (t.DomainePotentiel - ADomaine).EstVide())
        return {};
    TFractionnement f{ABase, *DonnerService<IServiceCoursBasNiveau>(ABase), ADomaine,
                      AAutoriserAvecDepose};
    TypeRefus refus;
    const TCardinalDynArray fils = t.Parente == CoursPere && !AFilsAuSeinDePere
                                       ? cours.CoursFilsDe(cible)
                                       : TCardinalDynArray();
    // The course and its children are all checked before anything is written, so a refusal leaves
    // the family whole.
    bool refuse = f.Refuse(t);
    for (uint32_t e : fils) refuse = refuse || f.Refuse(cours.GetExistant(e));
    if (refuse) {
        refus.Inclure(CODE_REFUS_FRACTIONNEMENT);
        return refus;
    }
    TGestionCompteurVerrouillage &verrou = ABase.CompteursVerrouillages->FPourCompactageCours;
    verrou.IncCompteur(+1);
    // Built right after the increment, so the counter is given back on return and also when a cut
    // throws.
    struct TRelache {
        TGestionCompteurVerrouillage &V;
        ~TRelache() { V.RelacherDepuisDestructeur(); }
    } relache{verrou};
    // The father goes first because the children's remainders need the number of the new father.
    ACree = f.Separer(cible, 0);
    for (uint32_t e : fils) f.Separer(e, ACree);
    return refus;
}
