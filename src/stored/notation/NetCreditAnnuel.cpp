/*
 * Defines the links and the old-row conversions for a pupil's yearly credits, and creates the
 * table in one of three layouts. The older the layout, the less it holds: the conversions give the
 * record a neutral value for what is missing, while the links that exist are left to the reference
 * arrays.
 */
#include "stored/notation/NetCreditAnnuel.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/notation/Mention.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeCreditAnnuel, TypeNetCreditAnnuel>
    TDescriptionNetCreditAnnuel<TypeNetCreditAnnuel>::References[2] = {
        {&TypeCreditAnnuel::NumeroEleve, &TypeNetCreditAnnuel::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeCreditAnnuel::NumeroMention, &TypeNetCreditAnnuel::IdentMention,
         &TableVuz<&TBaseViVur::XiMention>, false}};
// Same two links as the current layout, written again because the member pointers belong to
// another row type.
const TReferenceVuz<TypeCreditAnnuel, TypeNetCreditAnnuelAvant2017>
    TDescriptionNetCreditAnnuel<TypeNetCreditAnnuelAvant2017>::References[2] = {
        {&TypeCreditAnnuel::NumeroEleve, &TypeNetCreditAnnuelAvant2017::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeCreditAnnuel::NumeroMention, &TypeNetCreditAnnuelAvant2017::IdentMention,
         &TableVuz<&TBaseViVur::XiMention>, false}};
// No entry for the mention, which this layout does not hold.
const TReferenceVuz<TypeCreditAnnuel, TypeNetCreditAnnuelAvant27_2_0>
    TDescriptionNetCreditAnnuel<TypeNetCreditAnnuelAvant27_2_0>::References[1] = {
        {&TypeCreditAnnuel::NumeroEleve, &TypeNetCreditAnnuelAvant27_2_0::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true}};

void TDescriptionNetCreditAnnuel<TypeNetCreditAnnuelAvant2017>::CopierValeurs(
    const TypeNetCreditAnnuelAvant2017 &ADe, TypeCreditAnnuel &AVers) {
    AVers.Annee = ADe.Annee;
    AVers.NombreCredits = ADe.NombreCredits;
    AVers.Verrouille = ADe.Verrouille;
    // The mention is not set here, since it comes through References; only the attendance has no
    // source in the row.
    AVers.Assiduite = taaiNone;
}

void TDescriptionNetCreditAnnuel<TypeNetCreditAnnuelAvant27_2_0>::CopierValeurs(
    const TypeNetCreditAnnuelAvant27_2_0 &ADe, TypeCreditAnnuel &AVers) {
    AVers.Annee = ADe.Annee;
    AVers.NombreCredits = ADe.NombreCredits;
    AVers.Verrouille = ADe.Verrouille;
    // No reference entry fills the mention in this layout, so without this line the record would
    // keep whatever number it held before.
    AVers.NumeroMention = 0;
    AVers.Assiduite = taaiNone;
}

TNetXi *TInstanciateurCreditAnnuel::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 27.0.1 gets the form before 27.0.2, one at 27.0.2 the form before 2017, one at
    // 2017 the current form. The default TypeVersion sets no minimum.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 2, 0}, ClasseNetXi<TNetCreditAnnuelAvant27_2_0>()},
                      {{2017, 0, 0, 0}, ClasseNetXi<TNetCreditAnnuelAvant2017>()}},
                     ClasseNetXi<TNetCreditAnnuel>()),
        TXiCreditAnnuel::ClassType(), QStringLiteral("CREDITANNUEL"), TypeVersion{}, ATaille,
        AOption, false);
}
