/*
 * Converts the rows that describe files kept beside the base, and brings those files back in line
 * with the rows once the table is read. The conversions copy each field unchanged. The step after
 * reading calls the external-file service only for a base already in the program's version.
 * Instancier also declares a manager that gives the table the base file's path.
 */
#include "stored/etablissement/NetFichierExterne.h"

#include "stored/contrats/ServiceFichierExterne.h"
#include "stored/socle/ChoixForme.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

void TNetFichierExterneCP::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetFichierExterneCP &ANet,
                                              TypeFichierExterne &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Genre = ANet.Genre;
    AArticle.CheminRelatif_ = ANet.CheminRelatif;
    AArticle.Taille = ANet.Taille;
    AArticle.Checksum = ANet.Checksum;
}

void TNetFichierExterneCP::ConvertirVersNet(TPtr<IErreur> &, const TypeFichierExterne &AArticle,
                                            TypeNetFichierExterneCP &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Genre = AArticle.Genre;
    ANet.CheminRelatif = AArticle.CheminRelatif_;
    ANet.Taille = AArticle.Taille;
    ANet.Checksum = AArticle.Checksum;
}

// The inherited work comes first and its errors are returned on every path; a failure of the file
// service is added to them.
TPtr<IErreur> TNetFichierExterneCP::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs = TNetXiTransType::TraiterConvertisseursPostTable();
    const TNetBase *base = NetBase();
    // A base converted from an older version keeps its files as they lie: the conversion's
    // own moves are still to be made.
    if (!base || (base->Options() & KOptionSansRetourFichiers) ||
        !(base->VersionFichier() == TNetBase::VersionProgramme()))
        return erreurs;
    // Without the service no file change was recorded either: nothing to bring back.
    TPtr<IServiceFichierExterne> service;
    if (!BaseXi() || !BaseXi()->TryGetExtension(service)) return erreurs;
    try {
        // A standard exception becomes an error of this table, so the reading goes on and the
        // caller learns of it from the returned errors.
        service->RollBack();
    } catch (const std::exception &e) {
        AjouterErreurDeserialisation(this, erreurs, MessageExceptionVerification(e));
    }
    return erreurs;
}

// The flag is ignored because no row is made: a check-only run sets the file name as well.
void TGestionnaireArticlesInitiauxFichiersExternes::CreerArticlesInitiaux(bool) {
    // A base made without a file keeps the name the stored base gives the table when it has one.
    TBaseViVur *b = BaseViVur();
    if (b && b->XiFichierExterne && !FCheminBase.isEmpty())
        b->XiFichierExterne->SetNomFichierBase(FCheminBase);
}

TNetXi *TInstanciateurFichierExterne::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetFichierExterne>(), TXiFichierExterne::ClassType(),
                            QStringLiteral("FICHIEREXTERNE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {16, 0, 0, 0}},
                                                                     {PKV_DORVANE, {11, 0, 0, 0}}}),
                            ATaille, AOption, false);
    // The path is taken at this moment and kept by the manager, so the base must already have its
    // file path when this runs; with an empty one the manager changes nothing.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiFichierExterne::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxFichiersExternes>(
                                             ABase.BaseXi(), ABase.CheminComplet()));
    return net;
}
