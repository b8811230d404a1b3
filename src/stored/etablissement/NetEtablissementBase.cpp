#include "stored/etablissement/NetEtablissementBase.h"

#include "stored/socle/ChoixForme.h"

#include "school/echanges/ExportationParEtablissement.h"
#include "school/etablissement/Etablissement.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetEtablissementBase, RS_ErreurExport,
              "Erreur à la récupération des parametres d'exportation de l'etablissement %s")
TAV_RESSOURCE(NetEtablissementBase, RS_NomPrincipal, "ORLEK")

TypeDonneeImportSiecle DonneeImportSiecleDepuisAvant27(TypeDonneeImportSiecleAvant27 ADonnee) {
    // Up to the regimes the items kept their places; the pupils' statuses came before the
    // options, the next year's items before the two last.
    if (ADonnee <= DIS_MAJRegimeElevesAvant27) return TypeDonneeImportSiecle(ADonnee);
    if (ADonnee <= DIS_MAJScolaritePrecedenteElevesAvant27)
        return TypeDonneeImportSiecle(
            ADonnee + (int(DIS_MAJOptionsEleves) - int(DIS_MAJOptionsElevesAvant27)));
    return TypeDonneeImportSiecle(
        ADonnee + (int(DIS_IgnorerElevesSortis) - int(DIS_IgnorerElevesSortisAvant27)));
}

namespace {

TypeDonneesImportSiecle DonneesDepuisBits(uint64_t ABits) {
    TypeDonneesImportSiecle r;
    for (int i = DIS_ImportNouveauxEleves; i <= DIS_MAJMefClasses; ++i)
        if ((ABits >> i) & 1) r.Inclure(TypeDonneeImportSiecle(i));
    return r;
}

uint64_t BitsDepuisDonnees(const TypeDonneesImportSiecle &ADonnees) {
    uint64_t r = 0;
    for (int i = DIS_ImportNouveauxEleves; i <= DIS_MAJMefClasses; ++i)
        if (ADonnees.Contient(TypeDonneeImportSiecle(i))) r |= uint64_t(1) << i;
    return r;
}

// The fields every layout has, the two references required.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeEtablissementBase &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Rang = TypeRangEtablissement(uint8_t(ANet.Rang));
    AArticle.NumeroEtablissement = TraduireIdentEnNumero(
        b ? b->XiEtablissement : nullptr, ANet.IdentEtablissement, true, &ATable, AErreurs);
    AArticle.Sensible = ANet.Sensible;
    AArticle.DateFichiersSconet = ANet.DateFichiersSconet;
    AArticle.NumeroRNESconet = ANet.NumeroRNESconet;
    AArticle.AnneeScolaireSconet = ANet.AnneeScolaireSconet;
    AArticle.MotDePasseSynchroSconet = ANet.MotDePasseSynchroSconet;
    AArticle.ReferenceClient = ANet.ReferenceClient;
    AArticle.OrigineConstruction = TypeOrigineConstruction(uint8_t(ANet.OrigineConstruction));
    AArticle.CheminExportationDorvane = ANet.CheminExportationDorvane;
    AArticle.NumeroHebergement = ANet.NumeroHebergement;
    AArticle.NumeroEnteteParDefaut = TraduireIdentEnNumero(
        b ? b->XiEntete : nullptr, ANet.IdentEnteteParDefaut, true, &ATable, AErreurs);
    AArticle.DateImportSiecle = ANet.DateImportSiecle;
}

template <class TNet> void LireParametres(const TNet &ANet, TypeEtablissementBase &AArticle) {
    AArticle.ParametresImportSiecle.Initialiser(
        DonneesDepuisBits(ANet.ParametresImportSiecle.Donnees),
        ANet.ParametresImportSiecle.DatePourSortieEleves);
}

} // namespace

void TNetEtablissementBase::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetEtablissementBase &ANet,
                                               TypeEtablissementBase &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.PfxSynchroSconet = ANet.PfxSynchroSconet;
    AArticle.MotDePassePfxSynchroSconet = ANet.MotDePassePfxSynchroSconet;
    LireParametres(ANet, AArticle);
}

void TNetEtablissementBase::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                             const TypeEtablissementBase &AArticle,
                                             TypeNetEtablissementBase &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Rang = uint32_t(AArticle.Rang);
    ANet.IdentEtablissement = TraduireNumeroEnIdent(
        b ? b->XiEtablissement : nullptr, AArticle.NumeroEtablissement, true, this, AErreurs);
    ANet.Sensible = AArticle.Sensible;
    ANet.DateFichiersSconet = AArticle.DateFichiersSconet;
    ANet.NumeroRNESconet = AArticle.NumeroRNESconet;
    ANet.AnneeScolaireSconet = AArticle.AnneeScolaireSconet;
    ANet.PfxSynchroSconet = AArticle.PfxSynchroSconet;
    ANet.MotDePassePfxSynchroSconet = AArticle.MotDePassePfxSynchroSconet;
    ANet.MotDePasseSynchroSconet = AArticle.MotDePasseSynchroSconet;
    ANet.ReferenceClient = AArticle.ReferenceClient;
    ANet.OrigineConstruction = uint32_t(AArticle.OrigineConstruction);
    ANet.CheminExportationDorvane = AArticle.CheminExportationDorvane;
    ANet.NumeroHebergement = AArticle.NumeroHebergement;
    ANet.IdentEnteteParDefaut = TraduireNumeroEnIdent(
        b ? b->XiEntete : nullptr, AArticle.NumeroEnteteParDefaut, true, this, AErreurs);
    ANet.DateImportSiecle = AArticle.DateImportSiecle;
    ANet.ParametresImportSiecle.Donnees =
        BitsDepuisDonnees(AArticle.ParametresImportSiecle.Donnees);
    ANet.ParametresImportSiecle.DatePourSortieEleves =
        AArticle.ParametresImportSiecle.DatePourSortieEleves;
}

void TNetEtablissementBaseVuzAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetEtablissementBaseAvant2017 &ANet,
    TypeEtablissementBase &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    LireParametres(ANet, AArticle);
}

void TNetEtablissementBaseVuzAvant2700::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetEtablissementBaseVuzAvant2700 &ANet,
    TypeEtablissementBase &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    TypeDonneesImportSiecle donnees;
    for (int i = DIS_ImportNouveauxElevesAvant27; i <= DIS_ImporterGroupesElevesAvant27; ++i)
        if ((ANet.ParametresImportSiecle.Donnees >> i) & 1)
            donnees.Inclure(DonneeImportSiecleDepuisAvant27(TypeDonneeImportSiecleAvant27(i)));
    AArticle.ParametresImportSiecle.Initialiser(donnees,
                                                ANet.ParametresImportSiecle.DatePourSortieEleves);
}

void TNetEtablissementBaseVuzAvant2600::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetEtablissementBaseVuzAvant2600 &ANet,
    TypeEtablissementBase &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    // The default choices from the year's first date, as a new row gets them.
    if (TBaseViVur *b = BaseViVur(); b && b->XiEtablissementBase) {
        TypeEtablissementBase defaut;
        b->XiEtablissementBase->ValeursParDefautDe(defaut);
        AArticle.ParametresImportSiecle = defaut.ParametresImportSiecle;
    }
    if (FAction) FAction->SetInfos(ANet.ExportationSocleENT);
}

void TActionPLARecupereExportSocleENT::Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiExportationParEtablissement) return;
    TXiExportationParEtablissement &exports = *b->XiExportationParEtablissement;
    try {
        for (const TypeExportTache tache : {TypeExportTache::Manuel, TypeExportTache::SocleENT}) {
            // The row operations of the export service's creation, then of its change of path
            // or URL.
            TypeExportationParEtablissement ligne;
            exports.InitialiserArticle(&ligne);
            ligne.Tache = tache;
            ligne.NumeroEtablissement = ANumero;
            ligne.Partenaire = FInfos.SocleEntPartenaire;
            ligne.Destination = TypeExportDestination::Chemin;
            const uint32_t n = exports.Creer(ligne);
            if (!n) continue;
            exports.LireExistant(n, ligne);
            switch (FInfos.SocleEntDestination) {
            case TypeExportDestination::Chemin:
                ligne.Chemin = FInfos.CheminExportationSocleEnt;
                break;
            case TypeExportDestination::URL:
                ligne.URL = FInfos.UrlExportationSocleEnt;
                ligne.Destination = TypeExportDestination::URL;
                break;
            default: continue;
            }
            exports.Modifier(n, ligne);
        }
    } catch (const Exception &) {
        AjouterErreurFille(NouvelleErreur(Format(
                               ChargerChaineRessourceTraduite(NetEtablissementBase_RS_ErreurExport),
                               QString::number(ANumero))),
                           AErreurs);
    }
}

TGestionnaireArticlesInitiauxEtablissementBase::TGestionnaireArticlesInitiauxEtablissementBase(
    TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("ETABLISSEMENTBASE")) {}

void TGestionnaireArticlesInitiauxEtablissementBase::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    if (ANombreArticlesAvant || !b || !b->XiEtablissementBase || !b->XiEtablissement) return;
    TXiEtablissementBase &table = *b->XiEtablissementBase;
    if (table.NumeroEtablissementBasePrincipal()) return;
    Essayer([&]() -> uint32_t {
        // The row operations of the service's creation: the establishment, then the main
        // base establishment that names it; the first goes when the second is refused.
        TypeEtablissement etablissement;
        b->XiEtablissement->InitialiserArticle(&etablissement);
        etablissement.Nom = ChargerChaineRessourceTraduite(NetEtablissementBase_RS_NomPrincipal);
        etablissement.NumeroRNE.clear();
        const uint32_t numero = b->XiEtablissement->Creer(etablissement);
        TypeEtablissementBase ligne;
        table.ValeursParDefautDe(ligne);
        ligne.Rang = Et_Principal;
        ligne.NumeroEtablissement = numero;
        try {
            return table.Creer(ligne);
        } catch (...) {
            b->XiEtablissement->Supprimer(TCardinalDynArray{numero});
            throw;
        }
    });
}

TNetXi *TInstanciateurEtablissementBase::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetEtablissementBaseVuzAvant2600>()},
                      {{27}, ClasseNetXi<TNetEtablissementBaseVuzAvant2700>()},
                      {{2017}, ClasseNetXi<TNetEtablissementBaseVuzAvant2017>()}},
                     ClasseNetXi<TNetEtablissementBase>()),
        TXiEtablissementBase::ClassType(), QStringLiteral("ETABLISSEMENTBASE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    if (auto *forme = dynamic_cast<TNetEtablissementBaseVuzAvant2600 *>(net)) {
        auto action = std::make_unique<TActionPLARecupereExportSocleENT>(
            dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        forme->SetActionExport(action.get());
        forme->AjouterActionPostLecture(std::move(action));
    }
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiEtablissementBase::ClassType(),
        Creer<TGestionnaireArticlesInitiauxEtablissementBase>(ABase.BaseXi()));
    return net;
}
