/*
 * Lists the three links of a worked-on programme element and creates its net table. Each link
 * pairs a number in the record with its stored ident and the table that translates between the
 * two; the list is handed to TNetRelationVuz through the description class.
 */
#include "stored/cahierdetextes/NetEltPgmTravailleBulletin.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// Idents are plain uint32_t whatever they point to, so an entry naming the wrong table would still
// compile and link to another kind of record.
const TReferenceVuz<TypeEltPgmTravailleBulletin, TypeNetEltPgmTravailleBulletin>
    TDescriptionNetEltPgmTravailleBulletin::References[3] = {
        {&TypeEltPgmTravailleBulletin::NumeroService, &TypeNetEltPgmTravailleBulletin::IdentService,
         &TableVuz<&TBaseViVur::XiService>, true},
        {&TypeEltPgmTravailleBulletin::NumeroPeriodeNotation,
         &TypeNetEltPgmTravailleBulletin::IdentPeriodeNotation,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, true},
        {&TypeEltPgmTravailleBulletin::NumeroElementProgramme,
         &TypeNetEltPgmTravailleBulletin::IdentElementProgramme,
         &TableVuz<&TBaseViVur::XiElementProgramme>, true}};

TNetXi *TInstanciateurEltPgmTravailleBulletin::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetEltPgmTravailleBulletin>(),
                               TXiEltPgmTravailleBulletin::ClassType(),
                               QStringLiteral("ELTPGMTRAVAILLEBULLETIN"), TypeVersion{27, 0, 0, 0},
                               ATaille, AOption, false);
}
