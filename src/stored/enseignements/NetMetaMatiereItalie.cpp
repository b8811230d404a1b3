#include "stored/enseignements/NetMetaMatiereItalie.h"

#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/Filiere.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeMetaMatiereItalie, TypeNetMetaMatiereItalie>
    TDescriptionNetMetaMatiereItalie::References[3] = {
        {&TypeMetaMatiereItalie::NumeroMetaMatiere, &TypeNetMetaMatiereItalie::IdentMetaMatiere,
         &TableVuz<&TBaseViVur::XiMetaMatiere>, true},
        {&TypeMetaMatiereItalie::NumeroFiliere, &TypeNetMetaMatiereItalie::IdentFiliere,
         &TableVuz<&TBaseViVur::XiFiliere>, true},
        {&TypeMetaMatiereItalie::NumeroNiveau, &TypeNetMetaMatiereItalie::IdentNiveau,
         &TableVuz<&TBaseViVur::XiNiveau>, true}};

TNetXi *TInstanciateurMetaMatiereItalie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetMetaMatiereItalie>(), TXiMetaMatiereItalie::ClassType(),
        QStringLiteral("METAMATIEREITALIE"), TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
