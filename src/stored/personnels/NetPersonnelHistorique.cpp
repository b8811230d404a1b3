#include "stored/personnels/NetPersonnelHistorique.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypePersonnelHistorique, TypeNetPersonnelHistorique>
    TDescriptionNetPersonnelHistorique::References[2] = {
        {&TypePersonnelHistorique::NumeroCivilite, &TypeNetPersonnelHistorique::IdentCivilite,
         &TableVuz<&TBaseViVur::XiCivilite>, false},
        {&TypePersonnelHistorique::NumeroFonction, &TypeNetPersonnelHistorique::IdentFonction,
         &TableVuz<&TBaseViVur::XiFonctionPersonnel>, false}};

TNetXi *TInstanciateurPersonnelHistorique::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetPersonnelHistorique>(),
                               TXiPersonnelHistorique::ClassType(),
                               QStringLiteral("PERSONNELHISTORIQUE"), TypeVersion{22, 0, 0, 0},
                               ATaille, AOption, !(ABase.VersionBase() < TypeVersion{27}));
}
