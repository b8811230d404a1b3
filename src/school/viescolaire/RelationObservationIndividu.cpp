/*
 * Links individuals to observations through two indexes: a unique one that starts with the
 * individual, and a second one on the observation alone. The constructor builds both, and the
 * reference declarations tie each row to the observation table and to an individual whose table
 * depends on its genre. The queries fill a blank key record and let an index return relation
 * numbers, so no method scans the rows.
 */
#include "school/viescolaire/RelationObservationIndividu.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/Observation.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationObservationIndividu;

TXiRelationObservationIndividu::TXiRelationObservationIndividu(TXiObservation &AObservations,
                                                               TXiPersonnel &, TXiProfesseur &)
    : TXiClientServeur(u"TXiRelationObservationIndividu"_s), FObservations(AObservations) {
    // The individual's number and genre come first so that this index also serves
    // RelationsDIndividu, which searches on those two fields alone.
    FIndexIndividuObservation =
        CreerIndex(true, {u"NumeroIndividu"_s, u"GenreIndividu"_s, u"NumeroObservation"_s});
    FIndexObservation = CreerIndex(false, {u"NumeroObservation"_s});
    Referencements().ProposerIndex(*FIndexObservation);
}

void TXiRelationObservationIndividu::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroObservation"_s}, &FObservations, false);
    // The number means nothing without its genre, so both fields are declared together, with the
    // three genres accepted here.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur});
}

uint32_t TXiRelationObservationIndividu::NumeroRelation(uint32_t AIndividu,
                                                        TypeGenreIndividuAuteur AGenre,
                                                        uint32_t AObservation) const {
    TypeLien cle{};
    cle.NumeroIndividu = AIndividu;
    cle.GenreIndividu = AGenre;
    cle.NumeroObservation = AObservation;
    return FIndexIndividuObservation->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationObservationIndividu::RelationsDObservation(uint32_t AObservation) const {
    return NumerosDeChamp(*FIndexObservation, &TypeLien::NumeroObservation, AObservation);
}

TCardinalDynArray
TXiRelationObservationIndividu::RelationsDIndividu(uint32_t AIndividu,
                                                   TypeGenreIndividuAuteur AGenre) const {
    TypeLien cle{};
    cle.NumeroIndividu = AIndividu;
    cle.GenreIndividu = AGenre;
    // Only the first two key fields are compared, so the zero left in NumeroObservation does not
    // restrict the result.
    return FIndexIndividuObservation->NumerosDeCle(&cle, 2);
}
