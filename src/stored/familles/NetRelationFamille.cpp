/*
 * Links an element to its family and sub-family and asks a base to create the table. The element
 * may belong to one of several tables, chosen by its genre, so it is described in Genres and not
 * in References.
 */
#include "stored/familles/NetRelationFamille.h"

#include "stored/socle/ChoixForme.h"

#include "school/familles/Famille.h"
#include "school/familles/SousFamille.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationFamille, RS_GenreFamilleElement, "Famille")

const TReferenceVuz<TypeRelationFamille, TypeNetRelationFamille>
    TDescriptionNetRelationFamille::References[2] = {
        {&TypeRelationFamille::NumeroFamille, &TypeNetRelationFamille::IdentFamille,
         &TableVuz<&TBaseViVur::XiFamille>, true},
        {&TypeRelationFamille::NumeroSousFamille, &TypeNetRelationFamille::IdentSousFamille,
         &TableVuz<&TBaseViVur::XiSousFamille>, true}};
// Clearing bit 0 takes genre 0, no genre, out of the first 11, so bits 1 to 10 remain: 0x7FF
// becomes 0x7FE.
const TReferenceGenreVuz<TypeRelationFamille, TypeNetRelationFamille>
    TDescriptionNetRelationFamille::Genres[1] = {
        {&TypeRelationFamille::NumeroElement, &TypeNetRelationFamille::IdentElement,
         &GenreDeVuz<TypeRelationFamille, &TypeRelationFamille::GenreFamilleElement>,
         &TableDeGenreVuz<TypeGenreFamille>,
         TEnsembleGenresVuz{TEnsembleGenresVuz::Premiers(11).Bits & ~uint64_t(1)},
         &NetRelationFamille_RS_GenreFamilleElement, true, false, false}};

TNetXi *TInstanciateurRelationFamille::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    // A single product has a limit here, 20.0.0.0.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationFamille>(), TXiRelationFamille::ClassType(),
        QStringLiteral("RELATIONFAMILLE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
