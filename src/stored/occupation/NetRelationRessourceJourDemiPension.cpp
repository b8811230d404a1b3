/*
 * Defines the two reference tables that drive the conversion of the canteen relation's rows, and
 * creates its stored table. The cycle day is matched through one fixed table, the resource through
 * a table that depends on the row's genre. The conversion itself is in the base class, which takes
 * these arrays from the description type.
 */
#include "stored/occupation/NetRelationRessourceJourDemiPension.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/JourDeCycle.h"

#include "data/net/NetBase.h"

// The resource reference below takes the address of this text, so it must be declared first.
TAV_RESSOURCE(NetRelationRessourceJourDemiPension, RS_GenreRessource, "Ressource")

const TReferenceVuz<TypeRelationRessourceJourDemiPension, TypeNetRelationRessourceJourDemiPension>
    TDescriptionNetRelationRessourceJourDemiPension::References[1] = {
        {&TypeRelationRessourceJourDemiPension::NumeroJourDeCycle,
         &TypeNetRelationRessourceJourDemiPension::IdentJourDeCycle,
         &TableVuz<&TBaseViVur::XiJourDeCycle>, true}};
// The third entry reads the genre from the table's record, not from the stored one.
const TReferenceGenreVuz<TypeRelationRessourceJourDemiPension,
                         TypeNetRelationRessourceJourDemiPension>
    TDescriptionNetRelationRessourceJourDemiPension::Genres[1] = {
        {&TypeRelationRessourceJourDemiPension::NumeroRessource,
         &TypeNetRelationRessourceJourDemiPension::IdentRessource,
         &GenreDeVuz<TypeRelationRessourceJourDemiPension,
                     &TypeRelationRessourceJourDemiPension::GenreRessource>,
         &TableDeGenreVuz<TypeGenreRessource>, KGenresSurSeizeVuz,
         &NetRelationRessourceJourDemiPension_RS_GenreRessource, true, false, false}};

TNetXi *TInstanciateurRelationRessourceJourDemiPension::Instancier(TNetBase &ABase,
                                                                   uint32_t ATaille,
                                                                   uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationRessourceJourDemiPension>(),
                               TXiRelationRessourceJourDemiPension::ClassType(),
                               QStringLiteral("RELATIONRESSOURCEJOURDEMIPENSION"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
