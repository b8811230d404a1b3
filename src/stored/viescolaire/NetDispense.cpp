/*
 * Describes the links of an exemption for two stored layouts and picks the layout from the version
 * of the base. The descriptions are templates on the row type, because a member pointer belongs to
 * one struct.
 */
#include "stored/viescolaire/NetDispense.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetDispense, RS_IndividuAuteur, "IndividuAuteur")

template <class TNet>
const TReferenceVuz<TypeDispense, TNet> TDescriptionNetDispense<TNet>::References[2] = {
    {&TypeDispense::NumeroEleve, &TNet::IdentEleve, TableVuz<&TBaseViVur::XiEleve>, true},
    {&TypeDispense::NumeroMatiere, &TNet::IdentMatiere, TableVuz<&TBaseViVur::XiMatiere>, true}};

// KTousGenresVuz sets no narrower list of genres, where the summons table stops at
// GIA_Utilisateur.
template <class TNet>
const TReferenceGenreVuz<TypeDispense, TNet> TDescriptionNetDispense<TNet>::Genres[1] = {
    {&TypeDispense::NumeroIndividu, &TNet::IdentIndividu,
     &GenreDeVuz<TypeDispense, &TypeDispense::GenreIndividu>,
     &TableDeGenreVuz<TypeGenreIndividuAuteur>, KTousGenresVuz, &NetDispense_RS_IndividuAuteur,
     false, false, true}};

// The arrays are defined in this source file, so both layouts must be instantiated here or their
// users would not link.
template struct TDescriptionNetDispense<TypeNetDispense>;
template struct TDescriptionNetDispense<TypeNetDispenseAvant26>;

TNetXi *TInstanciateurDispense::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 25 gets TNetDispenseAvant26, one at 26 gets TNetDispense.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetDispenseAvant26>()}},
                     ClasseNetXi<TNetDispense>()),
        TXiDispense::ClassType(), QStringLiteral("DISPENSE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
