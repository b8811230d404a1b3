/*
 * Answers questions about competence grids: which ones a class, group or level holds, which
 * evaluations bear on them, what still uses them, who may validate a pillar and which periods
 * remain open. A referential, pillar or meta-matter, is looked up together with its palier, and
 * evaluated items (element, competence, sub-item) are brought back to it. Rights and deletion
 * checks combine these lookups with validations and evaluations. The period queries go through
 * ClassesDeLigneEvaluation or a service's classes, then test the closing of each class. The
 * queries change no table, and number 0 stands for nothing.
 */
#include "school/requetes/RequetesCompetence.h"

#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/Service.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Evaluation.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/RelationNiveauPalier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/notation/SousItem.h"
#include "school/requetes/RequetesAutorisation.h"
#include "school/requetes/RequetesCompetenceEleve.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/suivi/InfosBrevetEleve.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <limits>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The official reference of the lycée digital-skills grid, and the identifier prefixes of
// the current texts' items.
const QString ReferenceBOLycee = u"Bulletin Officiel n°31 du 29 Août 2013"_s;
const QString PrefixeSousItemCycle = u"BO2011"_s;

// The digits of a code read as one number; 0 without a digit or past the Integer range.
int32_t NombreDesChiffres(const QString &ACode) {
    // Held in 64 bits so that the multiplication below cannot overflow: the range test leaves at
    // most 2147483647 in it before the next digit.
    int64_t r = 0;
    bool chiffre = false;
    for (const QChar c : ACode) {
        // Other characters are skipped without ending the number, so the digits on both sides of a
        // separator join: "2.10" reads 210.
        if (c < u'0' || c > u'9') continue;
        chiffre = true;
        r = r * 10 + (c.unicode() - u'0');
        if (r > std::numeric_limits<int32_t>::max()) return 0;
    }
    return chiffre ? int32_t(r) : 0;
}

// Gives the set contiguous storage, so that it can be passed as a span. Used as a temporary
// argument, the array lives until the call it feeds has returned.
TCardinalDynArray Numeros(const TypeEnsembleCardinal &AEnsemble) { return AEnsemble.Items(); }

} // namespace

// The unnamed parameters are part of the signature but are not kept, so no query below can depend
// on them.
TRequetesCompetence::TRequetesCompetence(
    TParametresAnnee &, TXiPalier &APaliers, TXiPilierDeCompetence &APiliers,
    TXiElementPilierDeCompetence &AElements, TXiRelationPalierPilierDeCompetence &APaliersPiliers,
    TXiCompetence &ACompetences, TXiSousItem &ASousItems, TXiClasse &, TXiNiveau &,
    TRequetesEleve &ARequetesEleve, TRequetesGroupe &ARequetesGroupe,
    TXiRelationClassePilierDeCompetence &AClassesPiliers,
    TXiRelationElevePilierDeCompetence &AElevesPiliers, TXiEvaluation &AEvaluations,
    TXiRelationEvaluationSousItem &AItems, TXiEvaluationHistorique &AHistoriques,
    TXiRelationEvaluationEleve &AResultats, TXiService &AServices, TXiMetaMatiere &AMetaMatieres,
    TRequetesAutorisation &AAutorisation, TXiInfosBrevetEleve &ABrevets,
    TRequetesServiceNotation &AServiceNotation, TRequetesEquipePedagogique &,
    TXiRelationPersonnelRessource &APersonnelsRessources, TXiRelationClassePP &AClassesPP,
    TXiPeriodeNotation &APeriodes, TXiMatiere &AMatieres,
    TXiRelationPeriodeNotationClasse &APeriodesClasses,
    TXiRelationPeriodeNotationService &APeriodesServices, TXiEleve &,
    TRequetesCompetenceEleve &ACompetenceEleve, TXiLienSocle &, TXiNiveauDAcquisition &,
    TRequetesCalculMoyenne &, TXiRelationNiveauPalier &ANiveauxPaliers,
    TXiAppreciationBulletinCompetence &, TXiBulletin &)
    : FPaliers(APaliers), FPiliers(APiliers), FElements(AElements),
      FPaliersPiliers(APaliersPiliers), FCompetences(ACompetences), FSousItems(ASousItems),
      FRequetesEleve(ARequetesEleve), FRequetesGroupe(ARequetesGroupe),
      FClassesPiliers(AClassesPiliers), FElevesPiliers(AElevesPiliers), FEvaluations(AEvaluations),
      FItems(AItems), FHistoriques(AHistoriques), FResultats(AResultats), FServices(AServices),
      FMetaMatieres(AMetaMatieres), FAutorisation(AAutorisation), FBrevets(ABrevets),
      FServiceNotation(AServiceNotation), FPersonnelsRessources(APersonnelsRessources),
      FClassesPP(AClassesPP), FPeriodes(APeriodes), FMatieres(AMatieres),
      FPeriodesClasses(APeriodesClasses), FPeriodesServices(APeriodesServices),
      FCompetenceEleve(ACompetenceEleve), FNiveauxPaliers(ANiveauxPaliers) {}

// --- grids, classes and levels ---

TypeCategorieCompetence TRequetesCompetence::CategorieDeRelation(uint32_t ARelation) const {
    // The link table's kinds are the categories under their own names.
    switch (FPaliersPiliers.GenreDeRelation(ARelation)) {
    case GRPP_DomaineSocle: return TypeCategorieCompetence::Socle;
    // RelationsPalierPilierDuNiveau drops this category, and EstReferentielAncienSocle looks for
    // it.
    case GRPP_NumeriqueOuAncien: return TypeCategorieCompetence::AncienSocle;
    case GRPP_AutrePilier: return TypeCategorieCompetence::HorsSocle;
    case GRPP_MetaMatiere: return TypeCategorieCompetence::ParMatiere;
    case GRPP_MetaMatiereNonDesignee: return TypeCategorieCompetence::Transversale;
    // An unknown kind falls here, and the callers that filter on Aucune then ignore the link.
    default: return TypeCategorieCompetence::Aucune;
    }
}

// Goes from the level to its paliers, then from each palier to its links. The result is sorted, so
// it does not follow the order of the paliers.
TCardinalDynArray TRequetesCompetence::RelationsPalierPilierDuNiveau(uint32_t ANiveau) const {
    TCardinalDynArray r;
    for (const uint32_t palier : FNiveauxPaliers.PaliersDuNiveau(ANiveau))
        for (const uint32_t relation : FPaliersPiliers.RelationsDePalier(palier)) {
            const TypeCategorieCompetence c = CategorieDeRelation(relation);
            // Links without category and those of the old base are left out of what a level
            // offers.
            if (c != TypeCategorieCompetence::Aucune && c != TypeCategorieCompetence::AncienSocle)
                r.append(relation);
        }
    TrierSansDoublons(r);
    return r;
}

// Translates the class's own links into the grid's links, matching on palier, genre and number.
// With both flags false the result is empty.
TypeEnsembleCardinal TRequetesCompetence::RelationsPalierPilierDeClasse(uint32_t AClasse,
                                                                        bool APiliers,
                                                                        bool AMetaMatieres) const {
    TypeEnsembleCardinal r;
    if (AClasse == 0) return r;
    for (const uint32_t n : FClassesPiliers.RelationsDeClasse(AClasse)) {
        const TypeRelationClassePilierDeCompetence *lien = FClassesPiliers.Get(n);
        // APiliers decides for the pillars, AMetaMatieres for links of every other genre.
        if (!(lien->GenreReferentiel == GR_PilierDeCompetence ? APiliers : AMetaMatieres)) continue;
        // A class link whose referential is not in the palier's grid finds 0 and is skipped, so
        // the set does not receive 0.
        if (const uint32_t relation = FPaliersPiliers.RelationDePalierEtReferentiel(
                lien->NumeroPalier, lien->GenreReferentiel, lien->NumeroReferentiel))
            r.Add(relation);
    }
    return r;
}

// Returns class links, not grid links: the rows of the group's classes are put end to end, class
// after class.
TCardinalDynArray TRequetesCompetence::RelationsClassePilierDuGroupe(uint32_t AGroupe,
                                                                     uint32_t APilier) const {
    TCardinalDynArray r;
    for (const uint32_t classe : FRequetesGroupe.ClassesDuGroupe(AGroupe))
        r.append(FClassesPiliers.RelationsDeClasseEtPilier(classe, APilier));
    return r;
}

// The palier counts as much as the referential: a class holding the same pillar under another
// palier answers false.
bool TRequetesCompetence::ClasseAReferentiel(uint32_t AClasse, const TypeReferentiel &AReferentiel,
                                             uint32_t APalier) const {
    return AClasse != 0 && FClassesPiliers.RelationDeClasse(AClasse, AReferentiel.Genre,
                                                            AReferentiel.Numero, APalier) != 0;
}

// One class of the group holding the referential is enough; a group without class answers false.
bool TRequetesCompetence::GroupeAReferentiel(uint32_t AGroupe, const TypeReferentiel &AReferentiel,
                                             uint32_t APalier) const {
    for (const uint32_t classe : FRequetesGroupe.ClassesDuGroupe(AGroupe))
        if (ClasseAReferentiel(classe, AReferentiel, APalier)) return true;
    return false;
}

// All or nothing: the class is tested, not the pupils one by one. Its whole list comes back when
// it holds the referential, an empty one otherwise.
TCardinalDynArray TRequetesCompetence::ElevesDeClasseAvecReferentiel(
    uint32_t AClasse, const TypeReferentiel &AReferentiel, uint32_t APalier) const {
    if (!ClasseAReferentiel(AClasse, AReferentiel, APalier)) return {};
    return FRequetesEleve.ElevesDontClasseSurAnnee(AClasse, false);
}

bool TRequetesCompetence::RessourceAReferentiel(TypeGenreRessource AGenre, uint32_t ARessource,
                                                const TypeReferentielEtendu &AReferentiel) const {
    if (ARessource == 0) return false;
    // Only classes and groups can hold a referential; other kinds of resource answer false.
    switch (AGenre) {
    case TypeGenreRessource::Classe:
        return ClasseAReferentiel(ARessource, AReferentiel.Referentiel, AReferentiel.NumeroPalier);
    case TypeGenreRessource::Groupe:
        return GroupeAReferentiel(ARessource, AReferentiel.Referentiel, AReferentiel.NumeroPalier);
    default: return false;
    }
}

bool TRequetesCompetence::EstReferentielLVE(const TypeReferentiel &AReferentiel) const {
    if (AReferentiel.Numero == 0) return false;
    // Only the list of the referential's own genre is built. For a genre that is neither of the
    // two, both flags are false and the empty list answers false.
    const QList<TypeReferentiel> lve = ReferentielsLVE(AReferentiel.Genre == GR_PilierDeCompetence,
                                                       AReferentiel.Genre == GR_Metamatiere);
    return lve.contains(AReferentiel);
}

QList<TypeReferentiel> TRequetesCompetence::ReferentielsLVE(bool APiliers,
                                                            bool AMetaMatieres) const {
    // Pillars come first, then meta-matters, each in the order its table gives them.
    QList<TypeReferentiel> r;
    if (APiliers)
        for (const uint32_t n : FPiliers.PiliersDeGenre(TGPC_LVE))
            r.append(TypeReferentiel::Create(GR_PilierDeCompetence, n));
    if (AMetaMatieres)
        for (const uint32_t n : FMetaMatieres.MetaMatieresLVE())
            r.append(TypeReferentiel::Create(GR_Metamatiere, n));
    return r;
}

// --- evaluations and their items ---

bool TRequetesCompetence::EvaluationsPortentSurReferentiel(uint32_t APalier,
                                                           const TypeReferentiel &AReferentiel,
                                                           uint32_t AClasse, bool AAvecGroupes,
                                                           bool &ASurSousItem) const {
    // Cleared before the first return, so that a false answer leaves no earlier value behind.
    ASurSousItem = false;
    // Class 0 would gather every evaluation given to no resource.
    if (AClasse == 0) return false;
    // A teacher's evaluation reaches its class through its service: count the services' too.
    TypeEnsembleCardinal evaluations = FEvaluations.EvaluationsDeLaClasse(AClasse);
    // Group evaluations are added on request only. Since the evaluations are held in a set, one
    // reached by both ways is tested once.
    if (AAvecGroupes)
        for (const uint32_t groupe : FRequetesGroupe.GroupesDeClasse(AClasse))
            evaluations.Add(FEvaluations.EvaluationsDuGroupe(groupe));
    if (evaluations.IsEmpty()) return false;

    // Tries the evaluations against the items and stops at the first link found. An empty item
    // list answers false.
    const auto evalue = [&](TypeGenreElementCompetence AGenre, const TCardinalDynArray &AItems) {
        for (const uint32_t evaluation : evaluations)
            for (const uint32_t item : AItems)
                if (FItems.NumeroRelation(tGE_Evaluation, evaluation, AGenre, item) != 0)
                    return true;
        return false;
    };
    // Sub-items must be tried first. An evaluation may bear on both a sub-item and a competence,
    // and trying the competences first would return true with ASurSousItem left false.
    if (evalue(tGEC_SousItem, FSousItems.SousItemsDuReferentiel(AReferentiel, APalier))) {
        ASurSousItem = true;
        return true;
    }
    // The elements are needed twice: to reach their competences, and as items that can be
    // evaluated themselves.
    const TCardinalDynArray elements =
        FElements.ElementsDeReferentielEtPalier(AReferentiel.Genre, AReferentiel.Numero, APalier);
    const TCardinalDynArray competences = FCompetences.CompetencesDesElements(elements);
    return evalue(tGEC_Competence, competences) || evalue(tGEC_ElementPilier, elements);
}

bool TRequetesCompetence::ClassesAvecEvaluationsSurReferentiel(uint32_t APalier,
                                                               const TypeReferentiel &AReferentiel,
                                                               bool &ASurSousItem) const {
    ASurSousItem = false;
    bool r = false;
    for (const uint32_t classe :
         FClassesPiliers.ClassesDeReferentiel(AReferentiel.Genre, AReferentiel.Numero, APalier)) {
        // The class's groups are included in the test (true), so a class evaluated only through a
        // group still counts.
        bool surSousItem = false;
        if (!EvaluationsPortentSurReferentiel(APalier, AReferentiel, classe, true, surSousItem))
            continue;
        r = true;
        // Finding one evaluated class does not end the search, because a later one may still set
        // ASurSousItem. If the first class has evaluations on competences only and the second on a
        // sub-item, the result is true after the first and the loop ends at the second.
        if (surSousItem) {
            ASurSousItem = true;
            break;
        }
    }
    return r;
}

// Keeps the given order and any repeated number. One genre serves the whole list, so numbers of
// current and historical evaluations must not be mixed in a call.
TCardinalDynArray
TRequetesCompetence::EvaluationsSansElement(TypeGenreEvaluation AGenre,
                                            std::span<const uint32_t> AEvaluations) const {
    TCardinalDynArray r;
    for (const uint32_t evaluation : AEvaluations)
        if (FItems.RelationsDEvaluation(evaluation, AGenre).isEmpty()) r.append(evaluation);
    return r;
}

// Covers both pillars and meta-matters. To test many evaluations, build the list once and call
// PorteSurUnReferentiel, as PeutChangerMatiereDuService does.
bool TRequetesCompetence::EvaluationPorteSurReferentielLVE(TypeGenreEvaluation AGenre,
                                                           uint32_t AEvaluation) const {
    return PorteSurUnReferentiel(AGenre, AEvaluation, ReferentielsLVE(true, true));
}

// One referential in common is enough. An empty list, or an evaluation without referential,
// answers false.
bool TRequetesCompetence::PorteSurUnReferentiel(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                const QList<TypeReferentiel> &AReferentiels) const {
    for (const TypeReferentiel &referentiel : FItems.ReferentielsDEvaluation(AGenre, AEvaluation))
        if (AReferentiels.contains(referentiel)) return true;
    return false;
}

// The genre chooses the table in which the number is read, so a wrong genre would test another
// evaluation. History rows also accept the historical kind of staff member. A missing row answers
// false, as a teacher's evaluation does.
bool TRequetesCompetence::EstEvaluationDePersonnel(TypeGenreEvaluation AGenre,
                                                   uint32_t AEvaluation) const {
    if (AGenre == tGE_Evaluation) {
        const TypeEvaluation *e = FEvaluations.Get(AEvaluation);
        return e && e->GenreIndividu == GIA_Personnel;
    }
    const TypeEvaluationHistorique *e = FHistoriques.Get(AEvaluation);
    return e && (e->GenreIndividu == GIA_Personnel || e->GenreIndividu == GIA_PersonnelHistorique);
}

// A missing evaluation gives an empty set, the same answer as an evaluation that reaches no class.
TypeEnsembleCardinal TRequetesCompetence::ClassesDeLEvaluation(uint32_t AEvaluation) const {
    const TypeEvaluation *e = FEvaluations.Get(AEvaluation);
    return e ? ClassesDeLigneEvaluation(*e) : TypeEnsembleCardinal();
}

// A staff member's evaluation must pass two tests: its author is attached to the resource, and the
// resource holds one of the evaluated referentials. For other authors only the second applies. An
// evaluation without referential concerns no resource.
bool TRequetesCompetence::EvaluationConcerneRessource(TypeGenreEvaluation AGenre,
                                                      uint32_t AEvaluation,
                                                      TypeGenreRessource AGenreRessource,
                                                      uint32_t ARessource) const {
    if (AEvaluation == 0 || ARessource == 0) return false;
    // The author's number comes from the table that matches the genre, as in
    // EstEvaluationDePersonnel.
    const uint32_t auteur =
        AGenre == tGE_Evaluation
            ? FEvaluations.NumeroIndividu(AEvaluation)
            : ChampOu(FHistoriques.Get(AEvaluation), &TypeEvaluationHistorique::NumeroIndividu);
    const bool personnel = EstEvaluationDePersonnel(AGenre, AEvaluation);
    // The extended form keeps the palier of each referential, which the class and group tests
    // below need.
    const TypeEnsembleReferentielEtendu referentiels =
        FItems.ReferentielsEtendusDEvaluation(AGenre, AEvaluation);
    if (AGenreRessource == TypeGenreRessource::Classe) {
        // This only rules the class out. An attached author must still find one of the
        // referentials in the class.
        if (personnel && FPersonnelsRessources.NumeroRelation(auteur, TypeGenreRessource::Classe,
                                                              ARessource) == 0)
            return false;
        for (const TypeReferentielEtendu &r : referentiels)
            if (ClasseAReferentiel(ARessource, r.Referentiel, r.NumeroPalier)) return true;
        return false;
    }
    // Any kind of resource other than Classe is treated as a group from here on, so callers must
    // pass only those two.
    if (personnel && !FRequetesGroupe.EstPersonnelDuGroupe(auteur, ARessource)) return false;
    for (const TypeReferentielEtendu &r : referentiels)
        if (GroupeAReferentiel(ARessource, r.Referentiel, r.NumeroPalier)) return true;
    return false;
}

// Gathers the links of historical evaluations on the referential, at the three item levels, then
// keeps those where at least one pupil of the class has a result.
TypeEnsembleCardinal TRequetesCompetence::RelationsEvaluationSousItemDeClasse(
    uint32_t AClasse, const TypeReferentiel &AReferentiel, uint32_t APalier) const {
    TypeEnsembleCardinal r;
    const TCardinalDynArray eleves = ElevesDeClasseAvecReferentiel(AClasse, AReferentiel, APalier);
    // Reached when the class does not hold the referential or has no pupil; the item tables are
    // then not searched.
    if (eleves.isEmpty()) return r;
    // The pupils are put in a set because each link below is tested by intersection with its own
    // set of pupils.
    const TypeEnsembleCardinal classe{
        std::span<const uint32_t>(eleves.constData(), size_t(eleves.size()))};
    const TCardinalDynArray elements =
        FElements.ElementsDeReferentielEtPalier(AReferentiel.Genre, AReferentiel.Numero, APalier);
    const TCardinalDynArray competences = FCompetences.CompetencesDesElements(elements);
    TypeEnsembleCardinal relations =
        FItems.RelationsDElements(tGE_EvaluationHistorique, tGEC_SousItem,
                                  FSousItems.SousItemsDuReferentiel(AReferentiel, APalier));
    relations.Add(
        FItems.RelationsDElements(tGE_EvaluationHistorique, tGEC_Competence, competences));
    relations.Add(
        FItems.RelationsDElements(tGE_EvaluationHistorique, tGEC_ElementPilier, elements));
    // The links gathered cover all classes; this test brings them down to this one. One pupil with
    // a result is enough.
    for (const uint32_t relation : relations)
        if (FResultats.ElevesDeRelation(relation).Intersects(classe)) r.Add(relation);
    return r;
}

// From one link to the result rows of the class's pupils. The referential and palier are taken
// from the link itself, so a class that does not hold them yields nothing.
TypeEnsembleCardinal
TRequetesCompetence::RelationsEvaluationEleveDeClasse(uint32_t AClasse, uint32_t ARelation) const {
    TypeEnsembleCardinal r;
    // Only links of historical evaluations are accepted here; others, and missing links, give an
    // empty set.
    if (FItems.GenreEvaluationDeRelation(ARelation) != tGE_EvaluationHistorique ||
        !FItems.Existe(ARelation))
        return r;
    // A pupil without result on this link has number 0 and is left out.
    for (const uint32_t eleve : ElevesDeClasseAvecReferentiel(
             AClasse, FItems.ReferentielDeRelation(ARelation), FItems.PalierDeRelation(ARelation)))
        if (const uint32_t resultat = FResultats.NumeroDeCle(ARelation, eleve)) r.Add(resultat);
    return r;
}

// Works back from the pupils who have a result to their class of the year. A class is kept only if
// it holds the given referential and palier.
TypeEnsembleCardinal TRequetesCompetence::ClassesEvalueesSurRelation(
    uint32_t ARelation, const TypeReferentiel &AReferentiel, uint32_t APalier) const {
    TypeEnsembleCardinal r;
    if (FItems.GenreEvaluationDeRelation(ARelation) != tGE_EvaluationHistorique ||
        !FItems.Existe(ARelation))
        return r;
    for (const uint32_t eleve : FResultats.ElevesDeRelation(ARelation)) {
        // A class number of 0 needs no test here, as ClasseAReferentiel refuses it.
        const uint32_t classe = FRequetesEleve.ClasseDeEleveSurAnnee(eleve);
        if (ClasseAReferentiel(classe, AReferentiel, APalier)) r.Add(classe);
    }
    return r;
}

// The path depends on the author: through the service for a teacher's evaluation, straight from
// the resource for a staff member's. The closing and period queries below rely on this result.
TypeEnsembleCardinal
TRequetesCompetence::ClassesDeLigneEvaluation(const TypeEvaluation &ALigne) const {
    if (ALigne.GenreIndividu != GIA_Personnel)
        return FServiceNotation.ClassesDuServiceMatiere(ALigne.NumeroService);
    // A staff member's evaluation is made on a resource of his own.
    if (ALigne.GenreRessource == TypeGenreRessource::Classe) {
        TypeEnsembleCardinal r;
        // Resource 0 is left out, so that callers do not go on to query class 0.
        if (ALigne.NumeroRessource != 0) r.Add(ALigne.NumeroRessource);
        return r;
    }
    // Any resource kind other than Classe is read as a group.
    return FRequetesGroupe.ClassesDuGroupe(ALigne.NumeroRessource);
}

// Brings an item of any level back to the referential above it; a pillar is its own. Number 0 and
// unknown genres give an empty referential.
TypeReferentiel
TRequetesCompetence::ReferentielDElement(const TypeGenreElementCompetenceEtNumero &AElement) const {
    if (AElement.Numero == 0) return {};
    switch (AElement.Genre) {
    case tGEC_Pilier: return TypeReferentiel::Create(GR_PilierDeCompetence, AElement.Numero);
    case tGEC_ElementPilier: return FElements.ReferentielDElement(AElement.Numero);
    case tGEC_Competence: return FCompetences.ReferentielDeCompetence(AElement.Numero);
    case tGEC_SousItem: return FSousItems.ReferentielDeSousItem(AElement.Numero);
    default: return {};
    }
}

TypeReferentielEtendu TRequetesCompetence::ReferentielEtenduDElement(
    const TypeGenreElementCompetenceEtNumero &AElement) const {
    if (AElement.Numero == 0) return {};
    switch (AElement.Genre) {
    // A bare pillar says nothing of the palier it is used in, so the palier stays 0; the lower
    // levels get theirs from their own tables.
    case tGEC_Pilier: return TypeReferentielEtendu::Create(0, ReferentielDElement(AElement));
    case tGEC_ElementPilier: return FElements.ReferentielEtenduDElement(AElement.Numero);
    case tGEC_Competence: return FCompetences.ReferentielEtenduDeCompetence(AElement.Numero);
    case tGEC_SousItem: return FSousItems.ReferentielEtenduDeSousItem(AElement.Numero);
    default: return {};
    }
}

bool TRequetesCompetence::EstPilierINFCOM(const TypeReferentiel &AReferentiel) const {
    // The test against 0 matters: NumeroPilierINFCOM can be 0, and an empty pillar referential
    // would then match it.
    return AReferentiel.Genre == GR_PilierDeCompetence && AReferentiel.Numero != 0 &&
           AReferentiel.Numero == FPiliers.NumeroPilierINFCOM();
}

// Computes the sort ranks of one link for TrierParDefautLesRelationsEvaluationSousItem. Ranks
// below the item's own level keep their initial value, since an element has no competence rank and
// a competence no sub-item rank.
TRequetesCompetence::TypeRelationESI TRequetesCompetence::RelationESI(uint32_t ARelation) const {
    TypeRelationESI r;
    r.Numero = ARelation;
    const TypeGenreElementCompetenceEtNumero item = FItems.ElementDeRelation(ARelation);
    r.Referentiel = ReferentielEtenduDElement(item);
    const uint32_t palier = r.Referentiel.NumeroPalier;
    r.RangPalier = FPaliers.OrdreDePalier(palier);
    // The two genres take their rank from different sources: a pillar from its place within the
    // palier, with a negative order brought to 0, a meta-matter from its display rank.
    if (r.Referentiel.Referentiel.Genre == GR_PilierDeCompetence)
        r.RangReferentiel = std::max(0, FPaliersPiliers.OrdreDansPalierDePalierEtReferentiel(
                                            palier, r.Referentiel.Referentiel));
    else
        r.RangReferentiel = FMetaMatieres.RangAffichage(r.Referentiel.Referentiel.Numero);
    switch (item.Genre) {
    case tGEC_ElementPilier: r.OrdreElement = FElements.OrdreElement(item.Numero); break;
    case tGEC_Competence:
        // A competence is ranked under its element first, so that the competences of one element
        // stay together.
        r.OrdreElement = FElements.OrdreElement(FCompetences.GetNumeroElementPilier(item.Numero));
        r.OrdreCompetence = FCompetences.GetOrdre(item.Numero);
        break;
    case tGEC_SousItem: {
        // The sub-item climbs two levels, to its competence and then to that one's element, to
        // fill all three ranks.
        const uint32_t competence = FSousItems.GetNumeroCompetence(item.Numero);
        r.OrdreElement = FElements.OrdreElement(FCompetences.GetNumeroElementPilier(competence));
        r.OrdreCompetence = FCompetences.GetOrdre(competence);
        // On these paliers the digits of the code give the order instead of the stored one. Codes
        // ending in 2.9 and 2.10 read 29 and 210 and sort in that order, where a comparison of
        // texts would put 2.10 first.
        if (EstPilierINFCOM(r.Referentiel.Referentiel) &&
            FPaliers.EstPalierAvecCodesNumeriques(palier))
            r.OrdreSousItem =
                NombreDesChiffres(ChampOu(FSousItems.Get(item.Numero), &TypeSousItem::Code));
        else
            r.OrdreSousItem = FSousItems.GetOrdre(item.Numero);
        break;
    }
    // An item that is a bare pillar or unknown has only its palier and referential ranks.
    default: break;
    }
    return r;
}

TCardinalDynArray TRequetesCompetence::TrierParDefautLesRelationsEvaluationSousItem(
    std::span<const uint32_t> ARelations) const {
    // With fewer than two links there is nothing to order, so the ranks are not computed.
    if (ARelations.size() < 2) return TCardinalDynArray(ARelations.begin(), ARelations.end());
    QList<TypeRelationESI> lignes;
    lignes.reserve(qsizetype(ARelations.size()));
    // The ranks are computed once per link before sorting; doing it in the comparison would repeat
    // the table lookups each time.
    for (const uint32_t relation : ARelations) lignes.append(RelationESI(relation));
    // The genre comes before the referential's rank because that rank is comparable only within
    // one genre.
    const auto cle = [](const TypeRelationESI &A) {
        return std::make_tuple(A.RangPalier, A.Referentiel.Referentiel.Genre, A.RangReferentiel,
                               A.OrdreElement, A.OrdreCompetence, A.OrdreSousItem);
    };
    // Links with equal keys keep the order in which they were given.
    std::stable_sort(
        lignes.begin(), lignes.end(),
        [&](const TypeRelationESI &A, const TypeRelationESI &B) { return cle(A) < cle(B); });
    TCardinalDynArray r;
    r.reserve(lignes.size());
    for (const TypeRelationESI &l : lignes) r.append(l.Numero);
    return r;
}

// --- grid management ---

bool TRequetesCompetence::EstGrilleSupprimable(uint32_t APalier, QString &AMessage) const {
    AMessage.clear();
    // A grid that cannot be modified is refused before anything else is searched.
    if (!FPaliers.EstGrilleModifiable(APalier)) {
        AMessage = u"Cette grille est une grille par défaut."_s;
        return false;
    }
    const TCardinalDynArray relations = FPaliersPiliers.RelationsDePalier(APalier);
    for (const uint32_t relation : relations) {
        const TypeRelationPalierPilierDeCompetence *lien = FPaliersPiliers.Get(relation);
        const TypeReferentiel referentiel =
            TypeReferentiel::Create(lien->GenreReferentiel, lien->NumeroReferentiel);
        // Validations are looked for on pillars only; evaluations, below, on both genres.
        if (lien->GenreReferentiel == GR_PilierDeCompetence &&
            FCompetenceEleve.ExisteValidationDuPilier(lien->NumeroReferentiel, APalier)) {
            AMessage = u"Des validations ont été saisies pour cette grille."_s;
            return false;
        }
        // Needed by the call, but its value plays no part in the decision.
        bool surSousItem = false;
        if (ClassesAvecEvaluationsSurReferentiel(APalier, referentiel, surSousItem)) {
            AMessage = u"Des évaluations ont été saisies pour cette grille."_s;
            return false;
        }
    }
    // From here on the deletion is allowed and the message only tells what the grid is tied to.
    // Callers must therefore go by the returned value, not by whether the message is empty.
    bool domaines = false, matieres = false;
    for (const uint32_t relation : relations) {
        // Links without category do not count in the message. For the others, the conditional
        // below picks which of the two flags to set.
        if (CategorieDeRelation(relation) == TypeCategorieCompetence::Aucune) continue;
        (FPaliersPiliers.GenreReferentielDeRelation(relation) == GR_PilierDeCompetence ? domaines
                                                                                       : matieres) =
            true;
    }
    if (domaines && matieres)
        AMessage = u"La grille est associée à des domaines et des matières."_s;
    else if (domaines)
        AMessage = u"La grille est associée à des domaines."_s;
    else if (matieres)
        AMessage = u"La grille est associée à des matières."_s;
    return true;
}

// A link counts as used in a class if the class has validations for it, which only pillars can
// have, or evaluations on its referential, those of its groups included. A missing link or class 0
// answers false.
bool TRequetesCompetence::EstRelationPalierPilierUtilisee(uint32_t ARelation, uint32_t AClasse,
                                                          bool &AExisteAvant) const {
    // Only the validation lookup below can change this; the evaluations have no effect on it.
    AExisteAvant = false;
    const TypeRelationPalierPilierDeCompetence *lien = FPaliersPiliers.Get(ARelation);
    if (!lien || AClasse == 0) return false;
    if (lien->GenreReferentiel == GR_PilierDeCompetence &&
        FCompetenceEleve.ExisteValidationDansClasse(AClasse, lien->NumeroPalier,
                                                    lien->NumeroReferentiel, AExisteAvant))
        return true;
    bool surSousItem = false;
    return EvaluationsPortentSurReferentiel(
        lien->NumeroPalier,
        TypeReferentiel::Create(lien->GenreReferentiel, lien->NumeroReferentiel), AClasse, true,
        surSousItem);
}

// Used means that a level has been given or that the row is still referenced, the FBrevets table
// being left out of that second test. A missing row is not used.
bool TRequetesCompetence::EstRelationElevePilierUtilisee(uint32_t ARelation) const {
    if (!FElevesPiliers.Existe(ARelation)) return false;
    // A validation is a positioned result, as the pupil competence queries count one.
    return FElevesPiliers.NiveauDeRelationElevePilier(ARelation) != 0 ||
           FElevesPiliers.Referencements().EstReferenceHorsTables(ARelation,
                                                                  {FBrevets.ClasseTable()});
}

// Only one change can be refused: an LVE subject service going to a subject that is not LVE. Its
// used validations and its evaluations on LVE referentials then stand in the way.
bool TRequetesCompetence::PeutChangerMatiereDuService(uint32_t AService, uint32_t AMatiere) const {
    const TypeService *s = FServices.Get(AService);
    // A missing service, one that is not a subject service and a part of a service raise no
    // objection.
    if (!s || !s->EstServiceMatiere() || s->EstServicePartie()) return true;
    if (!FServices.EstServiceLVE(AService) || FMatieres.EstLVE(AMatiere)) return true;
    // A service without class is a group's: its validations are looked for on its children, one by
    // one.
    TCardinalDynArray services;
    if (s->NumeroClasse != 0)
        services.append(AService);
    else
        services = FServices.ServicesFils(AService).Items();
    for (const uint32_t service : services)
        for (const uint32_t relation : FElevesPiliers.RelationsElevePilierDeService(service))
            if (EstRelationElevePilierUtilisee(relation)) return false;
    // Built once, outside the loop, as it does not depend on the evaluation.
    const QList<TypeReferentiel> lve = ReferentielsLVE(true, true);
    // Unlike the validations, the evaluations are searched on the given service itself, even when
    // it has children.
    for (const uint32_t evaluation : FEvaluations.EvaluationsDuService(AService))
        if (PorteSurUnReferentiel(tGE_Evaluation, evaluation, lve)) return false;
    return true;
}

bool TRequetesCompetence::EstReferentielAncienSocle(
    const TypeReferentielEtendu &AReferentiel) const {
    // The category belongs to the pair of palier and pillar, not to the pillar alone, hence the
    // search for the link. Meta-matters answer false without it.
    return AReferentiel.Referentiel.Genre == GR_PilierDeCompetence &&
           CategorieDeRelation(FPaliersPiliers.RelationDePalierEtReferentiel(
               AReferentiel.NumeroPalier, GR_PilierDeCompetence,
               AReferentiel.Referentiel.Numero)) == TypeCategorieCompetence::AncienSocle;
}

// The rule applies to the lycée, cycle 3 and cycle 4 paliers; others have nothing to bring up to
// date and answer true.
bool TRequetesCompetence::EstGrilleInfComAJour(uint32_t APalier) const {
    const bool lycee = FPaliers.EstPalierLycee(APalier);
    if (!lycee && !FPaliers.EstPalierCycle3(APalier) && !FPaliers.EstPalierCycle4(APalier))
        return true;
    // Without this pillar in the base there is neither link nor element, and the two branches
    // below decide what that means.
    const uint32_t pilier = FPiliers.NumeroPilierINFCOM();
    const TypeRelationPalierPilierDeCompetence *lien =
        pilier == 0 ? nullptr
                    : FPaliersPiliers.Get(FPaliersPiliers.RelationDePalierEtReferentiel(
                          APalier, GR_PilierDeCompetence, pilier));
    const TCardinalDynArray elements =
        pilier == 0 ? TCardinalDynArray() : FElements.ElementsDePilierEtPalier(pilier, APalier);
    if (lycee) {
        // For the lycée a missing link means out of date, and so does a link that carries another
        // reference.
        if (!lien || lien->ReferenceBO != ReferenceBOLycee) return false;
        // One competence outside the 2013 set is enough to refuse. A grid with the right reference
        // but no competence passes.
        for (const uint32_t competence : FCompetences.CompetencesDesElements(elements))
            if (!FCompetences.EstCompetence2013IL(competence)) return false;
        return true;
    }
    // In the cycles, the opposite of the lycée: a palier without the link is up to date.
    if (!lien) return true;
    // Walks down from elements to sub-items and stops at the first identifier without the prefix.
    // Only the beginning is compared, and a grid without sub-item passes.
    for (const uint32_t element : elements)
        for (const uint32_t competence : FCompetences.CompetencesDElement(element))
            for (const uint32_t sousItem : FSousItems.SousItemsDeCompetence(competence))
                if (!ChampOu(FSousItems.Get(sousItem), &TypeSousItem::IdSousItem)
                         .startsWith(PrefixeSousItemCycle))
                    return false;
    return true;
}

QString TRequetesCompetence::CodeNouveauSousItem(uint32_t APilier) const {
    // A pillar of code D with a last ident of 41 gives "D.42". The sum is made in 64 bits, so
    // 4294967295 is followed by 4294967296 and not by 0. Nothing is reserved: until the last ident
    // moves, the next call gives the same code.
    return ChampOu(FPiliers.Get(APilier), &TypePilierDeCompetence::Code) + u'.' +
           QString::number(uint64_t(FSousItems.DernierIdent()) + 1);
}

// --- rights on pillars ---

bool TRequetesCompetence::EstProfesseurDeLEleve(uint32_t AProfesseur, uint32_t AEleve) const {
    if (AProfesseur == 0 || AEleve == 0) return false;
    // Two ways to qualify: teaching the pupil, or being main teacher of his class of the year.
    return FServiceNotation.EstEleveDuProfesseur(AEleve, AProfesseur) ||
           FClassesPP.EstProfesseurPrincipal(AProfesseur,
                                             FRequetesEleve.ClasseDeEleveSurAnnee(AEleve));
}

// The right comes from being main teacher of this class or from the authorisation for the
// application. ANumero and APilier are only required to be non-zero; their values do not change
// the answer.
bool TRequetesCompetence::ProfesseurPeutValiderDansClasse(
    uint32_t AProfesseur, uint32_t ANumero, uint32_t APilier, uint32_t AClasse,
    TypeGenreApplicationOrlek AGenreApplication) const {
    if (AProfesseur == 0 || ANumero == 0 || APilier == 0 || AClasse == 0) return false;
    return FClassesPP.EstProfesseurPrincipal(AProfesseur, AClasse) ||
           FAutorisation.ProfesseurAutoriseSurPiliers(AProfesseur, AGenreApplication);
}

// The teacher needs both the right in the class and a tie with the pupil. The LVE control can only
// withdraw a right obtained this way, not grant one.
bool TRequetesCompetence::ProfesseurPeutValiderPilier(TypeGenreApplicationOrlek AGenreApplication,
                                                      uint32_t AProfesseur, uint32_t ANumero,
                                                      uint32_t APilier, uint32_t AEleve,
                                                      uint32_t AClasse, bool AControleLVE,
                                                      uint32_t AService) const {
    if (AProfesseur == 0 || APilier == 0 || AEleve == 0 || AClasse == 0) return false;
    // ANumero is not tested above; when it is 0 this call answers false.
    const bool r = ProfesseurPeutValiderDansClasse(AProfesseur, ANumero, APilier, AClasse,
                                                   AGenreApplication) &&
                   EstProfesseurDeLEleve(AProfesseur, AEleve);
    // Without the control, for a refusal already decided or for a pillar that is not LVE, the
    // first answer stands.
    if (!AControleLVE || !r || !FPiliers.EstPilierLVE(APilier)) return r;
    // The main teacher of the class is exempt from the LVE control.
    if (FClassesPP.EstProfesseurPrincipal(AProfesseur, AClasse)) return true;
    // A teacher authorised on pillars who has the pupil only in a subject that is not LVE passes
    // the first test and is stopped here. With a service given, only that service counts, not the
    // others he may teach.
    return AService != 0 ? FServices.EstProfesseurDuService(AService, AProfesseur)
                         : FServiceNotation.EstEleveDuProfesseurEnLVE(AEleve, AProfesseur);
}

// --- grading periods of evaluations ---

TCardinalDynArray TRequetesCompetence::PeriodesEnOrdre() const {
    // The numbers come from the table itself, which is why the rows are dereferenced below without
    // a test.
    TCardinalDynArray r = FPeriodes.TousLesNumeros();
    std::stable_sort(r.begin(), r.end(), [&](uint32_t A, uint32_t B) {
        return TXiPeriodeNotation::ComparerPeriodes(*FPeriodes.Get(A), *FPeriodes.Get(B)) < 0;
    });
    return r;
}

// Filters without reordering, so the periods stay in the order they came in.
TCardinalDynArray TRequetesCompetence::PeriodesActives(const TCardinalDynArray &APeriodes,
                                                       uint32_t AService) const {
    const TypeEnsembleCardinal actives = FPeriodesServices.PeriodesActivesDuService(AService);
    TCardinalDynArray r;
    for (const uint32_t periode : APeriodes)
        if (actives.Contains(periode)) r.append(periode);
    return r;
}

// A period is open when none of the classes has closed its marks. With no class at all, nothing
// closes a period and all of them are returned, in order.
TCardinalDynArray
TRequetesCompetence::PeriodesOuvertesDesClasses(std::span<const uint32_t> AClasses) const {
    TCardinalDynArray r;
    for (const uint32_t periode : PeriodesEnOrdre())
        if (std::none_of(AClasses.begin(), AClasses.end(), [&](uint32_t AClasse) {
                return FPeriodesClasses.NotesCloturees(periode, AClasse);
            }))
            r.append(periode);
    return r;
}

TCardinalDynArray TRequetesCompetence::PeriodesOuvertesDeClasse(uint32_t AClasse) const {
    // The span covers the parameter itself, as a list of one, and is valid for the length of the
    // call.
    return PeriodesOuvertesDesClasses(std::span<const uint32_t>(&AClasse, 1));
}

TCardinalDynArray TRequetesCompetence::PeriodesOuvertesDeGroupe(uint32_t AGroupe) const {
    // For a group spread over several classes, a period closed in just one of them is closed for
    // the group.
    return PeriodesOuvertesDesClasses(Numeros(FRequetesGroupe.ClassesDuGroupe(AGroupe)));
}

TCardinalDynArray TRequetesCompetence::PeriodesOuvertesDuService(uint32_t AService) const {
    // Two conditions: open in all the service's classes and active for the service.
    return PeriodesActives(
        PeriodesOuvertesDesClasses(Numeros(FServiceNotation.ClassesDuServiceMatiere(AService))),
        AService);
}

// A missing evaluation has no possible period. An evaluation without service, as its number 0
// shows, is not filtered by active periods.
TCardinalDynArray TRequetesCompetence::PeriodesPossiblesDeLEvaluation(uint32_t AEvaluation) const {
    const TypeEvaluation *e = FEvaluations.Get(AEvaluation);
    if (!e) return {};
    const TCardinalDynArray r = PeriodesOuvertesDesClasses(Numeros(ClassesDeLigneEvaluation(*e)));
    return e->NumeroService != 0 ? PeriodesActives(r, e->NumeroService) : r;
}

// A missing evaluation counts as closed, so a caller that asks before a change is told no.
bool TRequetesCompetence::EstEvaluationCloturee(uint32_t AEvaluation) const {
    const TypeEvaluation *e = FEvaluations.Get(AEvaluation);
    return !e || EstLigneEvaluationCloturee(*e);
}

// One class that has closed the evaluation's period is enough. An evaluation that reaches no class
// is not closed.
bool TRequetesCompetence::EstLigneEvaluationCloturee(const TypeEvaluation &ALigne) const {
    for (const uint32_t classe : ClassesDeLigneEvaluation(ALigne))
        if (FPeriodesClasses.NotesCloturees(ALigne.NumeroPeriodeNotation, classe)) return true;
    return false;
}

// An empty list answers false, while a list holding one missing evaluation answers true, following
// EstEvaluationCloturee.
bool TRequetesCompetence::UneEvaluationEstCloturee(std::span<const uint32_t> AEvaluations) const {
    return std::any_of(AEvaluations.begin(), AEvaluations.end(),
                       [&](uint32_t AEvaluation) { return EstEvaluationCloturee(AEvaluation); });
}
