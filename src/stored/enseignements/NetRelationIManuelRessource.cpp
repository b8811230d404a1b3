/*
 * Connects a digital textbook to the class or group that uses it, and creates the stored table.
 * The textbook is looked up in one fixed table. The other end is looked up in a table chosen by
 * GenreRessource, within a short list of genres.
 */
#include "stored/enseignements/NetRelationIManuelRessource.h"

#include "stored/socle/ChoixForme.h"

#include "school/enseignements/IManuel.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationIManuelRessource, RS_GenreRessource, "Ressource")

const TReferenceVuz<TypeRelationIManuelRessource, TypeNetRelationIManuelRessource>
    TDescriptionNetRelationIManuelRessource::References[1] = {
        {&TypeRelationIManuelRessource::NumeroIManuel,
         &TypeNetRelationIManuelRessource::IdentIManuel, &TableVuz<&TBaseViVur::XiIManuel>, true}};
// GenreRessource can have other values elsewhere, but this reference lists Groupe and Classe. To
// accept a further genre, extend this set; the field and the record already have room for it.
const TReferenceGenreVuz<TypeRelationIManuelRessource, TypeNetRelationIManuelRessource>
    TDescriptionNetRelationIManuelRessource::Genres[1] = {
        {&TypeRelationIManuelRessource::NumeroRessource,
         &TypeNetRelationIManuelRessource::IdentRessource,
         &GenreDeVuz<TypeRelationIManuelRessource, &TypeRelationIManuelRessource::GenreRessource>,
         &TableDeGenreVuz<TypeGenreRessource>,
         GenresVuz(TypeGenreRessource::Groupe, TypeGenreRessource::Classe),
         &NetRelationIManuelRessource_RS_GenreRessource, true, false, false}};

TNetXi *TInstanciateurRelationIManuelRessource::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationIManuelRessource>(),
                               TXiRelationIManuelRessource::ClassType(),
                               QStringLiteral("RELATIONIMANUELRESSOURCE"), TypeVersion{23, 0, 0, 0},
                               ATaille, AOption, false);
}
