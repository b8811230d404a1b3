/*
 * Passes each old head office to a converter, translating its contact details and its insurance
 * company and copying the other fields as they are. The factory offers the class below version 27.
 */
#include "stored/tables/NetSiegeSocialAvant27.h"

#include "school/eleves/CompagnieAssurance.h"
#include "school/lieux/Coordonnees.h"

#include "data/net/NetBase.h"

void TNetSiegeSocialAvant27::Transmettre(TPtr<IErreur> &AErreurs, const TypeNetSiegeSocial &ANet,
                                         IConvertisseurSiegeSocialEntreprise &AConvertisseur) {
    const TBaseViVur *b = BaseViVur();
    // False marks both references as optional, unlike a link that cannot do without its two ends.
    // ANet.Ident is passed untranslated, so the converter receives the file's own ident. Without a
    // base, the lookups get a null table.
    AConvertisseur.AjouterArticle(TypeSiegeSocialAvant27{
        ANet.Ident, ANet.Nom,
        TraduireIdentEnNumero(b ? b->XiCoordonnees : nullptr, ANet.IdentCoordonnees, false, this,
                              AErreurs),
        ANet.NoSIRET, ANet.NoURSSAF,
        TraduireIdentEnNumero(b ? b->XiCompagnieAssurance : nullptr, ANet.IdentCompagnieAssurance,
                              false, this, AErreurs),
        ANet.PoliceAssurance});
}

TNetXi *TInstanciateurSiegeSocialAvant27::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(ClasseObsolete<TNetSiegeSocialAvant27>(ABase.VersionBase(), {27}),
                               nullptr, QStringLiteral("SIEGESOCIAL"), TypeVersion{20, 0, 0, 0},
                               ATaille, AOption, false);
}
