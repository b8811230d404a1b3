#include "stored/tables/NetHorsEquipePedagogiqueRestreinteAvant2017.h"

#include "school/classes/Classe.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

void TNetHorsEquipePedagogiqueRestreinteAvant2017::Transmettre(
    TPtr<IErreur> &AErreurs, const TypeNetHorsEquipePedagogiqueRestreinteAvant2017 &ANet,
    IConvertisseurHorsEquipePedagogiqueRestreinteAvant2017 &AConvertisseur) {
    const TBaseViVur *b = BaseViVur();
    AConvertisseur.AjouterArticle(TypeHorsEquipePedagogiqueRestreinteAvant2017{
        TraduireIdentEnNumero(b ? b->XiProfesseur : nullptr, ANet.IdentProfesseur, true, this,
                              AErreurs),
        TraduireIdentEnNumero(b ? b->XiClasse : nullptr, ANet.IdentClasse, true, this, AErreurs),
        ANet.EstRemplacant});
}

TNetXi *TInstanciateurHorsEquipePedagogiqueRestreinteAvant2017::Instancier(TNetBase &ABase,
                                                                           uint32_t ATaille,
                                                                           uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseObsolete<TNetHorsEquipePedagogiqueRestreinteAvant2017>(ABase.VersionBase(), {2017}),
        nullptr, QStringLiteral("HORSEQUIPEPEDAGOGIQUERESTREINTE"), TypeVersion{22, 0, 0, 0},
        ATaille, AOption, false);
}
