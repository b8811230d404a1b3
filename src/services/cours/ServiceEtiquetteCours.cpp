/*
 * Carries out the changes to course labels and binds their service methods to the proxies that
 * clients call. Creations write straight to the label table. Modifications write the row first and
 * then go through NotifierSiUtilisee, so listeners hear of a label only once its new content is
 * stored. Supprimer first detaches the label from absence reasons and courses through their own
 * services, inside one transaction.
 */
#include "services/cours/ServiceEtiquetteCours.h"

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/types/NotificationChgtTav.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// Methods and parameters are looked up here by their text, so renaming one in
// TAV_METHODES_IServiceEtiquetteCours needs the same change in these strings; the compiler does
// not link the two.
void TServiceEtiquetteCours::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *etiquettes = base.XiEtiquetteCours;
    const auto info = InfoServiceInvocableAuto<IServiceEtiquetteCours>();
    // These two methods carry a whole label record rather than a number, so the parameter gets an
    // article serialiser built on the label table.
    for (const char *m : {"CreerSurModele", "ModifierSurModele"})
        info->GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(QStringLiteral("AEtiquetteCours"),
                                             ::Creer<TSerialisateurParametreArticle>(etiquettes));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", etiquettes);
    LierNumerosArticle(
        *info,
        {"ModifierSurModele", "ModifierRaison", "ModifierLibelle", "ModifierCode", "Supprimer"},
        "ANumeroEtiquetteCours", etiquettes);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// Has to run after the write, since it tells listeners that something has changed. It stays silent
// when the base offers no notification extension, which is a normal case, and when no course
// relation uses the label.
void TServiceEtiquetteCours::NotifierSiUtilisee(uint32_t ANumeroEtiquetteCours) {
    TBaseViVur &b = *BaseViVur();
    TPtr<INotificationChgtTav> notification;
    if (!b.TryGetExtension(notification) || !notification) return;
    if (b.XiRelationCoursEtiquette->DEtiquette(ANumeroEtiquetteCours).isEmpty()) return;
    notification->ChangementTav(0);
}

void TServiceEtiquetteCours::CreerSurModele(TypeEtiquetteCours &AEtiquetteCours,
                                            uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiEtiquetteCours->Creer(AEtiquetteCours);
}

// The row starts from the table's defaults, so the code and the wordings keep their default values
// until ModifierCode or ModifierLibelle sets them.
void TServiceEtiquetteCours::Creer(const QString &ARaison, uint32_t &ANumeroCree) {
    TXiEtiquetteCours &etiquettes = *BaseViVur()->XiEtiquetteCours;
    TypeEtiquetteCours e = etiquettes.Defaut();
    e.OrigineCreation = OCEC_Utilisateur;
    e.Raison = ARaison;
    ANumeroCree = etiquettes.Creer(e);
}

void TServiceEtiquetteCours::ModifierSurModele(uint32_t ANumeroEtiquetteCours,
                                               TypeEtiquetteCours &AEtiquetteCours) {
    TXiEtiquetteCours &etiquettes = *BaseViVur()->XiEtiquetteCours;
    TypeEtiquetteCours stockee;
    // The stored row is read before the write because its Ident must win over the caller's: a
    // record arriving with another Ident is corrected in place, and the caller sees the corrected
    // value.
    etiquettes.LireExistant(ANumeroEtiquetteCours, stockee);
    AEtiquetteCours.Ident = stockee.Ident;
    etiquettes.Modifier(ANumeroEtiquetteCours, AEtiquetteCours);
    NotifierSiUtilisee(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierRaison(uint32_t ANumeroEtiquetteCours,
                                            const QString &ARaison) {
    TXiEtiquetteCours &etiquettes = *BaseViVur()->XiEtiquetteCours;
    VerifierArticleModifiable(&etiquettes, ANumeroEtiquetteCours);
    ModifierArticle(etiquettes, ANumeroEtiquetteCours,
                    [&](TypeEtiquetteCours &E) { E.Raison = ARaison; });
    NotifierSiUtilisee(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierLibelle(uint32_t ANumeroEtiquetteCours,
                                             const TypeGenreRessource &AGenreRessource,
                                             const QString &ALibelle) {
    TXiEtiquetteCours &etiquettes = *BaseViVur()->XiEtiquetteCours;
    VerifierArticleModifiable(&etiquettes, ANumeroEtiquetteCours);
    // The genre is used directly as the index into Libelles, so it must be a value the array has a
    // slot for. Wordings of the other genres are left as they are.
    ModifierArticle(etiquettes, ANumeroEtiquetteCours,
                    [&](TypeEtiquetteCours &E) { E.Libelles[size_t(AGenreRessource)] = ALibelle; });
    NotifierSiUtilisee(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierCode(uint32_t ANumeroEtiquetteCours, const QString &ACode) {
    TXiEtiquetteCours &etiquettes = *BaseViVur()->XiEtiquetteCours;
    VerifierArticleModifiable(&etiquettes, ANumeroEtiquetteCours);
    ModifierArticle(etiquettes, ANumeroEtiquetteCours,
                    [&](TypeEtiquetteCours &E) { E.Code = ACode; });
    NotifierSiUtilisee(ANumeroEtiquetteCours);
}

// Both checks come before the transaction opens, so a refused label costs no write. An exception
// raised later leaves before Valider, and the detachments already made are not kept.
void TServiceEtiquetteCours::Supprimer(uint32_t ANumeroEtiquetteCours) {
    TBaseViVur &b = *BaseViVur();
    b.XiEtiquetteCours->VerifierExistence(ANumeroEtiquetteCours, false);
    VerifierArticleSupprimable(b.XiEtiquetteCours, ANumeroEtiquetteCours);
    TGardeTransaction garde(OuvrirTransaction(false));
    const TCardinalDynArray motifs =
        b.XiMotifAbsenceRessource->MotifsDeEtiquette(ANumeroEtiquetteCours);
    // Label number 0 stands for no label. The returned result is not read: with
    // OOT_ContinuerSiErreur, a reason that refuses the change does not by itself stop the
    // deletion.
    if (!motifs.isEmpty())
        DonnerService<IServiceMotifAbsenceRessource>(b)->ModifierEtiquetteTableau(
            motifs, 0, OOT_ContinuerSiErreur);
    const TCardinalDynArray usages = b.XiRelationCoursEtiquette->DEtiquette(ANumeroEtiquetteCours);
    // Unlike the reasons above, the relations go with OOT_AnnulerSiErreur, because a relation row
    // has no meaning without its label.
    if (!usages.isEmpty())
        DonnerService<IServiceRelationCoursEtiquette>(b)->SupprimerTableau(usages,
                                                                           OOT_AnnulerSiErreur);
    b.XiEtiquetteCours->Supprimer({ANumeroEtiquetteCours});
    garde.Valider();
}
