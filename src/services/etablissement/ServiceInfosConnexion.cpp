#include "services/etablissement/ServiceInfosConnexion.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceInfosConnexion::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *connexions = base.XiInfosConnexion;
    const auto info = InfoServiceInvocableAuto<IServiceInfosConnexion>();
    QList<TXiClientServeur_ *> individus;
    for (int32_t g = GIA_Administratif; g <= GIA_Utilisateur; ++g)
        individus.append(base.XiDeGenreIndividuAuteur(TypeGenreIndividuAuteur(g)));
    TInfoMethodeServiceInvocable *creer = info->GetMethodeDeNom(QStringLiteral("Creer"));
    creer->AffecterSerialisateurParametre(QStringLiteral("ANumeroIndividu"),
                                          ::Creer<TSerialisateurNumeroEtGenreArticle>(individus));
    creer->AjouterCouplage(QStringLiteral("ANumeroIndividu"), QStringLiteral("AGenreTypeIndividu"));
    creer->AffecterSerialisateurParametre(QStringLiteral("ANumeroCree"),
                                          ::Creer<TSerialisateurNumeroArticle>(connexions));
    info->GetMethodeDeNom(QStringLiteral("ModifierSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AInfosConnexion"),
                                         ::Creer<TSerialisateurParametreArticle>(connexions));
    for (const char *m : {"ModifierSurModele", "ModifierDateDerniereConnexion", "ModifierAdresseIP",
                          "ModifierJeton", "ModifierParametres", "Supprimer"})
        info->GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(QStringLiteral("ANumeroInfosConnexion"),
                                             ::Creer<TSerialisateurNumeroArticle>(connexions));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceInfosConnexion::Creer(TypeGenreIndividuAuteur AGenreTypeIndividu,
                                   uint32_t ANumeroIndividu, const TDateTime &ADerniereConnexion,
                                   const QString &AAdresseIP, uint32_t &ANumeroCree) {
    TXiInfosConnexion &connexions = *BaseViVur()->XiInfosConnexion;
    TypeInfosConnexion c = connexions.Defaut();
    c.GenreIndividu = AGenreTypeIndividu;
    c.NumeroIndividu = ANumeroIndividu;
    c.DerniereConnexion = ADerniereConnexion;
    c.AdresseIP = AAdresseIP;
    ANumeroCree = connexions.Creer(c);
}

void TServiceInfosConnexion::ModifierSurModele(uint32_t ANumeroInfosConnexion,
                                               TypeInfosConnexion &AInfosConnexion) {
    TXiInfosConnexion &connexions = *BaseViVur()->XiInfosConnexion;
    TypeInfosConnexion stockee;
    connexions.LireExistant(ANumeroInfosConnexion, stockee);
    AInfosConnexion.Ident = stockee.Ident;
    AInfosConnexion.GenreIndividu = stockee.GenreIndividu;
    AInfosConnexion.NumeroIndividu = stockee.NumeroIndividu;
    connexions.Modifier(ANumeroInfosConnexion, AInfosConnexion);
}

void TServiceInfosConnexion::ModifierDateDerniereConnexion(
    uint32_t ANumeroInfosConnexion, const TDateTime &ADerniereDateConnexion) {
    ModifierArticle(*BaseViVur()->XiInfosConnexion, ANumeroInfosConnexion,
                    [&](TypeInfosConnexion &C) { C.DerniereConnexion = ADerniereDateConnexion; });
}

void TServiceInfosConnexion::ModifierAdresseIP(uint32_t ANumeroInfosConnexion,
                                               const QString &AAdresseIP) {
    ModifierArticle(*BaseViVur()->XiInfosConnexion, ANumeroInfosConnexion,
                    [&](TypeInfosConnexion &C) { C.AdresseIP = AAdresseIP; });
}

void TServiceInfosConnexion::ModifierJeton(uint32_t ANumeroInfosConnexion, const QString &AJeton) {
    ModifierArticle(*BaseViVur()->XiInfosConnexion, ANumeroInfosConnexion,
                    [&](TypeInfosConnexion &C) { C.Jeton.Affecter(AJeton); });
}

void TServiceInfosConnexion::ModifierParametres(uint32_t ANumeroInfosConnexion,
                                                const QString &AParametres) {
    ModifierArticle(*BaseViVur()->XiInfosConnexion, ANumeroInfosConnexion,
                    [&](TypeInfosConnexion &C) { C.Parametres = AParametres; });
}

void TServiceInfosConnexion::Supprimer(uint32_t ANumeroInfosConnexion) {
    TXiInfosConnexion &connexions = *BaseViVur()->XiInfosConnexion;
    VerifierArticleSupprimable(&connexions, ANumeroInfosConnexion);
    connexions.Supprimer({ANumeroInfosConnexion});
}
