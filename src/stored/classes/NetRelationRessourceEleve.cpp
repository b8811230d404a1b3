/*
 * Describes how a pupil's membership of a resource is translated and creates its stored table. The
 * pupil is found in one fixed table, while the table of the resource depends on the genre held by
 * the same row, hence the two separate arrays.
 */
#include "stored/classes/NetRelationRessourceEleve.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"

#include "data/net/NetBase.h"

// The text is referred to below by its address, under a name made of the two first arguments, so
// renaming either one means changing the Genres entry.
TAV_RESSOURCE(NetRelationRessourceEleve, RS_GenreRessource, "Ressource")

const TReferenceVuz<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve>
    TDescriptionNetRelationRessourceEleve::References[1] = {
        {&TypeRelationRessourceEleve::NumeroEleve, &TypeNetRelationRessourceEleve::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true}};
// The genre is read from the working record and turned into a table by TableDeGenreVuz. The same
// resource number can therefore mean different rows: 5 with one genre and 5 with another are
// looked up in different tables.
const TReferenceGenreVuz<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve>
    TDescriptionNetRelationRessourceEleve::Genres[1] = {
        {&TypeRelationRessourceEleve::NumeroRessource,
         &TypeNetRelationRessourceEleve::IdentRessource,
         &GenreDeVuz<TypeRelationRessourceEleve, &TypeRelationRessourceEleve::GenreRessource>,
         &TableDeGenreVuz<TypeGenreRessource>, KGenresSurSeizeVuz,
         &NetRelationRessourceEleve_RS_GenreRessource, true, false, false}};

TNetXi *TInstanciateurRelationRessourceEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationRessourceEleve>(), TXiRelationRessourceEleve::ClassType(),
        QStringLiteral("RELATIONRESSOURCEELEVE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
