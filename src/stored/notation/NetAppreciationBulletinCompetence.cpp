/*
 * Links the competence report appreciations held in memory to their stored table. The reference
 * array tells the inherited relation class which number of the record matches which identifier of
 * the row and in which table to look it up, and the factory has the base create the table.
 */
#include "stored/notation/NetAppreciationBulletinCompetence.h"

#include "school/cours/Matiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/ElementPilierDeCompetence.h"

#include "data/net/NetBase.h"

namespace {
using TRefAppBC =
    TReferenceVuz<TypeAppreciationBulletinCompetence, TypeNetAppreciationBulletinCompetence>;
using TAppBC = TypeAppreciationBulletinCompetence;
using TNetAppBC = TypeNetAppreciationBulletinCompetence;
} // namespace

// Only the class carries true, so a row can stand with a class and none of the other six links.
// The targets are named by members of TBaseViVur and not by tables, which lets one static array
// serve any base.
const TRefAppBC TDescriptionNetAppreciationBulletinCompetence::References[7] = {
    {&TAppBC::NumeroEleve, &TNetAppBC::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>, false},
    {&TAppBC::NumeroClasse, &TNetAppBC::IdentClasse, &TableVuz<&TBaseViVur::XiClasse>, true},
    {&TAppBC::NumeroPeriodeNotation, &TNetAppBC::IdentPeriodeNotation,
     &TableVuz<&TBaseViVur::XiPeriodeNotation>, false},
    {&TAppBC::NumeroPilierDeCompetence, &TNetAppBC::IdentPilierDeCompetence,
     &TableVuz<&TBaseViVur::XiPilierDeCompetence>, false},
    {&TAppBC::NumeroService, &TNetAppBC::IdentService, &TableVuz<&TBaseViVur::XiService>, false},
    {&TAppBC::NumeroMatiere, &TNetAppBC::IdentMatiere, &TableVuz<&TBaseViVur::XiMatiere>, false},
    {&TAppBC::NumeroElementPilierDeCompetence, &TNetAppBC::IdentElementPilierDeCompetence,
     &TableVuz<&TBaseViVur::XiElementPilierDeCompetence>, false}};

TNetXi *TInstanciateurAppreciationBulletinCompetence::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                 uint8_t AOption) {
    // A fixed minimum version is passed, without asking for the product of the base.
    return ABase.CreerNetTable(ClasseNetXi<TNetAppreciationBulletinCompetence>(),
                               TXiAppreciationBulletinCompetence::ClassType(),
                               QStringLiteral("APPRECIATIONBULLETINCOMPETENCE"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
