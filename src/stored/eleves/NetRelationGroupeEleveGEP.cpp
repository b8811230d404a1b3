/*
 * Creates the RELATIONGROUPEELEVEGEP table and lists the two references, pupil and group, that
 * turn stored idents into the program's numbers.
 */
#include "stored/eleves/NetRelationGroupeEleveGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/EleveGEP.h"
#include "school/etablissement/GroupeGEP.h"

#include "data/net/NetBase.h"

// The first entry resolves through XiEleveGEP and the second through XiGroupeGEP; member pointers
// and table have to be changed together, as the compiler does not link them.
const TReferenceVuz<TypeRelationGroupeEleveGEP, TypeNetRelationGroupeEleveGEP>
    TDescriptionNetRelationGroupeEleveGEP::References[2] = {
        {&TypeRelationGroupeEleveGEP::NumeroEleveGEP, &TypeNetRelationGroupeEleveGEP::IdentEleveGEP,
         &TableVuz<&TBaseViVur::XiEleveGEP>, true},
        {&TypeRelationGroupeEleveGEP::NumeroGroupeGEP,
         &TypeNetRelationGroupeEleveGEP::IdentGroupeGEP, &TableVuz<&TBaseViVur::XiGroupeGEP>,
         true}};

TNetXi *TInstanciateurRelationGroupeEleveGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationGroupeEleveGEP>(), TXiRelationGroupeEleveGEP::ClassType(),
        QStringLiteral("RELATIONGROUPEELEVEGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
