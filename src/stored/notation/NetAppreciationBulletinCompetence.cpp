#include "stored/notation/NetAppreciationBulletinCompetence.h"

#include "school/cours/Matiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/ElementPilierDeCompetence.h"

#include "data/net/NetBase.h"

namespace {
using TRef =
    TReferenceVuz<TypeAppreciationBulletinCompetence, TypeNetAppreciationBulletinCompetence>;
using T = TypeAppreciationBulletinCompetence;
using TNet = TypeNetAppreciationBulletinCompetence;
} // namespace

const TRef TDescriptionNetAppreciationBulletinCompetence::References[7] = {
    {&T::NumeroEleve, &TNet::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>, false},
    {&T::NumeroClasse, &TNet::IdentClasse, &TableVuz<&TBaseViVur::XiClasse>, true},
    {&T::NumeroPeriodeNotation, &TNet::IdentPeriodeNotation,
     &TableVuz<&TBaseViVur::XiPeriodeNotation>, false},
    {&T::NumeroPilierDeCompetence, &TNet::IdentPilierDeCompetence,
     &TableVuz<&TBaseViVur::XiPilierDeCompetence>, false},
    {&T::NumeroService, &TNet::IdentService, &TableVuz<&TBaseViVur::XiService>, false},
    {&T::NumeroMatiere, &TNet::IdentMatiere, &TableVuz<&TBaseViVur::XiMatiere>, false},
    {&T::NumeroElementPilierDeCompetence, &TNet::IdentElementPilierDeCompetence,
     &TableVuz<&TBaseViVur::XiElementPilierDeCompetence>, false}};

TNetXi *TInstanciateurAppreciationBulletinCompetence::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                 uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetAppreciationBulletinCompetence>(),
                               TXiAppreciationBulletinCompetence::ClassType(),
                               QStringLiteral("APPRECIATIONBULLETINCOMPETENCE"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
