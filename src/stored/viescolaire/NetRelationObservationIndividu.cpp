/*
 * Maps the link between an observation and a person it names, and creates its table from version
 * 22. The observation is resolved in its own table; the person is resolved among staff or teachers
 * according to the row's genre. The genre is stored as a value, so it survives even where it
 * designates no person.
 */
#include "stored/viescolaire/NetRelationObservationIndividu.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/Observation.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationObservationIndividu, RS_GenreIndividu, "IndividuAuteur")

const TReferenceVuz<TypeRelationObservationIndividu, TypeNetRelationObservationIndividu>
    TDescriptionNetRelationObservationIndividu::References[1] = {
        {&TypeRelationObservationIndividu::NumeroObservation,
         &TypeNetRelationObservationIndividu::IdentObservation,
         &TableVuz<&TBaseViVur::XiObservation>, true}};
// The accepted genres are named one by one, staff and teachers, which leaves the administration
// outside the set: it designates nobody, so there is no row to look up for its identifier.
const TReferenceGenreVuz<TypeRelationObservationIndividu, TypeNetRelationObservationIndividu>
    TDescriptionNetRelationObservationIndividu::Genres[1] = {
        {&TypeRelationObservationIndividu::NumeroIndividu,
         &TypeNetRelationObservationIndividu::IdentIndividu,
         &GenreDeVuz<TypeRelationObservationIndividu,
                     &TypeRelationObservationIndividu::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>, GenresVuz(GIA_Personnel, GIA_Professeur),
         &NetRelationObservationIndividu_RS_GenreIndividu, true, false, true}};

TNetXi *TInstanciateurRelationObservationIndividu::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationObservationIndividu>(),
                               TXiRelationObservationIndividu::ClassType(),
                               QStringLiteral("RELATIONOBSERVATIONINDIVIDU"),
                               TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
