/*
 * Creates, rewords and deletes the captions of courses, and binds these operations to the proxies
 * that clients call. Creating and rewording touch the caption table alone. Deleting also involves
 * the courses, which must give the caption up through the course service before the row goes.
 */
#include "services/cours/ServiceLibelleCours.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ServiceCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceLibelleCours::DefinirProxies() {
    TXiClientServeur_ *libelles = BaseViVur()->XiLibelleCours;
    const auto info = InfoServiceInvocableAuto<IServiceLibelleCours>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ALibelleCours"),
                                         ::Creer<TSerialisateurParametreArticle>(libelles));
    // The created number and the received numbers are tied to the caption table, under the
    // parameter names of the interface macro; a rename there must be repeated here.
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", libelles);
    LierNumerosArticle(*info, {"ModifierLibelle", "Supprimer"}, "ANumeroLibelleCours", libelles);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceLibelleCours::CreerSurModele(TypeLibelleCours &ALibelleCours, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiLibelleCours->Creer(ALibelleCours);
}

void TServiceLibelleCours::Creer(const QString &ALibelle, uint32_t &ANumeroCree) {
    TXiLibelleCours &libelles = *BaseViVur()->XiLibelleCours;
    TypeLibelleCours l = libelles.Defaut();
    l.Libelle = ALibelle;
    ANumeroCree = libelles.Creer(l);
}

void TServiceLibelleCours::ModifierLibelle(uint32_t ANumeroLibelleCours, const QString &ALibelle) {
    TXiLibelleCours &libelles = *BaseViVur()->XiLibelleCours;
    VerifierArticleModifiable(&libelles, ANumeroLibelleCours);
    // The change is made by a function applied to the row, so only the text is replaced.
    ModifierArticle(libelles, ANumeroLibelleCours,
                    [&](TypeLibelleCours &L) { L.Libelle = ALibelle; });
}

// The courses are freed before the row is removed, so that none is left pointing at a deleted
// caption.
void TServiceLibelleCours::Supprimer(uint32_t ANumeroLibelleCours) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiLibelleCours, ANumeroLibelleCours);
    TGardeTransaction garde(OuvrirTransaction(false));
    const TCardinalDynArray cours = b.XiCours->CoursDeLibelle(ANumeroLibelleCours);
    // A list that comes back non-empty means some courses refused. With 5 courses and 1 returned,
    // the exception leaves before Valider and the 4 changes already made are not kept. When no
    // course carries the caption, the course service is not called at all.
    if (!cours.isEmpty() &&
        !DonnerService<IServiceCours>(b)->ModifierLibelle(cours, DomainePlein, 0).isEmpty())
        throw EResultat(CreerResultat<TResultatBaseSuppressionElementImpossible>());
    b.XiLibelleCours->Supprimer({ANumeroLibelleCours});
    garde.Valider();
}
