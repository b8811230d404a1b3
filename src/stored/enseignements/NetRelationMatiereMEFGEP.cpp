/*
 * Binds the subjects of a course of study to two stored layouts and picks one by version. The ids
 * are resolved alike in both. They differ in the duration: the older layout counts half grid
 * places, which Completer turns into a duration with the help of the base's grid parameters.
 */
#include "stored/enseignements/NetRelationMatiereMEFGEP.h"

#include "school/parametres/ParametresGrille.h"
#include "stored/socle/ChoixForme.h"

#include "school/eleves/MEFGEP.h"
#include "school/enseignements/MatiereGEP.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFGEP>
    TDescriptionNetRelationMatiereMEFGEP::References[2] = {
        {&TypeRelationMatiereMEFGEP::NumeroMatiereGEP,
         &TypeNetRelationMatiereMEFGEP::IdentMatiereGEP, &TableVuz<&TBaseViVur::XiMatiereGEP>,
         true},
        {&TypeRelationMatiereMEFGEP::NumeroMEFGEP, &TypeNetRelationMatiereMEFGEP::IdentMEFGEP,
         &TableVuz<&TBaseViVur::XiMEFGEP>, true}};
const TReferenceVuz<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFGEPAvant2017_0_0>
    TDescriptionNetRelationMatiereMEFGEPAvant2017_0_0::References[2] = {
        {&TypeRelationMatiereMEFGEP::NumeroMatiereGEP,
         &TypeNetRelationMatiereMEFGEPAvant2017_0_0::IdentMatiereGEP,
         &TableVuz<&TBaseViVur::XiMatiereGEP>, true},
        {&TypeRelationMatiereMEFGEP::NumeroMEFGEP,
         &TypeNetRelationMatiereMEFGEPAvant2017_0_0::IdentMEFGEP, &TableVuz<&TBaseViVur::XiMEFGEP>,
         true}};
void TDescriptionNetRelationMatiereMEFGEPAvant2017_0_0::CopierValeurs(
    const TypeNetRelationMatiereMEFGEPAvant2017_0_0 &ADe, TypeRelationMatiereMEFGEP &AVers) {
    // The duration is not handled here, since this method has no access to the grid; Completer
    // sets it. The two methods write different fields.
    AVers.ModaliteDElection = ADe.ModaliteDElection;
}
void TDescriptionNetRelationMatiereMEFGEPAvant2017_0_0::Completer(
    const TNetViVur &ATable, TPtr<IErreur> &, const TypeNetRelationMatiereMEFGEPAvant2017_0_0 &ADe,
    TypeRelationMatiereMEFGEP &AVers) {
    // Half grid places: the place's duration times the count, halved.
    const TBaseViVur *b = ATable.BaseViVur();
    // The grid parameters must be loaded before this table. Without a base or its parameters the
    // place counts as 0, and so does each duration, with no error reported.
    const double place = b && b->ParametresGrille ? b->ParametresGrille->GetDureePlace() : 0;
    // A stored count of 3 gives 1.5 times the length of a place.
    AVers.DureeService.Valeur = place * double(ADe.DureeService) / 2.0;
}

TNetXi *TInstanciateurRelationMatiereMEFGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    // A base at 2016 gets the half-place form; one at 2017.0 already has the current form.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetRelationMatiereMEFGEPAvant2017_0_0>()}},
                     ClasseNetXi<TNetRelationMatiereMEFGEP>()),
        TXiRelationMatiereMEFGEP::ClassType(), QStringLiteral("RELATIONMATIEREMEFGEP"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
