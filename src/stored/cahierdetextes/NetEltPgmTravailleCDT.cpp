/*
 * Ties a programme element to a homework-book entry through two translated references, and creates
 * the net table that stores the pair.
 */
#include "stored/cahierdetextes/NetEltPgmTravailleCDT.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// The final true marks a reference as required: a link lacking its entry or its element would join
// nothing.
const TReferenceVuz<TypeEltPgmTravailleCDT, TypeNetEltPgmTravailleCDT>
    TDescriptionNetEltPgmTravailleCDT::References[2] = {
        {&TypeEltPgmTravailleCDT::NumeroCDT, &TypeNetEltPgmTravailleCDT::IdentCDT,
         &TableVuz<&TBaseViVur::XiCahierDeTexte>, true},
        {&TypeEltPgmTravailleCDT::NumeroElementProgramme,
         &TypeNetEltPgmTravailleCDT::IdentElementProgramme,
         &TableVuz<&TBaseViVur::XiElementProgramme>, true}};

TNetXi *TInstanciateurEltPgmTravailleCDT::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetEltPgmTravailleCDT>(), TXiEltPgmTravailleCDT::ClassType(),
        QStringLiteral("ELTPGMTRAVAILLECDT"), TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
