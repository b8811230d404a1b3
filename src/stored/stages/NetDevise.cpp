#include "stored/stages/NetDevise.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetDevise, RS_Euro, "Euro")
TAV_RESSOURCE(NetDevise, RS_DollarUS, "Dollar US")
TAV_RESSOURCE(NetDevise, RS_DollarCanadien, "Dollar canadien")
TAV_RESSOURCE(NetDevise, RS_LivreSterling, "Livre sterling")
TAV_RESSOURCE(NetDevise, RS_FrancSuisse, "Franc Suisse")

void TNetDevise::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetDevise &ANet,
                                    TypeDevise &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Code = ANet.Code;
    AArticle.Libelle = ANet.Libelle;
    AArticle.CodeNumerique = ANet.CodeNumerique;
    AArticle.SymboleUnicode = ANet.SymboleUnicode;
}

void TNetDevise::ConvertirVersNet(TPtr<IErreur> &, const TypeDevise &AArticle, TypeNetDevise &ANet,
                                  uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Code = AArticle.Code;
    ANet.Libelle = AArticle.Libelle;
    ANet.CodeNumerique = AArticle.CodeNumerique;
    ANet.SymboleUnicode = AArticle.SymboleUnicode;
}

void TGestionnaireArticlesInitiauxDevise::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiDevise || AVerificationSeule) return;
    TXiDevise &devises = *b->XiDevise;
    struct TLigne {
        const char *Code;
        const TChaineRessource &Libelle;
        const char *CodeNumerique;
        // The code points of the symbol in hexadecimal, comma-separated.
        const char *Symbole;
    };
    const TLigne lignes[] = {
        {"EUR", NetDevise_RS_Euro, "978", "20AC"},
        {"USD", NetDevise_RS_DollarUS, "840", "24"},
        {"CAD", NetDevise_RS_DollarCanadien, "124", "24"},
        {"GBP", NetDevise_RS_LivreSterling, "826", "00A3"},
        {"CHF", NetDevise_RS_FrancSuisse, "756", "43,48,46"},
    };
    for (const TLigne &l : lignes) {
        const QString code = QString::fromLatin1(l.Code);
        if (devises.NumeroDeCode(code)) continue;
        Essayer([&] {
            // The row operation of the currency service's creation (IServiceDevise.Creer).
            TypeDevise d{};
            d.Code = code;
            d.Libelle = ChargerChaineRessourceTraduite(l.Libelle);
            d.CodeNumerique = QString::fromLatin1(l.CodeNumerique);
            d.SymboleUnicode = QString::fromLatin1(l.Symbole);
            return devises.Creer(d);
        });
    }
}

TNetXi *TInstanciateurDevise::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetDevise>(), TXiDevise::ClassType(),
                                      QStringLiteral("DEVISE"), TypeVersion{27, 0, 0, 0}, ATaille,
                                      AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiDevise::ClassType(),
        Creer<TGestionnaireArticlesInitiauxDevise>(ABase.BaseXi(), QStringLiteral("DEVISE")));
    return net;
}
