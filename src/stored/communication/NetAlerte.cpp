#include "stored/communication/NetAlerte.h"

#include "school/communication/ModeleAlerte.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeAlerte, TypeNetAlerte> TDescriptionNetAlerte::References[1] = {
    {&TypeAlerte::NumeroModele, &TypeNetAlerte::IdentModele, &TableVuz<&TBaseViVur::XiModeleAlerte>,
     false}};

TNetXi *TInstanciateurAlerte::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetAlerte>(), TXiAlerte::ClassType(),
                               QStringLiteral("ALERTE"), TypeVersion{2017, 0, 0, 0}, ATaille,
                               AOption, false);
}
