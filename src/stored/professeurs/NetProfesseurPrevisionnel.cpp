#include "stored/professeurs/NetProfesseurPrevisionnel.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

using TPrevisionnel = TypeProfesseurPrevisionnel;
using TNetPrevisionnel = TypeNetProfesseurPrevisionnel;

const TReferenceVuz<TPrevisionnel, TNetPrevisionnel>
    TDescriptionNetProfesseurPrevisionnel::References[4] = {
        {&TPrevisionnel::NumeroAlignementMatiere, &TNetPrevisionnel::IdentAlignementMatiere,
         TableVuz<&TBaseViVur::XiAlignementMatierePrevisionnel>, false},
        {&TPrevisionnel::NumeroProfSouhaite, &TNetPrevisionnel::IdentProfSouhaite,
         TableVuz<&TBaseViVur::XiProfesseur>, false},
        {&TPrevisionnel::NumeroProfPropose, &TNetPrevisionnel::IdentProfPropose,
         TableVuz<&TBaseViVur::XiProfesseur>, false},
        {&TPrevisionnel::NumeroDiscipline, &TNetPrevisionnel::IdentDiscipline,
         TableVuz<&TBaseViVur::XiDiscipline>, false}};

TNetXi *TInstanciateurProfesseurPrevisionnel::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetProfesseurPrevisionnel>(), TXiProfesseurPrevisionnel::ClassType(),
        QStringLiteral("PROFESSEURPREVISIONNEL"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
