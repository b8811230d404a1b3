/*
 * Defines the link from a competence to its element of a pillar once for three row layouts, and
 * creates the table with the layout that suits the version of the base.
 */
#include "stored/notation/NetCompetence.h"

#include "stored/socle/ChoixForme.h"

#include "school/notation/ElementPilierDeCompetence.h"

#include "data/net/NetBase.h"

template <class TNet>
const TReferenceVuz<TypeCompetence, TNet> TDescriptionNetCompetence<TNet>::References[1] = {
    {&TypeCompetence::NumeroElementPilierDeCompetence, &TNet::IdentElementPilierDeCompetence,
     &TableVuz<&TBaseViVur::XiElementPilierDeCompetence>, true}};

// The template's array is defined in this .cpp, so other units can link to it only through these
// instantiations; a new layout needs its own line.
template struct TDescriptionNetCompetence<TypeNetCompetence>;
template struct TDescriptionNetCompetence<TypeNetCompetenceAvant2017>;
template struct TDescriptionNetCompetence<TypeNetCompetenceAvant27>;

TNetXi *TInstanciateurCompetence::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 26 gets the form before 27, one at 27 the form before 2017, one at 2017 the
    // current form.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27}, ClasseNetXi<TNetCompetenceAvant27>()},
                      {{2017}, ClasseNetXi<TNetCompetenceAvant2017>()}},
                     ClasseNetXi<TNetCompetence>()),
        TXiCompetence::ClassType(), QStringLiteral("COMPETENCE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
