/*
 * Creates statuses, changes their label or status value, and deletes them. The setters and the
 * deletion begin with a test on the table, which can refuse the row. A deletion does not leave the
 * teachers without a status when a replacement exists: it moves them to another row through their
 * service, then removes the old one. Publication is written out here, since the class has no
 * nomenclature base to do it.
 */
#include "services/nomenclatures/ServiceStatut.h"

#include "verify/contrats/ServiceProfesseur.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/professeurs/Professeur.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceStatut::DefinirProxies() {
    TXiClientServeur_ *statuts = BaseViVur()->XiStatut;
    const auto info = InfoServiceInvocableAuto<IServiceStatut>();
    // AStatut is a whole record, so it gets a serializer bound to the table; the other parameters
    // linked below are row numbers.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AStatut"),
                                         ::Creer<TSerialisateurParametreArticle>(statuts));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", statuts);
    LierNumerosArticle(*info, {"ModifierLibelle", "ModifierStatut", "Supprimer"}, "ANumeroStatut",
                       statuts);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceStatut::CreerSurModele(TypeStatut &AStatut, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiStatut->Creer(AStatut);
}

void TServiceStatut::Creer(const QString &ALibelle, TypeStatutProfesseur AStatut,
                           TypeOrigineCreationStatutProfesseur AOrigineCreation,
                           uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    // The braces value-initialise the record, so a plain field not assigned below is zero rather
    // than indeterminate.
    TypeStatut s{};
    s.Libelle = ALibelle;
    s.Statut = AStatut;
    s.OrigineCreation = AOrigineCreation;
    ANumeroCree = BaseViVur()->XiStatut->Creer(s);
}

void TServiceStatut::ModifierLibelle(uint32_t ANumeroStatut, const QString &ALibelle) {
    TXiStatut &statuts = *BaseViVur()->XiStatut;
    VerifierArticleModifiable(&statuts, ANumeroStatut);
    ModifierArticle(statuts, ANumeroStatut, [&](TypeStatut &S) { S.Libelle = ALibelle; });
}

void TServiceStatut::ModifierStatut(uint32_t ANumeroStatut, TypeStatutProfesseur AStatut) {
    TXiStatut &statuts = *BaseViVur()->XiStatut;
    VerifierArticleModifiable(&statuts, ANumeroStatut);
    // Changes this one field, so the label and the origin stay as they were.
    ModifierArticle(statuts, ANumeroStatut, [&](TypeStatut &S) { S.Statut = AStatut; });
}

void TServiceStatut::Supprimer(uint32_t ANumeroStatut) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleSupprimable(base.XiStatut, ANumeroStatut);
    TGardeTransaction transaction(base);
    // The teachers are moved before the row goes. If status 12 has teachers 3 and 5 and the
    // definitive status is row 2, both receive 2, then row 12 is deleted.
    DonnerService<IServiceProfesseur>(base)->ModifierStatutTableau(
        base.XiProfesseur->ProfesseursAvecNumeroStatut(ANumeroStatut),
        base.XiStatut->NumeroDeOrigineCreation(OCST_Pre_Definitif), OOT_AnnulerSiErreur);
    base.XiStatut->Supprimer({ANumeroStatut});
    transaction.Valider();
}
