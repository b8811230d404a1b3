/*
 * Hands each old link between a message and an attached file to a converter, with both idents
 * translated and the label passed on unchanged. The factory offers the class below version 27
 * only.
 */
#include "stored/tables/NetRelationMessageFichierExterneAvant27.h"

#include "school/communication/Message.h"
#include "school/etablissement/FichierExterne.h"

#include "data/net/NetBase.h"

void TNetRelationMessageFichierExterneAvant27::Transmettre(
    TPtr<IErreur> &AErreurs, const TypeNetRelationMessageFichierExterne &ANet,
    IConvertisseurRelationMessageFichierExterneAvant27 &AConvertisseur) {
    const TBaseViVur *b = BaseViVur();
    // Without a base, both lookups receive a null table instead of following b. The message is
    // translated before the file, so its error comes first; the row is handed over even then.
    AConvertisseur.AjouterArticle(TypeRelationMessageFichierExterneAvant27{
        TraduireIdentEnNumero(b ? b->XiMessage : nullptr, ANet.IdentMessage, true, this, AErreurs),
        TraduireIdentEnNumero(b ? b->XiFichierExterne : nullptr, ANet.IdentFichierExterne, true,
                              this, AErreurs),
        ANet.Libelle});
}

TNetXi *TInstanciateurRelationMessageFichierExterneAvant27::Instancier(TNetBase &ABase,
                                                                       uint32_t ATaille,
                                                                       uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseObsolete<TNetRelationMessageFichierExterneAvant27>(ABase.VersionBase(), {27}),
        nullptr, QStringLiteral("RELATIONMESSAGEFICHIEREXTERNE"), TypeVersion{25, 0, 0, 0}, ATaille,
        AOption, false);
}
