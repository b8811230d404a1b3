/*
 * Describes how a staff member's followed resource is converted between stored and memory rows,
 * and creates its table. The staff member is an ordinary reference to one table, while the
 * resource is a reference whose table depends on the genre held in the same row.
 */
#include "stored/familles/NetRelationPersonnelRessource.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/Personnel.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationPersonnelRessource, RS_GenreRessource, "Ressource")

const TReferenceVuz<TypeRelationPersonnelRessource, TypeNetRelationPersonnelRessource>
    TDescriptionNetRelationPersonnelRessource::References[1] = {
        {&TypeRelationPersonnelRessource::NumeroPersonnel,
         &TypeNetRelationPersonnelRessource::IdentPersonnel, &TableVuz<&TBaseViVur::XiPersonnel>,
         true}};
// GenreDeVuz reads the genre from the memory row and TableDeGenreVuz finds the table for it, so
// the genre has to be in place before the resource is translated.
const TReferenceGenreVuz<TypeRelationPersonnelRessource, TypeNetRelationPersonnelRessource>
    TDescriptionNetRelationPersonnelRessource::Genres[1] = {
        {&TypeRelationPersonnelRessource::NumeroRessource,
         &TypeNetRelationPersonnelRessource::IdentRessource,
         &GenreDeVuz<TypeRelationPersonnelRessource,
                     &TypeRelationPersonnelRessource::GenreRessource>,
         &TableDeGenreVuz<TypeGenreRessource>, TEnsembleGenresVuz::Premiers(11),
         &NetRelationPersonnelRessource_RS_GenreRessource, true, false, false}};

TNetXi *TInstanciateurRelationPersonnelRessource::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    // The minimum version is 20 whatever the product, so no choice by product is made here.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationPersonnelRessource>(),
                               TXiRelationPersonnelRessource::ClassType(),
                               QStringLiteral("RELATIONPERSONNELRESSOURCE"),
                               TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
