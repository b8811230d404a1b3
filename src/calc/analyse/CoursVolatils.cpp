/*
 * Makes and removes short-lived courses and course-resource relations. A free identifier is
 * searched first, then the row is added: courses pass through the local course service, relations
 * go straight to their table. A group's relation can be completed with those of its components,
 * and deleting one side takes the other with it unless the caller declines. The last function
 * combines these steps: it obtains a course from the substitute service, then links the requested
 * resources one at a time, in list order, after checking that each is free.
 */
#include "calc/analyse/CoursVolatils.h"

#include "calc/contrats/AccesServices.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCoursLocal.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/cours/RelationCours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(CoursVolatils, RS_PlusDIdentTemporaire,
              "Plus d'identifiant temporaire libre dans la table %s")

namespace {

// NumeroDeIdent answers 0 when no row carries the identifier, so row number 0 is never a real row
// here.
bool IdentLibre(const TXiClientServeur_ &ATable, uint32_t AIdent) {
    return ATable.NumeroDeIdent(AIdent) == 0;
}

// The noreturn mark lets the two searches below end on this call without a return value of their
// own.
[[noreturn]] void LeverPlusDIdent(const TXiClientServeur_ &ATable) {
    throw EErreurAnormale(Format(
        ChargerChaineRessourceTraduite(CoursVolatils_RS_PlusDIdentTemporaire), ATable.NomClasse()));
}

// The resource has a course on ADomaine, of any status, through itself or a resource it
// occupies with it.
TypeEnsembleCardinal CoursSurDomaine(const TBaseViVur &ABase, TypeGenreRessource AGenre,
                                     uint32_t ANumero, TypeDomaine ADomaine) {
    return ABase.RequetesCoursDeRessource->CoursDeRessource(
        TypeDateEffet::MakeAnnuel, AGenre, ANumero, ADomaine,
        TypeEnsembleStatut{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                           EnseignementHistorique},
        TypeParentesCours{}, false, false);
}

} // namespace

uint32_t IdentTemporaireLibre(const TXiClientServeur_ &ATable) {
    // The unsigned countdown ends because the lower bound is far above 0; with a bound of 0 the
    // condition would always hold. If 4294967295 and 4294967294 are taken, the result is
    // 4294967293. Nothing is reserved: until a row is added with it, a second call returns the
    // same identifier.
    for (uint32_t i = IdentTemporaireMax; i >= IdentTemporaireMin; --i)
        if (IdentLibre(ATable, i)) return i;
    LeverPlusDIdent(ATable);
}

uint32_t IdentTemporaireLibreCommun(const TXiClientServeur_ &ATable1,
                                    const TXiClientServeur_ &ATable2) {
    for (uint32_t i = IdentTemporaireMax; i >= IdentTemporaireMin; --i)
        if (IdentLibre(ATable1, i) && IdentLibre(ATable2, i)) return i;
    LeverPlusDIdent(ATable1);
}

uint32_t CreerCoursLocalTemporaire(TBaseViVur &ABase, TypeCours &ACours) {
    // The identifier is written into the caller's record, which therefore still carries it after
    // the call.
    ACours.Ident = ACours.Parente == CoursFils
                       ? IdentTemporaireLibreCommun(*ABase.XiCours, *ABase.XiRelationCours)
                       : IdentTemporaireLibre(*ABase.XiCours);
    return AccesServiceDeBase<IServiceCoursLocal>(ABase)->DoCreerCoursLocal(ACours);
}

bool EstCoursTemporaire(const TBaseViVur &ABase, uint32_t ANumeroCours) {
    TypeCours *c = nullptr;
    // A number with no course gives false rather than an exception. No upper bound is tested,
    // because IdentTemporaireMax is already the largest uint32_t.
    return ABase.XiCours->TrouverArticle(ANumeroCours, c) && c->Ident >= IdentTemporaireMin;
}

void SupprimerCoursLocal(TBaseViVur &ABase, uint32_t ANumeroCours) {
    AccesServiceDeBase<IServiceCoursLocal>(ABase)->DoSupprimerCoursLocal(ANumeroCours);
}

namespace {

// Reads the course into a copy, lets AChanger alter the copy and hands it to the service, so that
// the change goes through the service instead of being made in the table's own row. The fields
// that AChanger leaves alone are written back as they were read.
template <class F> void ModifierCoursLocal(TBaseViVur &ABase, uint32_t ANumeroCours, F AChanger) {
    TypeCours c;
    ABase.XiCours->LireExistant(ANumeroCours, c);
    AChanger(c);
    AccesServiceDeBase<IServiceCoursLocal>(ABase)->DoModifierCoursLocal(ANumeroCours, c);
}

} // namespace

void ModifierMatiereCoursLocal(TBaseViVur &ABase, uint32_t ANumeroCours, uint32_t AMatiere) {
    ModifierCoursLocal(ABase, ANumeroCours, [&](TypeCours &c) { c.NumeroMatiere = AMatiere; });
}

void ModifierSiteCoursLocal(TBaseViVur &ABase, uint32_t ANumeroCours, uint32_t ASite) {
    ModifierCoursLocal(ABase, ANumeroCours, [&](TypeCours &c) { c.NumeroSite = ASite; });
}

void ModifierDureeCoursLocal(TBaseViVur &ABase, uint32_t ANumeroCours, uint32_t ADuree) {
    ModifierCoursLocal(ABase, ANumeroCours, [&](TypeCours &c) { c.Duree = ADuree; });
}

uint32_t CreerRelationTemporaire(TBaseViVur &ABase, TypeRelationCoursRessource &ARelation) {
    return CreerArticleTemporaire(*ABase.XiRelationCoursRessource, ARelation);
}

uint32_t CreerRelationCoursRessource(TBaseViVur &ABase, uint32_t ANumeroCours,
                                     uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                     TypeDomaine ADomaine) {
    // Starting from the table's default record gives the fields that are not set below their
    // default values.
    TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->Defaut();
    r.NumeroCours = ANumeroCours;
    r.NumeroRessource = ANumeroRessource;
    r.GenreRessource = AGenre;
    r.DomaineRelation = ADomaine;
    return CreerRelationTemporaire(ABase, r);
}

void SupprimerRelation(TBaseViVur &ABase, uint32_t ANumeroRelation) {
    ABase.XiRelationCoursRessource->SupprimerNumero(ANumeroRelation);
}

bool ExisteRelation(const TBaseViVur &ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                    uint32_t ANumero) {
    // The weeks are not compared: a relation with the resource on a single week is enough for
    // true.
    return !ABase.XiRelationCoursRessource
                ->RelationsDuCoursEtRessource(ANumeroCours, AGenre, ANumero)
                .isEmpty();
}

void CompleterRelationsGroupe(TBaseViVur &ABase, const TypeRelationCoursRessource &ARelation) {
    if (ARelation.GenreRessource != TypeGenreRessource::Groupe) return;
    const TypeListeGenreRessourceEtNumero composantes =
        ABase.XiRelationGroupeComposante->ListeComposantesDuGroupe(ARelation.NumeroRessource);
    // The existence test keeps a component that the course already has from getting a second
    // relation, so calling this twice adds nothing the second time. A component already linked
    // keeps its own weeks, even if they differ from the group's.
    for (const TypeGenreRessourceEtNumero &c : composantes)
        if (!ExisteRelation(ABase, ARelation.NumeroCours, c.Genre, c.Numero))
            CreerRelationCoursRessource(ABase, ARelation.NumeroCours, c.Numero, c.Genre,
                                        ARelation.DomaineRelation);
}

void CompleterRelationsGroupeDeRelation(TBaseViVur &ABase, uint32_t ANumeroRelation) {
    TypeRelationCoursRessource r;
    // The relation is read again from its number, so a number that no longer exists is passed over
    // in silence.
    if (ABase.XiRelationCoursRessource->Lire(ANumeroRelation, r))
        CompleterRelationsGroupe(ABase, r);
}

void SupprimerRelationEtDependantes(TBaseViVur &ABase, uint32_t ANumeroRelation,
                                    bool ASansDependantes) {
    TypeRelationCoursRessource r;
    // The record has to be read before the deletion, since the steps below need its course, genre
    // and resource. A number already gone ends the call here, which lets callers walk a list from
    // which earlier deletions have removed rows.
    if (!ABase.XiRelationCoursRessource->Lire(ANumeroRelation, r)) return;
    SupprimerRelation(ABase, ANumeroRelation);
    if (ASansDependantes) return;
    TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    // Deletes through SupprimerRelation and not through the enclosing function, so the effect
    // stops after one step. If group G holds classes A and B, deleting A's relation also removes
    // G's but leaves B's; deleting G's removes both A's and B's.
    const auto supprimerAvec = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        for (uint32_t n : relations.RelationsDuCoursEtRessource(r.NumeroCours, AGenre, ANumero))
            SupprimerRelation(ABase, n);
    };
    if (r.GenreRessource == TypeGenreRessource::Groupe) {
        for (const TypeGenreRessourceEtNumero &c :
             ABase.XiRelationGroupeComposante->ListeComposantesDuGroupe(r.NumeroRessource))
            supprimerAvec(c.Genre, c.Numero);
    } else if (r.GenreRessource == TypeGenreRessource::Classe ||
               r.GenreRessource == TypeGenreRessource::PartieDivision) {
        for (uint32_t g : ABase.XiRelationGroupeComposante->GroupesDeComposante(r.GenreRessource,
                                                                                r.NumeroRessource))
            supprimerAvec(TypeGenreRessource::Groupe, g);
    }
}

void SupprimerRelationsDuGenre(TBaseViVur &ABase, uint32_t ANumeroCours,
                               TypeGenreRessource AGenre) {
    // Deleting one relation may take others of the list as dependants; their turn then does
    // nothing, as the deletion starts by checking that the row exists.
    for (uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCoursDeGenre(ANumeroCours, AGenre))
        SupprimerRelationEtDependantes(ABase, n, false);
}

void SupprimerRelationsDeRessources(TBaseViVur &ABase, uint32_t ANumeroCours,
                                    const TypeEnsemblesRessources &ARessourcesParGenre,
                                    TypeDomaine ADomaine, bool ASansDependantes) {
    for (uint32_t n :
         ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ANumeroCours, ADomaine)) {
        // An earlier deletion may have taken it as a dependant.
        TypeRelationCoursRessource r;
        if (!ABase.XiRelationCoursRessource->Lire(n, r)) continue;
        // The sets are indexed by genre, because a resource number identifies a resource only
        // within its genre.
        if (ARessourcesParGenre[r.GenreRessource].Contains(r.NumeroRessource))
            SupprimerRelationEtDependantes(ABase, n, ASansDependantes);
    }
}

uint32_t CreerCoursTemporaireAvecRessources(
    TBaseViVur &ABase, const TCardinalDynArray &ASalles,
    const TypeListeGenreRessourceEtNumero &ARessources, bool AAvecDroitSuppression,
    const TypePrecisionDroitPour &ADroitPour, TypeDomaine ADomaine, uint32_t ADuree,
    TypeEnsembleGenreRessourceEtNumero &ARessourcesOccupees) {
    // The course is created first, with no resources, since relations need its number; it exists
    // even if every resource turns out to be busy.
    const TPtr<IServiceSubstitut> substitut = AccesServiceSubstitut(ABase);
    const uint32_t n =
        AAvecDroitSuppression
            ? substitut->CreerSubstitutTmpAvecDroitSuppression(0, {}, ADomaine, ADuree, ADroitPour)
            : substitut->CreerSubstitutTmp(0, {}, ADomaine, ADuree);
    // The set is emptied so that it reports this call alone, whatever the caller left in it.
    ARessourcesOccupees.Clear();
    const TRequetesRessource &ressources = *ABase.RequetesRessource;
    for (const TypeGenreRessourceEtNumero &r : ARessources) {
        // Rooms of ARessources are dropped as soon as ASalles has an entry, even if the rooms of
        // ASalles then prove busy.
        if ((r.Genre == TypeGenreRessource::Salle && !ASalles.isEmpty()) ||
            r.Genre == TypeGenreRessource::Matiere)
            continue;
        int32_t occurrences = 1;
        // Material that exists in several copies follows its own rule: it can be in use and still
        // be available, so it is judged by a count and not by the absence of courses.
        const bool materielMultiple =
            r.Genre == TypeGenreRessource::Materiel &&
            ressources.EstRessourceMultiple(r.Genre, r.Numero, occurrences);
        // A class linked a moment ago as a component of a group may also be in the list. Without
        // this test the check below could find it busy because of the new course itself and report
        // it as occupied.
        if (!materielMultiple && ExisteRelation(ABase, n, r.Genre, r.Numero)) continue;
        if (r.Genre == TypeGenreRessource::Groupe) {
            // A group counts as free only if each of its components is, and the first busy one
            // settles the matter. A group without components is free.
            bool libre = true;
            for (const TypeGenreRessourceEtNumero &c :
                 ABase.XiRelationGroupeComposante->ComposantesDuGroupe(r.Numero))
                if (!CoursSurDomaine(ABase, c.Genre, c.Numero, ADomaine).IsEmpty()) {
                    libre = false;
                    break;
                }
            if (libre)
                CompleterRelationsGroupeDeRelation(
                    ABase, CreerRelationCoursRessource(ABase, n, r.Numero,
                                                       TypeGenreRessource::Groupe, ADomaine));
            else
                ARessourcesOccupees.Add(r);
        } else if (materielMultiple) {
            // The new course needs one copy on top of those in use. With 3 copies and 2 courses, 2
            // + 1 <= 3 and the link is made; with 3 courses, 4 exceeds 3 and it is not.
            if (CoursSurDomaine(ABase, r.Genre, r.Numero, ADomaine).Count() + 1 <= occurrences)
                CreerRelationCoursRessource(ABase, n, r.Numero, r.Genre, ADomaine);
        } else if (CoursSurDomaine(ABase, r.Genre, r.Numero, ADomaine).IsEmpty()) {
            CreerRelationCoursRessource(ABase, n, r.Numero, r.Genre, ADomaine);
        } else {
            ARessourcesOccupees.Add(r);
        }
    }
    // The replacement rooms get the same check as other single resources, on all the weeks of
    // ADomaine: a course on just one of those weeks makes the room busy.
    for (uint32_t s : ASalles) {
        if (CoursSurDomaine(ABase, TypeGenreRessource::Salle, s, ADomaine).IsEmpty())
            CreerRelationCoursRessource(ABase, n, s, TypeGenreRessource::Salle, ADomaine);
        else
            ARessourcesOccupees.Add(TypeGenreRessourceEtNumero{TypeGenreRessource::Salle, s});
    }
    return n;
}
