#include "stored/etablissement/NetProfesseurGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/EtablissementBase.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeProfesseurGEP, TypeNetProfesseurGEP>
    TDescriptionNetProfesseurGEP::References[1] = {
        {&TypeProfesseurGEP::NumeroEtablissementBase, &TypeNetProfesseurGEP::IdentEtablissement,
         &TableVuz<&TBaseViVur::XiEtablissementBase>, true}};

TNetXi *TInstanciateurProfesseurGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetProfesseurGEP>(), TXiProfesseurGEP::ClassType(),
        QStringLiteral("PROFESSEURGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, !(ABase.VersionBase() < TypeVersion{27}));
}
