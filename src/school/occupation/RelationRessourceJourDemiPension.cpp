/*
 * Records which resource is tied to which day of the cycle, one row per pair. The resource is
 * named by a kind and a number, since it may live in several tables, while the day points into the
 * day table. Queries match all or part of the unique index, and a relation's day index is read
 * through the day table.
 */
#include "school/occupation/RelationRessourceJourDemiPension.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/JourDeCycle.h"

using namespace Qt::StringLiterals;

TXiRelationRessourceJourDemiPension_Base::TXiRelationRessourceJourDemiPension_Base(
    TXiClasse &, TXiJourDeCycle &AJours, TXiPersonnel &, TXiProfesseur &)
    : TXiClientServeur(u"TXiRelationRessourceJourDemiPension"_s), FJours(AJours) {
    // Day comes last so that the first two fields alone can list the rows of one resource.
    FIndexRessourceJour =
        CreerIndex(true, {u"GenreRessource"_s, u"NumeroRessource"_s, u"NumeroJourDeCycle"_s});
    FIndexJour = CreerIndex(false, {u"NumeroJourDeCycle"_s});
    Referencements().ProposerIndex(*FIndexRessourceJour);
    Referencements().ProposerIndex(*FIndexJour);
}

void TXiRelationRessourceJourDemiPension_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroJourDeCycle"_s}, &FJours, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

uint32_t TXiRelationRessourceJourDemiPension::NumeroDeRelation(TypeGenreRessource AGenre,
                                                               uint32_t ARessource,
                                                               uint32_t AJour) const {
    const TypeRelationRessourceJourDemiPension cle{0, AGenre, ARessource, AJour};
    return FIndexRessourceJour->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationRessourceJourDemiPension::RelationsDeRessource(uint32_t ARessource,
                                                          TypeGenreRessource AGenre) const {
    // The day is a filler: only kind and resource are matched, and the rows come out by ascending
    // day number.
    const TypeRelationRessourceJourDemiPension cle{0, AGenre, ARessource, 0};
    return FIndexRessourceJour->NumerosDeCle(&cle, 2);
}

int32_t TXiRelationRessourceJourDemiPension::IndiceJourDeRelation(uint32_t ARelation) const {
    TypeRelationRessourceJourDemiPension *r = nullptr;
    // Failure is -1 rather than 0, so that it cannot be taken for a day whose index is 0.
    if (!TrouverArticle(ARelation, r)) return -1;
    TypeJourDeCycle *jour = nullptr;
    if (!FJours.TrouverArticle(r->NumeroJourDeCycle, jour)) return -1;
    return jour->Indice;
}
