/*
 * Links internship sessions to the classes and groups taking part, and answers queries from either
 * side. Two indexes hold the same three columns in different orders: one starts with the session,
 * the other with the genre and resource number. A query fills a key, asks the index whose leading
 * columns it knows, and compares only those columns. The lists then inherit their order from the
 * columns left over.
 */
#include "school/stages/RelationSessionDeStageRessource.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationSessionDeStageRessource;

namespace {
// Builds a search key for both indexes. Callers pass 0 for a column they do not know and must then
// limit the number of columns compared, or the search would look for a literal 0.
TypeRelation Cle(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelation cle{};
    cle.NumeroSessionDeStage = ASession;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return cle;
}
} // namespace

TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base(
    TXiClasse &AClasses, TXiGroupe &AGroupes, TXiSessionDeStage &ASessions)
    : TXiClientServeur(u"TXiRelationSessionDeStageRessource"_s), FClasses(AClasses),
      FGroupes(AGroupes), FSessions(ASessions) {
    // The same class or group can join a session only once. The genre is part of the key because a
    // class and a group may carry the same number.
    FIndexSessionRessource =
        CreerIndex(true, {u"NumeroSessionDeStage"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    // Starts with genre and number so that the sessions of one resource lie next to each other,
    // sorted by session.
    FIndexRessourceSession =
        CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s, u"NumeroSessionDeStage"_s});
    for (auto *index : {FIndexSessionRessource, FIndexRessourceSession})
        Referencements().ProposerIndex(*index);
}

void TXiRelationSessionDeStageRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSessionDeStage"_s}, &FSessions, false);
    // NumeroRessource has no fixed target table: GenreRessource, read from the same row, tells
    // which one it points into.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

void TXiRelationSessionDeStageRessource_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // The reserved numbers are read when this method runs, not when the table is built.
    const std::pair<TypeGenreRessource, uint32_t> reserves[] = {
        {TypeGenreRessource::Classe, FClasses.NumeroClasseVide()},
        {TypeGenreRessource::Groupe, FGroupes.NumeroGroupeVide()}};
    // A reserved number of 0 is skipped, since there is then no special row to forbid. With empty
    // class 7 and empty group 9, the pairs Classe 7 and Groupe 9 are forbidden, while Groupe 7
    // stays allowed.
    for (const auto &[genre, numero] : reserves)
        if (numero != 0)
            DeclarerValeurInterditeParGenre(u"NumeroRessource"_s, int32_t(genre), numero);
}

uint32_t TXiRelationSessionDeStageRessource::NumeroRelationSessionRessource(
    uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource) const {
    const TypeRelation cle = Cle(ASession, AGenre, ARessource);
    return FIndexSessionRessource->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationSessionDeStageRessource::NumerosRelationsDeRessource(uint32_t ARessource,
                                                                TypeGenreRessource AGenre) const {
    // The session is left at 0 and the count of 2 stops the comparison after genre and number, so
    // rows of every session match.
    const TypeRelation cle = Cle(0, AGenre, ARessource);
    return FIndexRessourceSession->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationSessionDeStageRessource::NumerosRelationsDeSession(uint32_t ASession) const {
    return NumerosDeChamp(*FIndexSessionRessource, &TypeRelation::NumeroSessionDeStage, ASession,
                          1);
}

TCardinalDynArray
TXiRelationSessionDeStageRessource::SessionsDeRessource(uint32_t ARessource,
                                                        TypeGenreRessource AGenre) const {
    TCardinalDynArray r;
    // Rows arrive by session and the triple is unique, so the sessions come out ascending and
    // without repeats.
    for (const uint32_t n : NumerosRelationsDeRessource(ARessource, AGenre))
        r.append(Get(n)->NumeroSessionDeStage);
    return r;
}

TCardinalDynArray
TXiRelationSessionDeStageRessource::RessourcesDeSessionDeGenre(uint32_t ASession,
                                                               TypeGenreRessource AGenre) const {
    TCardinalDynArray r;
    // Session and genre are fixed and the number is left open, so the index yields the resources
    // in ascending order. If session 3 has classes 8 and 5 and group 2, asking for classes gives
    // 5, 8.
    const TypeRelation cle = Cle(ASession, AGenre, 0);
    for (const uint32_t n : FIndexSessionRessource->NumerosDeCle(&cle, 2))
        r.append(Get(n)->NumeroRessource);
    return r;
}

uint32_t TXiRelationSessionDeStageRessource::SessionDeRelation(uint32_t ARelation) const {
    // A row never holds session 0, so a result of 0 can only mean that the relation does not
    // exist.
    return ChampOu(Get(ARelation), &TypeRelation::NumeroSessionDeStage);
}

TypeListeGenreRessourceEtNumero
TXiRelationSessionDeStageRessource::RessourcesDeSession(uint32_t ASession) const {
    TypeListeGenreRessourceEtNumero r;
    // Keeps the genre beside each number, because the list mixes classes and groups whose numbers
    // may coincide.
    for (const uint32_t n : NumerosRelationsDeSession(ASession)) {
        const TypeRelation *ligne = Get(n);
        r.Add(TypeGenreRessourceEtNumero(ligne->GenreRessource, ligne->NumeroRessource));
    }
    return r;
}
