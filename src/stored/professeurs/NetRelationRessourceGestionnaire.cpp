/*
 * Ties the stored link between a resource and its manager to its in-memory record. Unlike a plain
 * relation, neither end has a fixed table: each entry of the array gives the number, the ident,
 * the way to get the genre and the way to get the table for that genre. The instantiator then
 * registers the table with the base.
 */
#include "stored/professeurs/NetRelationRessourceGestionnaire.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// These two lines supply the names used in the array below, such as
// NetRelationRessourceGestionnaire_RS_GenreRessource, so the first two arguments must match them.
TAV_RESSOURCE(NetRelationRessourceGestionnaire, RS_GenreRessource, "Ressource")
TAV_RESSOURCE(NetRelationRessourceGestionnaire, RS_GenreGestionnaire, "IndividuAuteur")

const TReferenceGenreVuz<TypeRelationRessourceGestionnaire, TypeNetRelationRessourceGestionnaire>
    TDescriptionNetRelationRessourceGestionnaire::Genres[2] = {
        {&TypeRelationRessourceGestionnaire::NumeroRessource,
         &TypeNetRelationRessourceGestionnaire::IdentRessource,
         &GenreDeVuz<TypeRelationRessourceGestionnaire,
                     &TypeRelationRessourceGestionnaire::GenreRessource>,
         &TableDeGenreVuz<TypeGenreRessource>, KGenresSurSeizeVuz,
         &NetRelationRessourceGestionnaire_RS_GenreRessource, true, false, false},
        {&TypeRelationRessourceGestionnaire::NumeroGestionnaire,
         &TypeNetRelationRessourceGestionnaire::IdentGestionnaire,
         &GenreDeVuz<TypeRelationRessourceGestionnaire,
                     &TypeRelationRessourceGestionnaire::GenreGestionnaire>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>, KGenresSurSeizeVuz,
         &NetRelationRessourceGestionnaire_RS_GenreGestionnaire, true, false, false}};

TNetXi *TInstanciateurRelationRessourceGestionnaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationRessourceGestionnaire>(),
                               TXiRelationRessourceGestionnaire::ClassType(),
                               QStringLiteral("RELATIONRESSOURCEGESTIONNAIRE"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
