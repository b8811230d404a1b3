/*
 * Links groups to the components they are made of and answers questions in both directions: what a
 * group contains, and which groups contain a component. Two indexes carry the lookups, one led by
 * the group and one by genre and component; a method builds a search key with Cle and passes how
 * many leading fields are to be compared. PourChaqueComposante is the shared walk from a group to
 * its rows, GroupesDeComposante the way back to groups, and the searches for related or matching
 * groups combine the two. FParties turns a class part into its class where a question is about
 * classes.
 */
#include "school/cours/RelationGroupeComposante.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using TypeRelation = TypeRelationGroupeComposante;

// Builds the key for a lookup in either index. Value initialisation leaves Ident at 0, which has
// no effect because neither index contains it. Callers that compare only a prefix fill the
// remaining fields with placeholders.
TypeRelation Cle(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
    TypeRelation cle{};
    cle.NumeroGroupe = AGroupe;
    cle.GenreComposante = AGenre;
    cle.NumeroComposante = AComposante;
    return cle;
}

bool EstClasseOuPartie(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
}

} // namespace

TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base(TXiClasse &AClasses,
                                                                   TXiGroupe &AGroupes,
                                                                   TXiPartieDeClasse &AParties)
    : TXiClientServeur(u"TXiRelationGroupeComposante"_s), FClasses(AClasses), FGroupes(AGroupes),
      FParties(AParties) {
    // Led by the group, so the rows of one group are contiguous and sorted by genre, then
    // component. The walk in PourChaqueComposante and the one-field lookups depend on this field
    // order.
    FIndexGroupeComposante =
        CreerIndex(true, {u"NumeroGroupe"_s, u"GenreComposante"_s, u"NumeroComposante"_s});
    // The reverse direction: rows of one component are contiguous and sorted by group, which is
    // what makes the result of GroupesDeComposante ascending.
    FIndexComposanteGroupe =
        CreerIndex(false, {u"GenreComposante"_s, u"NumeroComposante"_s, u"NumeroGroupe"_s});
    // Each proposed index begins with the columns of one reference declared in
    // DeclarerReferencements: the group for this one, genre and component for the next.
    Referencements().ProposerIndex(*FIndexGroupeComposante);
    Referencements().ProposerIndex(*FIndexComposanteGroupe);
}

void TXiRelationGroupeComposante_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroGroupe"_s}, &FGroupes, false);
    // The component number has no fixed target table: GenreComposante decides what it refers to,
    // so the same number under two genres means two different components.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroComposante"_s},
                                  u"GenreComposante"_s, false);
}

void TXiRelationGroupeComposante::DeclarerValeursInterdites() {
    TXiRelationGroupeComposante_Base::DeclarerValeursInterdites();
    // A number of 0 means there is no empty group to refuse, and nothing is declared.
    if (const uint32_t vide = FGroupes.NumeroGroupeVide())
        DeclarerValeurInterdite(u"NumeroGroupe"_s, vide);
}

// Finds the first row whose group is not below AGroupe, then walks forward until the group changes
// or the index ends. With groups 4, 4, 7, 7, 9 at ranks 1 to 5, visiting 7 starts at rank 3,
// handles ranks 3 and 4 and stops at 5; visiting 5 also starts at rank 3, meets 7 and calls
// nothing. The visitor has no way to end the walk early, and it must not add or remove relations:
// the row count is read once and the ranks would shift.
template <class F>
void TXiRelationGroupeComposante::PourChaqueComposante(uint32_t AGroupe, F AVisiter) const {
    // One field is compared, so Professeur and 0 are fillers and do not restrict the genre.
    const TypeRelation cle = Cle(AGroupe, TypeGenreRessource::Professeur, 0);
    const int32_t nombre = FIndexGroupeComposante->Nombre();
    for (int32_t rang = FIndexGroupeComposante->RangDePremierNonInferieur(&cle, 1); rang <= nombre;
         ++rang) {
        const uint32_t n = FIndexGroupeComposante->NumeroDeRang(rang);
        const TypeRelation &r = *Get(n);
        if (r.NumeroGroupe != AGroupe) break;
        AVisiter(n, r);
    }
}

uint32_t TXiRelationGroupeComposante::NumeroRelation(uint32_t AGroupe, TypeGenreRessource AGenre,
                                                     uint32_t AComposante) const {
    const TypeRelation cle = Cle(AGroupe, AGenre, AComposante);
    return FIndexGroupeComposante->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationGroupeComposante::RelationsDuGroupe(uint32_t AGroupe) const {
    const TypeRelation cle = Cle(AGroupe, TypeGenreRessource::Professeur, 0);
    return FIndexGroupeComposante->NumerosDeCle(&cle, 1);
}

int32_t TXiRelationGroupeComposante::NombreComposantesDuGroupe(uint32_t AGroupe) const {
    const TypeRelation cle = Cle(AGroupe, TypeGenreRessource::Professeur, 0);
    return FIndexGroupeComposante->NombreDeCle(&cle, 1);
}

TCardinalDynArray
TXiRelationGroupeComposante::RelationsDeComposante(uint32_t AComposante,
                                                   TypeGenreRessource AGenre) const {
    // Genre and component are compared; group 0 is a filler.
    const TypeRelation cle = Cle(0, AGenre, AComposante);
    return FIndexComposanteGroupe->NumerosDeCle(&cle, 2);
}

TypeListeGenreRessourceEtNumero
TXiRelationGroupeComposante::ListeComposantesDuGroupe(uint32_t AGroupe) const {
    TypeListeGenreRessourceEtNumero r;
    PourChaqueComposante(AGroupe, [&](uint32_t, const TypeRelation &ARelation) {
        r.Append({ARelation.GenreComposante, ARelation.NumeroComposante});
    });
    return r;
}

// Same walk as ListeComposantesDuGroupe, gathered in a set because the equality, containment and
// intersection tests further down need one.
TypeEnsembleGenreRessourceEtNumero
TXiRelationGroupeComposante::ComposantesDuGroupe(uint32_t AGroupe) const {
    TypeEnsembleGenreRessourceEtNumero r;
    PourChaqueComposante(AGroupe, [&](uint32_t, const TypeRelation &ARelation) {
        r.Add({ARelation.GenreComposante, ARelation.NumeroComposante});
    });
    return r;
}

QList<TypeGenreRessourceEtNumero>
TXiRelationGroupeComposante::TableauComposantesDuGroupe(uint32_t AGroupe) const {
    QList<TypeGenreRessourceEtNumero> r;
    // Works from row numbers collected beforehand and skips one whose row can no longer be read,
    // where ComposantesDeGenreDuGroupe raises an exception.
    for (const uint32_t n : RelationsDuGroupe(AGroupe))
        if (const TypeRelation *relation = Get(n))
            r.append({relation->GenreComposante, relation->NumeroComposante});
    return r;
}

void TXiRelationGroupeComposante::ComposantesParGenreDuGroupe(uint32_t AGroupe,
                                                              TypeListesRessources &AListes) const {
    InitialiserListesParGenreRessource(AListes);
    PourChaqueComposante(AGroupe, [&](uint32_t, const TypeRelation &ARelation) {
        AListes[ARelation.GenreComposante].Append(ARelation.NumeroComposante);
    });
}

TCardinalDynArray TXiRelationGroupeComposante::ComposantesDeGenreDuGroupe(TypeGenreRessource AGenre,
                                                                          uint32_t AGroupe) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDuGroupe(AGroupe)) {
        const TypeRelation &relation = *GetArticleExistant(n);
        if (relation.GenreComposante == AGenre) r.append(relation.NumeroComposante);
    }
    return r;
}

// A part counts through its class, so one class can be met several times. A group with whole class
// 12 and parts of classes 12 and 7 collects 12 twice and 7 once, and returns 7, 12.
TCardinalDynArray TXiRelationGroupeComposante::ClassesDuGroupe(uint32_t AGroupe) const {
    TCardinalDynArray r;
    PourChaqueComposante(AGroupe, [&](uint32_t, const TypeRelation &ARelation) {
        if (ARelation.GenreComposante == TypeGenreRessource::Classe)
            r.append(ARelation.NumeroComposante);
        else if (ARelation.GenreComposante == TypeGenreRessource::PartieDivision)
            r.append(FParties.GetNumeroClasse(ARelation.NumeroComposante));
    });
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiRelationGroupeComposante::PartiesDuGroupeDansClasse(uint32_t AGroupe,
                                                                         uint32_t AClasse) const {
    TCardinalDynArray r;
    PourChaqueComposante(AGroupe, [&](uint32_t, const TypeRelation &ARelation) {
        if (ARelation.GenreComposante == TypeGenreRessource::PartieDivision &&
            FParties.GetNumeroClasse(ARelation.NumeroComposante) == AClasse)
            r.append(ARelation.NumeroComposante);
    });
    return r;
}

void TXiRelationGroupeComposante::ClassesEtPartiesDuGroupe(uint32_t AGroupe,
                                                           TypeEnsemblesRessources &AEnsembles,
                                                           TypeGenresRessource &AGenres) const {
    // Both outputs are reset before the walk, so a genre ends up in AGenres exactly when its set
    // received a component.
    InitialiserEnsemblesParGenreRessource(AEnsembles);
    AGenres = {};
    PourChaqueComposante(AGroupe, [&](uint32_t, const TypeRelation &ARelation) {
        if (!EstClasseOuPartie(ARelation.GenreComposante)) return;
        AEnsembles[ARelation.GenreComposante].Add(ARelation.NumeroComposante);
        AGenres.Inclure(ARelation.GenreComposante);
    });
}

// Compares the number of classes before and after duplicates are dropped: parts in classes 4, 4
// and 9 give 3 against 2, hence false. Whole classes of the group play no part, and a group
// without parts gives true.
bool TXiRelationGroupeComposante::PartiesDeClassesDistinctes(uint32_t AGroupe) const {
    TCardinalDynArray classes;
    for (const uint32_t partie : PartiesDuGroupe(AGroupe))
        classes.append(FParties.GetNumeroClasse(partie));
    const qsizetype nombre = classes.size();
    TrierSansDoublons(classes);
    return classes.size() == nombre;
}

bool TXiRelationGroupeComposante::AvecPartieGenereeParEleve(uint32_t AGroupe) const {
    bool r = false;
    PourChaqueComposante(AGroupe, [&](uint32_t, const TypeRelation &ARelation) {
        // The walk goes on after a match, but the short circuit on r keeps later rows from
        // querying FParties again and from undoing the result.
        r = r || (ARelation.GenreComposante == TypeGenreRessource::PartieDivision &&
                  FParties.EstGenereeParEleve(ARelation.NumeroComposante));
    });
    return r;
}

TCardinalDynArray TXiRelationGroupeComposante::GroupesDeComposante(TypeGenreRessource AGenre,
                                                                   uint32_t AComposante) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeComposante(AComposante, AGenre))
        r.append(Get(n)->NumeroGroupe);
    return r;
}

TypeListeGenreRessourceEtNumero
TXiRelationGroupeComposante::GroupesDeComposanteEnListe(TypeGenreRessource AGenre,
                                                        uint32_t AComposante) const {
    TypeListeGenreRessourceEtNumero r;
    for (const uint32_t g : GroupesDeComposante(AGenre, AComposante))
        r.Append({TypeGenreRessource::Groupe, g});
    return r;
}

bool TXiRelationGroupeComposante::ComposanteEstDansUnGroupe(TypeGenreRessource AGenre,
                                                            uint32_t AComposante) const {
    const TypeRelation cle = Cle(0, AGenre, AComposante);
    return FIndexComposanteGroupe->NumeroDeCle(&cle, 2) != 0;
}

// Collects the groups of each component in turn; the set r absorbs a group reached through several
// of them. If group 10 holds component 3 and group 11 holds 3 and 5, searching 3 and 5 gives 10
// and 11 without ATous, and 11 with it. An empty AComposantes gives an empty result in both modes,
// since no group is ever reached.
TCardinalDynArray TXiRelationGroupeComposante::GroupesDeComposantes(
    TypeGenreRessource AGenre, std::span<const uint32_t> AComposantes, bool ATous) const {
    TypeEnsembleGenreRessourceEtNumero cherchees;
    for (const uint32_t c : AComposantes) cherchees.Add({AGenre, c});
    TypeEnsembleCardinal r;
    for (const uint32_t c : AComposantes)
        for (const uint32_t g : GroupesDeComposante(AGenre, c)) {
            if (ATous) {
                // The group was reached through one component; its full set is needed to check the
                // others.
                const TypeEnsembleGenreRessourceEtNumero composantes = ComposantesDuGroupe(g);
                bool toutes = true;
                for (const TypeGenreRessourceEtNumero &e : cherchees)
                    if (!composantes.Contains(e)) {
                        toutes = false;
                        break;
                    }
                if (!toutes) continue;
            }
            r.Add(g);
        }
    return r.Items();
}

TCardinalDynArray TXiRelationGroupeComposante::GroupesLiesAuGroupe(uint32_t AGroupe) const {
    TCardinalDynArray r;
    PourChaqueComposante(AGroupe, [&](uint32_t, const TypeRelation &ARelation) {
        // AGroupe comes back through its own rows, and a group sharing several components is
        // appended once for each, hence the sort without duplicates below.
        r += GroupesDeComposante(ARelation.GenreComposante, ARelation.NumeroComposante);
    });
    TrierSansDoublons(r);
    return r;
}

bool TXiRelationGroupeComposante::GroupesOntComposanteCommune(uint32_t AGroupe1,
                                                              uint32_t AGroupe2) const {
    return ComposantesDuGroupe(AGroupe1).Intersects(ComposantesDuGroupe(AGroupe2));
}

TCardinalDynArray TXiRelationGroupeComposante::PartiesLieesParGroupe(uint32_t APartie) const {
    TCardinalDynArray r;
    for (const uint32_t g : GroupesDeComposante(TypeGenreRessource::PartieDivision, APartie))
        r += PartiesDuGroupe(g);
    TrierSansDoublons(r);
    // APartie is in each group visited, so it has to be taken out of the result here.
    r.removeAll(APartie);
    return r;
}

uint32_t TXiRelationGroupeComposante::GroupeDeComposantes(
    const TypeEnsembleGenreRessourceEtNumero &AComposantes) const {
    // A group made of these components holds the first of them; without components, every
    // group is a candidate.
    TCardinalDynArray candidats =
        AComposantes.Count() == 0
            ? FGroupes.TousLesGroupes()
            : GroupesDeComposante(AComposantes[0].Genre, AComposantes[0].Numero);
    candidats.removeAll(FGroupes.NumeroGroupeVide());
    for (const uint32_t g : candidats)
        if (ComposantesDuGroupe(g) == AComposantes) return g;
    return 0;
}

// ATravail is not emptied here, so successive calls with the same sets test the union of the
// groups seen so far. If an earlier call left class 8 in it and AEnsembles holds class 3 alone, a
// group made of class 3 still gives false. Components of other genres are added to ATravail but
// not tested.
bool TXiRelationGroupeComposante::ComposantesDuGroupeIncluses(
    const TypeEnsemblesRessources &AEnsembles, uint32_t AGroupe,
    TypeEnsemblesRessources &ATravail) const {
    PourChaqueComposante(AGroupe, [&](uint32_t, const TypeRelation &ARelation) {
        ATravail[ARelation.GenreComposante].Add(ARelation.NumeroComposante);
    });
    for (const TypeGenreRessource genre :
         {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
        for (const uint32_t n : ATravail[genre])
            if (!AEnsembles[genre].Contains(n)) return false;
    return true;
}

void TXiRelationGroupeComposante::EnleverComposantesDesGroupes(
    TypeEnsemblesRessources &AEnsembles) const {
    // Iterates over a copy because the removals below touch AEnsembles, including its set of
    // groups if a component has that genre. The groups themselves otherwise stay in their set.
    const TypeEnsembleCardinal groupes = AEnsembles[TypeGenreRessource::Groupe];
    for (const uint32_t g : groupes)
        PourChaqueComposante(g, [&](uint32_t, const TypeRelation &ARelation) {
            AEnsembles[ARelation.GenreComposante].Remove(ARelation.NumeroComposante);
        });
}
