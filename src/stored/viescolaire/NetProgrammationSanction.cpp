#include "stored/viescolaire/NetProgrammationSanction.h"

#include "school/viescolaire/Sanction.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeProgrammationSanction, TypeNetProgrammationSanction>
    TDescriptionNetProgrammationSanction::References[1] = {
        {&TypeProgrammationSanction::NumeroSanction, &TypeNetProgrammationSanction::IdentSanction,
         TableVuz<&TBaseViVur::XiSanction>, true}};

TNetXi *TInstanciateurProgrammationSanction::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetProgrammationSanction>(),
                               TXiProgrammationSanction::ClassType(),
                               QStringLiteral("PROGRAMMATIONSANCTION"), TypeVersion{2017, 0, 0, 0},
                               ATaille, AOption, false);
}
