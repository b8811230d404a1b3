/*
 * Links resources to the individuals who manage them and reads those links from the resource, from
 * the manager or from both at once. Each side is a genre and a number taken together, since the
 * number is only meaningful within the table of its genre. The look-ups fill a key with the fields
 * of one index and leave the rest at zero. The queries on several managers are built on the exact
 * look-up, whose 0 for a missing link has to be dealt with on the way.
 */
#include "school/professeurs/RelationRessourceGestionnaire.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationRessourceGestionnaire;

TXiRelationRessourceGestionnaire::TXiRelationRessourceGestionnaire(TXiMateriel &, TXiPersonnel &,
                                                                   TXiProfesseur &, TXiSalle &)
    : TXiClientServeur(u"TXiRelationRessourceGestionnaire"_s) {
    // Unique over all four fields: a resource may have several managers and a manager several
    // resources, but the same link cannot be stored twice.
    FIndexRelation = CreerIndex(true, {u"GenreRessource"_s, u"NumeroRessource"_s,
                                       u"GenreGestionnaire"_s, u"NumeroGestionnaire"_s});
    FIndexRessource = CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexGestionnaire = CreerIndex(false, {u"GenreGestionnaire"_s, u"NumeroGestionnaire"_s});
    // The two proposed indexes each cover one genre and number couple, the same columns as the
    // references declared below.
    Referencements().ProposerIndex(*FIndexRessource);
    Referencements().ProposerIndex(*FIndexGestionnaire);
}

void TXiRelationRessourceGestionnaire::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The genre field selects the table the number points into, so number 4 under two genres means
    // two different resources.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
    DeclarerReferenceAuteur(*this, u"NumeroGestionnaire"_s, u"GenreGestionnaire"_s, false);
}

uint32_t TXiRelationRessourceGestionnaire::NumeroRelation(
    TypeGenreRessource AGenreRessource, uint32_t ARessource,
    TypeGenreIndividuAuteur AGenreGestionnaire, uint32_t AGestionnaire) const {
    TypeLien cle{};
    cle.GenreRessource = AGenreRessource;
    cle.NumeroRessource = ARessource;
    cle.GenreGestionnaire = AGenreGestionnaire;
    cle.NumeroGestionnaire = AGestionnaire;
    return FIndexRelation->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationRessourceGestionnaire::RelationsDeRessource(uint32_t ARessource,
                                                       TypeGenreRessource AGenre) const {
    // The manager fields stay at zero without filtering anything, because this index is keyed on
    // the resource alone.
    TypeLien cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return FIndexRessource->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiRelationRessourceGestionnaire::RelationsDeGestionnaire(uint32_t AGestionnaire,
                                                          TypeGenreIndividuAuteur AGenre) const {
    TypeLien cle{};
    cle.GenreGestionnaire = AGenre;
    cle.NumeroGestionnaire = AGestionnaire;
    return FIndexGestionnaire->NumerosDeCle(&cle);
}

TypeIndividuAuteurDynArray
TXiRelationRessourceGestionnaire::GestionnairesDeRessource(uint32_t ARessource,
                                                           TypeGenreRessource AGenre) const {
    TCardinalDynArray numeros = RelationsDeRessource(ARessource, AGenre);
    // The index key stops at the resource, so this sort is what sets the order by row number.
    TrierSansDoublons(numeros);
    TypeIndividuAuteurDynArray r;
    r.reserve(numeros.size());
    for (const uint32_t n : numeros) {
        const TypeLien &l = *Get(n);
        r.append(IndividuAuteur(l.NumeroGestionnaire, l.GenreGestionnaire));
    }
    return r;
}

TypeEnsembleCardinal TXiRelationRessourceGestionnaire::RelationsDeRessourceEtGestionnaires(
    TypeGenreRessource AGenre, uint32_t ARessource,
    const TypeRecIndividusAuteur &AIndividus) const {
    TypeEnsembleCardinal r;
    // The loop covers a span of genres and the constant set picks from it; a genre added to
    // GenresGestionnaires is taken up here only if it lies between these bounds.
    for (int32_t genre = GIA_Administratif; genre <= GIA_Utilisateur; ++genre) {
        const auto g = TypeGenreIndividuAuteur(genre);
        if (!GenresGestionnaires.Contient(g)) continue;
        // A miss is added like any other number: with managers 4 and 9 given and only 4 linked, by
        // row 31, the set is 0 and 31.
        for (const uint32_t m : AIndividus.DeGenre(g))
            r.Add(NumeroRelation(AGenre, ARessource, g, m));
    }
    return r;
}

TypeEnsembleCardinal TXiRelationRessourceGestionnaire::RelationsDeRessourcesEtGestionnaires(
    TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
    const TypeRecIndividusAuteur &AIndividus) const {
    TypeEnsembleCardinal r;
    for (const uint32_t ressource : ARessources)
        r.Add(RelationsDeRessourceEtGestionnaires(AGenre, ressource, AIndividus));
    // One removal after the union is enough, since the set holds 0 once however many links were
    // missing.
    r.Remove(0u);
    return r;
}
