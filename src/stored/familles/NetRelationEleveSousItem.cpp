/*
 * Links a pupil's level in a sub-item to its tables and asks a base to create the table. Four
 * identifiers each have a fixed table. The author's table depends on a genre kept in the same
 * record, so it is described apart, in Genres.
 */
#include "stored/familles/NetRelationEleveSousItem.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/SousItem.h"

#include "data/net/NetBase.h"

// The macro's first two arguments form the name NetRelationEleveSousItem_RS_GenreIndividu, whose
// address is given in Genres below.
TAV_RESSOURCE(NetRelationEleveSousItem, RS_GenreIndividu, "IndividuAuteur")

const TReferenceVuz<TypeRelationEleveSousItem, TypeNetRelationEleveSousItem>
    TDescriptionNetRelationEleveSousItem::References[4] = {
        {&TypeRelationEleveSousItem::NumeroEleve, &TypeNetRelationEleveSousItem::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationEleveSousItem::NumeroSousItem, &TypeNetRelationEleveSousItem::IdentSousItem,
         &TableVuz<&TBaseViVur::XiSousItem>, true},
        {&TypeRelationEleveSousItem::NumeroRelationElevePilier,
         &TypeNetRelationEleveSousItem::IdentRelationElevePilier,
         &TableVuz<&TBaseViVur::XiRelationElevePilierDeCompetence>, true},
        {&TypeRelationEleveSousItem::NumeroNiveauDAcquisition,
         &TypeNetRelationEleveSousItem::IdentNiveauDAcquisition,
         &TableVuz<&TBaseViVur::XiNiveauDAcquisition>, false}};
// GenreIndividu selects the table in which the author's number is to be found. The set lists staff
// and teachers, current and past. The administration is not in it, as it stands for nobody and has
// no row to refer to.
const TReferenceGenreVuz<TypeRelationEleveSousItem, TypeNetRelationEleveSousItem>
    TDescriptionNetRelationEleveSousItem::Genres[1] = {
        {&TypeRelationEleveSousItem::NumeroIndividu, &TypeNetRelationEleveSousItem::IdentIndividu,
         &GenreDeVuz<TypeRelationEleveSousItem, &TypeRelationEleveSousItem::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>,
         GenresVuz(GIA_Personnel, GIA_Professeur, GIA_ProfesseurHistorique,
                   GIA_PersonnelHistorique),
         &NetRelationEleveSousItem_RS_GenreIndividu, true, false, true}};

TNetXi *TInstanciateurRelationEleveSousItem::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationEleveSousItem>(), TXiRelationEleveSousItem::ClassType(),
        QStringLiteral("RELATIONELEVESOUSITEM"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
